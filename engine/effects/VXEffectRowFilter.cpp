// CVXEffectRowFilter: value translation, copies and key frames by row.
#include "VXEffectRowFilter.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "VXEffectFactory.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"

namespace {

// Reads the interface value at in and answers it as the property stores it.
double ToStored(const SVX_EFFECT_VALUE& value, const void* in)
{
    // The scale is looked at for ints only; a float passes through as it is.
    if (value.type == EVX_EFVAL_FLOAT) {
        float v;
        std::memcpy(&v, in, sizeof v);
        return v;
    }
    int32_t v;
    std::memcpy(&v, in, sizeof v);
    // 0 is stored as -0.5, 100 as 0 and 200 as 0.5. Nothing here holds the input to 0..200.
    if (value.scale == EVX_EFSCALE_HALF_200) {
        // Single precision, as the plug-in's own conversion.
        const float level = static_cast<float>(v) / 200.0f - 0.5f;
        return level;
    }
    // A double holds each 32-bit int exactly, so the cast back to int in SetValue loses nothing.
    return v;
}

// A stored double as a float: another party may have written one beyond the
// float range, which narrows to the largest float of its sign (a plain cast
// would be undefined).
float NarrowToFloat(double stored)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    // NaN has to be tested first: fmax and fmin drop a NaN operand, which would turn it into the
    // lowest float.
    return static_cast<float>(std::isnan(stored) ? stored : std::fmin(std::fmax(stored, -kMax), kMax));
}

// A stored double cut to an int, held to the int range (NaN reads 0).
int32_t TruncateToInt(double stored)
{
    if (std::isnan(stored))
        return 0;
    // Both limits are exact as doubles, so the clamped value is in range for the cast. 2.9 gives
    // 2, -2.9 gives -2 and 3e9 gives 2147483647.
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::fmin(std::fmax(stored, kMin), kMax));
}

// Writes a stored value into out as the interface carries it.
void FromStored(const SVX_EFFECT_VALUE& value, double stored, void* out)
{
    if (value.type == EVX_EFVAL_FLOAT) {
        const float v = NarrowToFloat(stored);
        std::memcpy(out, &v, sizeof v);
        return;
    }
    int32_t v = TruncateToInt(stored);
    if (value.scale == EVX_EFSCALE_HALF_200) {
        // The single-precision write leaves levels a little below the value
        // (53 stores -0.23500001): 1/1000 absorbs that noise before the cut,
        // so every value reads back as written, copies and saves included.
        const float level = NarrowToFloat(stored);
        // For 53 this comes to just under 53, which a bare cut would read back as 52; with the
        // 0.001 added it gives 53.
        const float scaled = (level + 0.5f) * 200.0f;
        v = TruncateToInt(scaled + 0.001f);
    }
    std::memcpy(out, &v, sizeof v);
}

// The value row of an animated value whose id has none: its own type.
SVX_EFFECT_VALUE PlainValue(const SVX_EFFECT_ANIMATED& animated)
{
    // ToStored and FromStored use only the type and the default scale of this row; the key merely
    // fills the property slot.
    return {animated.id, animated.key, animated.type};
}

} // namespace

// The row is kept by reference and must outlive the filter, which static rows do. The construct
// hook runs before the derived part exists, so it must not split or clone the filter: NewOfClass
// is still pure at that point.
template <class Base>
CVXEffectRowFilter<Base>::CVXEffectRowFilter(const SVX_EFFECT_CLASS& row)
    : Base(VXEffect_NewFrameworkFilter(row.service, nullptr)), m_row(row)
{
    if (this->GetFilter() && m_row.hooks && m_row.hooks->construct)
        m_row.hooks->construct(*this);
}

// The first row with the id wins. The pointer leads into the row's constant data and is null when
// no row has the id.
template <class Base>
const SVX_EFFECT_VALUE* CVXEffectRowFilter<Base>::FindValue(int id) const
{
    for (const SVX_EFFECT_VALUE& value : m_row.values)
        if (value.id == id)
            return &value;
    return nullptr;
}

template <class Base>
const SVX_EFFECT_ANIMATED* CVXEffectRowFilter<Base>::FindAnimated(int id) const
{
    for (const SVX_EFFECT_ANIMATED& animated : m_row.animated)
        if (animated.id == id)
            return &animated;
    return nullptr;
}

// --- Values ---

template <class Base>
int CVXEffectRowFilter<Base>::GetValue(int id, void* out)
{
    // Checked before the hook, so a getValue hook never gets a null out. SetValue does not do
    // this: its hook has to deal with a null value itself.
    if (!out)
        return 0;
    int answer = 0;
    if (m_row.hooks && m_row.hooks->getValue && m_row.hooks->getValue(*this, id, out, &answer))
        return answer;
    if (const SVX_EFFECT_VALUE* value = FindValue(id)) {
        CVXMIFilter* filter = this->GetFilter();
        if (!filter)
            return 0;
        // A scaled int lives in a double property, so it must be read as a double or its fraction
        // would be lost. SetValue chooses by the same test, and the two must stay in step.
        const double stored = value->type == EVX_EFVAL_FLOAT || value->scale != EVX_EFSCALE_NONE
                                  ? filter->GetDouble(value->property)
                                  : filter->GetInt(value->property);
        FromStored(*value, stored, out);
        return 1;
    }
    // The call names CVXIEFilter, so it skips this override and any that Base has.
    return m_row.fallback != EVX_EFFALL_NONE ? CVXIEFilter::GetValue(id, out) : 0;
}

