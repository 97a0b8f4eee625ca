/*
 * Records how one drawing object differs from another as a map from property key to the other
 * object's value. Each kind's RegOther goes on only if Accept agrees, registers the properties of
 * that kind and then calls the base RegOther, which adds the object flag and checks the entry
 * count. When the count reaches the number the kind passes in, the record turns full: the values
 * are dropped and a state bit alone says that everything differs. A key that is already registered
 * keeps its first value.
 */
#include "VXOTLogObjValue.h"

#include <string_view>
#include <utility>

#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImgBrush.h"
#include "VXLogPen.h"
#include "VXLogShadow.h"
#include "VXWString.h"

namespace {

// Both objects as the solid (or other) kind Sub, or two nulls.
template <class Sub, class Kind>
std::pair<const Sub*, const Sub*> As(const Kind* a, const Kind* b)
{
    // If just one of the two casts succeeds, both results are null, so callers need to test x
    // alone.
    const auto* x = dynamic_cast<const Sub*>(a);
    const auto* y = dynamic_cast<const Sub*>(b);
    return x && y ? std::pair{x, y} : std::pair<const Sub*, const Sub*>{};
}

// Null text becomes an empty view, so null and "" compare as equal.
std::u16string_view View(const VXWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

} // namespace

// The map of a full record has been emptied, so IsReg alone would answer no for a key that does
// count as different.
int CVXOTLogObjValue::IsRegOtherValue(uint8_t key) const { return IsFull() || IsReg(key) ? 1 : 0; }

// A full record keeps no values but is anything but "no difference".
int CVXOTLogObjValue::IsNull() const { return !IsFull() && m_values.GetCount() == 0 ? 1 : 0; }

void CVXOTLogObjValue::SetFull()
{
    if (IsFull())
        return;
    m_nState |= kFull;
    m_values.DeleteAll();
}

void CVXOTLogObjValue::CheckFull(int count)
{
    if (m_values.GetCount() >= count)
        SetFull();
}

// Derived versions call this last, because the count check has to see their entries as well as the
// flag.
void CVXOTLogObjValue::RegOther(CVXLogObject* first, CVXLogObject* other, int fullCount)
{
    RegDiff(EVX_OT_FLAG, first->GetObjFlag()->Get(), other->GetObjFlag()->Get());
    CheckFull(fullCount);
}

int CVXOTLogObjValue::IsReg(int key) const { return m_values.Get(key, nullptr) ? 1 : 0; }

// The test for an existing key makes the first difference win: if 3 was stored for a key, a later
// object with 5 does not replace it.
void CVXOTLogObjValue::RegDiff(int key, uint8_t first, uint8_t other)
{
    if (first != other && !IsReg(key))
        m_values.Set(key, static_cast<unsigned char>(other));
}

void CVXOTLogObjValue::RegDiff(int key, int32_t first, int32_t other)
{
    if (first != other && !IsReg(key))
        m_values.Set(key, static_cast<int>(other));
}

// The comparison is exact, so a tiny rounding difference is registered, and a NaN differs even
// from itself.
void CVXOTLogObjValue::RegDiff(int key, float first, float other)
{
    if (first != other && !IsReg(key))
        m_values.Set(key, other);
}

// The cast keeps equality intact and only changes how the value is stored: 0xFF000000 is kept as
// the int -16777216, so a reader has to cast it back.
void CVXOTLogObjValue::RegDiff(int key, uint32_t first, uint32_t other)
{
    RegDiff(key, static_cast<int32_t>(first), static_cast<int32_t>(other));
}

void CVXOTLogObjValue::RegDiff(int key, const VXWChar* first, const VXWChar* other)
{
    if (View(first) != View(other))
        RegText(key, other);
}

// Does not compare anything; the caller has already decided that the text differs.
void CVXOTLogObjValue::RegText(int key, const VXWChar* text)
{
    if (!IsReg(key))
        m_values.Set(key, static_cast<CVXObject*>(new CVXWString(text)));
}

bool CVXOTLogObjValue::IsSameHash(const CVXLogObject& first, const CVXLogObject& other)
{
    return first.GetHashCode() == other.GetHashCode();
}

void CVXOTLogPenValue::RegOther(CVXLogObject* first, CVXLogObject* other)
{
    const CVXLogPen* a;
    const CVXLogPen* b;
    if (!Accept(first, other, a, b))
        return;
    // When only one of the pens is solid, width and colour are skipped and the flag is all that
    // can be registered.
    if (auto [x, y] = As<CVXLogSolidPen>(a, b); x) {
        RegDiff(EVX_OT_PEN_WIDTH, x->GetWidth(), y->GetWidth());
        RegDiff(EVX_OT_PEN_COLOR, x->GetColor(), y->GetColor());
    }
    // Width, colour and flag make 3. A property added above has to raise this number, or the
    // record turns full too early.
    CVXOTLogObjValue::RegOther(first, other, 3);
}

void CVXOTLogBorderValue::RegOther(CVXLogObject* first, CVXLogObject* other)
{
    const CVXLogBorder* a;
    const CVXLogBorder* b;
    if (!Accept(first, other, a, b))
        return;
    if (auto [x, y] = As<CVXLogSolidBorder>(a, b); x) {
        RegDiff(EVX_OT_BORDER_RATIO, x->GetRatio(), y->GetRatio());
        RegDiff(EVX_OT_BORDER_COLOR, x->GetColor(), y->GetColor());
    }
    CVXOTLogObjValue::RegOther(first, other, 3);
}

void CVXOTLogBrushValue::RegOther(CVXLogObject* first, CVXLogObject* other)
{
    const CVXLogBrush* a;
    const CVXLogBrush* b;
    if (!Accept(first, other, a, b))
        return;
    // The gradient and pattern brushes register the same three properties
    // from different first keys.
    auto twoColors = [this](const auto* x, const auto* y, int key) {
        // Using key + 1 relies on the second colour's key directly following the first one's, for
        // gradient and pattern brushes alike.
        RegDiff(key, x->GetColor1(), y->GetColor1());
        RegDiff(key + 1, x->GetColor2(), y->GetColor2());
    };
    int fullCount = 1; // two null brushes hash alike and never come here
    // The type of the first brush picks the case and the full count. If the other brush is of a
    // different class, As gives nulls and only the flag can be registered, which stays below the
    // counts of 2 to 4 when the record was empty before.
    switch (a->GetType()) {
    case EVX_BRUSH_SOLID:
        if (auto [x, y] = As<CVXLogSolidBrush>(a, b); x)
            RegDiff(EVX_OT_BRUSH_SOLID_COLOR, x->GetColor(), y->GetColor());
        fullCount = 2;
        break;
    case EVX_BRUSH_GRADIENT:
        if (auto [x, y] = As<CVXLogGradientBrush>(a, b); x) {
            twoColors(x, y, EVX_OT_BRUSH_GRADIENT_COLOR1);
            RegDiff(EVX_OT_BRUSH_GRADIENT_TYPE, int32_t(x->GetGradientType()), int32_t(y->GetGradientType()));
        }
        fullCount = 4;
        break;
    case EVX_BRUSH_IMAGE:
        if (auto [x, y] = As<CVXLogImgBrush>(a, b); x) {
            RegDiff(EVX_OT_BRUSH_IMAGE_OPACITY, x->GetOpacity(), y->GetOpacity());
            // A picture is named by an index or, with index -1, by a path.
            if (x->GetIndex() == y->GetIndex())
                RegDiff(EVX_OT_BRUSH_IMAGE_PATH, x->GetPath(), y->GetPath());
            else if (y->GetIndex() != -1)
                RegDiff(EVX_OT_BRUSH_IMAGE_INDEX, x->GetIndex(), y->GetIndex());
            else
                RegText(EVX_OT_BRUSH_IMAGE_PATH, y->GetPath());
        }
        // Opacity, flag and either path or index make 3, as one comparison registers at most one
        // of those two. Index 5 against 7 stores 7, 5 against -1 stores the other's path, and
        // equal indexes leave the paths to be compared.
        fullCount = 3;
        break;
    case EVX_BRUSH_PATTERN:
        if (auto [x, y] = As<CVXLogPatternBrush>(a, b); x) {
            twoColors(x, y, EVX_OT_BRUSH_PATTERN_COLOR1);
            RegDiff(EVX_OT_BRUSH_PATTERN_STYLE, x->GetPatternStyle(), y->GetPatternStyle());
        }
        fullCount = 4;
        break;
    case EVX_BRUSH_NULL:
        break;
    }
    CVXOTLogObjValue::RegOther(first, other, fullCount);
}

void CVXOTLogShadowValue::RegOther(CVXLogObject* first, CVXLogObject* other)
{
    const CVXLogShadow* a;
    const CVXLogShadow* b;
    if (!Accept(first, other, a, b))
        return;
    RegDiff(EVX_OT_SHADOW_TYPE, a->GetShadowType(), b->GetShadowType());
    RegDiff(EVX_OT_SHADOW_RATIO, a->GetRatio(), b->GetRatio());
    RegDiff(EVX_OT_SHADOW_COLOR, a->GetColor(), b->GetColor());
    // Type, ratio, colour and flag make 4.
    CVXOTLogObjValue::RegOther(first, other, 4);
}

void CVXOTLogFontValue::RegOther(CVXLogObject* first, CVXLogObject* other)
{
    const CVXLogFont* a;
    const CVXLogFont* b;
    if (!Accept(first, other, a, b))
        return;
    RegDiff(EVX_OT_FONT_HEIGHT, a->GetHeight(), b->GetHeight());
    RegDiff(EVX_OT_FONT_STYLE, a->GetStyle(), b->GetStyle());
    RegDiff(EVX_OT_FONT_NAME, a->GetName(), b->GetName());
    // Height, style, name and flag can give four entries here, but the limit comes from
    // GetFullCount(), so the two have to be kept in step.
    CVXOTLogObjValue::RegOther(first, other, GetFullCount());
}