template <class Base>
int CVXEffectRowFilter<Base>::SetValue(int id, const void* in)
{
    int answer = 0;
    if (m_row.hooks && m_row.hooks->setValue && m_row.hooks->setValue(*this, id, in, &answer))
        return answer;
    if (const SVX_EFFECT_VALUE* value = FindValue(id)) {
        CVXMIFilter* filter = this->GetFilter();
        if (!filter || !in)
            return 0;
        const double stored = ToStored(*value, in);
        const int written = value->type == EVX_EFVAL_FLOAT || value->scale != EVX_EFSCALE_NONE
                                ? filter->Set(value->property, stored)
                                : filter->Set(value->property, static_cast<int>(stored));
        // answersOne covers only the framework's answer; without a framework filter or a value the
        // result is still 0.
        return value->answersOne ? 1 : written;
    }
    return m_row.fallback == EVX_EFFALL_GET_SET ? CVXIEFilter::SetValue(id, in) : 0;
}

template <class Base>
void CVXEffectRowFilter<Base>::GetLevelRange(int* min, int* max)
{
    if (min)
        *min = m_row.rangeMin;
    if (max)
        *max = m_row.rangeMax;
}

template <class Base>
void CVXEffectRowFilter<Base>::SetClipSize(const ST_SIZE* size)
{
    if (m_row.hooks && m_row.hooks->setClipSize)
        m_row.hooks->setClipSize(*this, size);
}

template <class Base>
void CVXEffectRowFilter<Base>::UpdateClipSize()
{
    if (m_row.hooks && m_row.hooks->updateClipSize)
        m_row.hooks->updateClipSize(*this);
}

// --- Copies ---

template <class Base>
void CVXEffectRowFilter<Base>::CopyValues(CVXIEFilter& other)
{
    // Runs before the row's steps, so a later step for the same value overwrites what the hook
    // wrote.
    if (m_row.hooks && m_row.hooks->copyInto)
        m_row.hooks->copyInto(*this, other);
    for (const SVX_EFFECT_COPY& step : m_row.copies) {
        if (step.hook) {
            step.hook(*this, other);
            continue;
        }
        // Four bytes, passed on without looking at their type. An id that writes more, such as a
        // pair of floats, would overrun this and needs a hook step instead.
        uint32_t bits = 0; // an int or a float
        // An id that answers 0 is skipped, so the copy keeps its construction default instead of
        // taking a 0.
        if (GetValue(step.id, &bits))
            other.SetValue(step.id, &bits);
    }
}

template <class Base>
CVXIFFilter* CVXEffectRowFilter<Base>::SplitAt(int offset)
{
    // The new object's constructor has already made its own framework filter and written the
    // defaults; the copy steps then write over those. The caller owns the result.
    CVXEffectRowFilter* other = NewOfClass();
    if (m_row.hooks && m_row.hooks->copyAfterSection) {
        // The section step comes first here, as the values are worked out from the section. The
        // source is then copied onto itself, so the hooks and steps of such a class must cope with
        // from and to being the same filter.
        this->SplitInto(other, offset);
        // This filter's values follow its shortened section too.
        CopyValues(*this);
        CopyValues(*other);
    } else {
        CopyValues(*other);
        this->SplitInto(other, offset);
    }
    return other;
}

template <class Base>
CVXIFFilter* CVXEffectRowFilter<Base>::Clone()
{
    CVXEffectRowFilter* other = NewOfClass();
    // The same choice of order as in SplitAt, but nothing is written back into the source.
    if (m_row.hooks && m_row.hooks->copyAfterSection) {
        this->CopyInto(other);
        CopyValues(*other);
    } else {
        CopyValues(*other);
        this->CopyInto(other);
    }
    return other;
}

// --- Key frames ---

template <class Base>
double CVXEffectRowFilter<Base>::StaticValue(const SVX_EFFECT_ANIMATED& animated) const
{
    // Not checked for null: callers must make sure there is a framework filter, as AddKeyFrame
    // does. The value is not converted, because the list holds values in stored form.
    CVXMIFilter* filter = this->GetFilter();
    if (animated.type == EVX_EFVAL_FLOAT)
        return NarrowToFloat(filter->GetDouble(animated.source));
    return filter->GetInt(animated.source);
}

template <class Base>
void CVXEffectRowFilter<Base>::ClearKeyFrames()
{
    if (m_row.hooks && m_row.hooks->clearKeyFrames)
        m_row.hooks->clearKeyFrames(*this);
    Base::ClearKeyFrames();
}

// The first key makes the list and declares each animated value with its static value. A later key
// takes the value the list already gives at that position.
template <class Base>
void CVXEffectRowFilter<Base>::AddKeyFrame(int position)
{
    if (m_row.hooks && m_row.hooks->addKeyFrame && m_row.hooks->addKeyFrame(*this, position))
        return;
    if (m_row.animated.empty() || !this->GetFilter())
        return;
    // Noted before the list is made, since it decides further down both which key is used and
    // where the values come from.
    const bool fresh = !this->GetKeyFrameList();
    if (fresh) {
        VXEffect_CreateKeyFrameList(this);
        CVXMIAniKeyFrame* list = this->GetKeyFrameList();
        // The list is looked up again because making it can fail and leave none.
        if (!list)
            return;
        // The cast selects the AddObject overload, and so whether the list holds the value as a
        // float or an int.
        for (const SVX_EFFECT_ANIMATED& animated : m_row.animated) {
            if (animated.type == EVX_EFVAL_FLOAT)
                list->AddObject(animated.key, static_cast<float>(StaticValue(animated)));
            else
                list->AddObject(animated.key, static_cast<int>(StaticValue(animated)));
        }
    }
    CVXMIAniKeyFrame* list = this->GetKeyFrameList();
    int in = 0;
    // Only the start of the section is needed. If it is 30, position 0 does not count as the key
    // made with the list and goes through AddKeyFrame.
    this->GetSection(&in, nullptr);
    // The first declaration brought a key at frame 0: where that is the
    // position asked for, it is the new key (a second one would double it).
    const int index = fresh && position == 0 && in == 0 ? 0 : list->AddKeyFrame(position);
    // A position the list refuses has no key to write into.
    if (index < 0)
        return;
    // One index serves the whole row, so each animated value is written at the new key.
    for (const SVX_EFFECT_ANIMATED& animated : m_row.animated) {
        if (animated.type == EVX_EFVAL_FLOAT) {
            // With laterKeysCutToInt a list value of 12.7 makes a later key of 12.0, while the
            // first key keeps the static value uncut.
            float value = fresh                          ? static_cast<float>(StaticValue(animated))
                          : animated.laterKeysCutToInt ? static_cast<float>(list->GetKeyFrameIntValue(animated.key, position))
                                                       : list->GetKeyFrameFloatValue(animated.key, position);
            list->SetKeyFrameValue(animated.key, index, &value);
        } else {
            int32_t value = fresh ? static_cast<int32_t>(StaticValue(animated))
                                  : list->GetKeyFrameIntValue(animated.key, position);
            list->SetKeyFrameValue(animated.key, index, &value);
        }
    }
}

// Writes name a key by its index, whereas GetKeyFrameValue reads at a position, which need not
// have a key.
template <class Base>
int CVXEffectRowFilter<Base>::SetKeyFrameValue(int id, int index, const void* in)
{
    int answer = 0;
    if (m_row.hooks && m_row.hooks->setKeyFrameValue && m_row.hooks->setKeyFrameValue(*this, id, index, in, &answer))
        return answer;
    const SVX_EFFECT_ANIMATED* animated = FindAnimated(id);
    CVXMIAniKeyFrame* list = this->GetKeyFrameList();
    if (!animated || !list || !in)
        return 0;
    // The value row, when there is one, converts as SetValue does: with the HALF_200 scale an
    // interface value of 150 enters the list as 0.25.
    const SVX_EFFECT_VALUE* known = FindValue(id);
    const double stored = ToStored(known ? *known : PlainValue(*animated), in);
    // The animated type decides how the list holds the value and may differ from the interface
    // type: a scaled int can be a float key.
    if (animated->type == EVX_EFVAL_FLOAT) {
        float value = static_cast<float>(stored);
        list->SetKeyFrameValue(animated->key, index, &value);
    } else {
        int32_t value = static_cast<int32_t>(stored);
        list->SetKeyFrameValue(animated->key, index, &value);
    }
    return 1;
}

template <class Base>
int CVXEffectRowFilter<Base>::GetKeyFrameValue(int id, int position, void* out)
{
    int answer = 0;
    if (m_row.hooks && m_row.hooks->getKeyFrameValue && m_row.hooks->getKeyFrameValue(*this, id, position, out, &answer))
        return answer;
    const SVX_EFFECT_ANIMATED* animated = FindAnimated(id);
    CVXMIAniKeyFrame* list = this->GetKeyFrameList();
    if (!animated || !list || !out)
        return 0;
    const double stored = animated->type == EVX_EFVAL_FLOAT
                              ? list->GetKeyFrameFloatValue(animated->key, position)
                              : list->GetKeyFrameIntValue(animated->key, position);
    // The same row choice as in SetKeyFrameValue, so the conversion is undone by its counterpart:
    // 0.25 under HALF_200 reads as 150.
    const SVX_EFFECT_VALUE* known = FindValue(id);
    FromStored(known ? *known : PlainValue(*animated), stored, out);
    return 1;
}

// The member bodies are in this source file only, so each category base needs its instantiation
// here; a class over a further base would not link without one.
template class CVXEffectRowFilter<CVXVEffectFilter>;
template class CVXEffectRowFilter<CVXColorFilter>;
template class CVXEffectRowFilter<CVXAEffectFilter>;
