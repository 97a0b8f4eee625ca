// The plain filter family: one init, process and get-image for every filter
// row derived from the effect records (VXGLVFCatalogRows.cpp) and the core
// saturation filter. Get-image reads the row's values under the clip's lock
// into the uniforms its reads were resolved to, builds the row's class on the
// service's parameter store, asks for the picture below in the chain format
// and leaves the effect on the frame; the conversion service renders it.
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "VXGLVFCatalogEffect.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFFilterRow.h"
#include "VXGLVFManager.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFServices.h"
#include "VXMIAniKeyFrame.h"
#include "vxmlcore.h"

namespace {
namespace filter_service {

// Everything get-image needs of the frame, read once.
struct FrameFacts {
    mlt_filter filter;
    mlt_frame frame;
    mlt_properties props;
    // Null when the filter has no "ani_kfrm" data; key-frame reads then take their row's fallback
    // form and property instead.
    CVXMIAniKeyFrame* keys;
    mlt_position position;
    // The size the caller asked for, copied before the picture below is fetched, since that call
    // gets the same width and height pointers and may change what they hold.
    int width, height;
};

// Borrows the two floats held by a data property, or returns null when there are none. The
// property keeps ownership, so the pointer is used only while ReadLocked's caller holds the clip
// lock.
const float* Pair(mlt_properties props, const char* name)
{
    return static_cast<const float*>(mlt_properties_get_data(props, name, nullptr));
}

// The value of one plain form (not a key frame, colour or size).
double Plain(EVXGLVF_READ form, const char* prop, const FrameFacts& f)
{
    mlt_properties props = f.props;
    switch (form) {
    case EVXGLVF_READ_INT: return mlt_properties_get_int(props, prop);
    case EVXGLVF_READ_DOUBLE: return mlt_properties_get_double(props, prop);
    case EVXGLVF_READ_PERCENT: return mlt_properties_get_int(props, prop) * 0.01;
    case EVXGLVF_READ_MILLI: return mlt_properties_get_int(props, prop) * 0.001;
    case EVXGLVF_READ_PAIRX:
    case EVXGLVF_READ_PAIRY:
    case EVXGLVF_READ_PAIR1000X:
    case EVXGLVF_READ_PAIR1000Y: {
        // A missing pair reads (0, 0).
        const float* pair = Pair(props, prop);
        // One property feeds two reads: the X forms take element 0, the Y forms element 1. The
        // 1000 forms also turn the fraction into whole thousandths, so a stored 0.25 gives 250.
        const bool second = form == EVXGLVF_READ_PAIRY || form == EVXGLVF_READ_PAIR1000Y;
        const double v = pair ? pair[second ? 1 : 0] : 0.0;
        return form == EVXGLVF_READ_PAIR1000X || form == EVXGLVF_READ_PAIR1000Y ? VXGLVF_ToInt(v * 1000.0) : v;
    }
    case EVXGLVF_READ_EASE: {
        const int e = mlt_properties_get_int(props, prop);
        // Values from 2 up move down by one and the rest pass unchanged: 0 stays 0, 1 stays 1, 2
        // becomes 1 and 3 becomes 2.
        return e >= 2 ? e - 1 : e;
    }
    // The cast comes before the subtraction, so the smallest int does not overflow.
    case EVXGLVF_READ_INTM1: return static_cast<double>(mlt_properties_get_int(props, prop)) - 1.0;
    case EVXGLVF_READ_ASPECT: {
        if (f.width <= 0 || f.height <= 0)
            return 0.0;
        // A size given against the width is rescaled by the picture's aspect: at 1920x1080 the
        // aspect is about 1.778, so a stored 100 becomes 56.25 before VXGLVF_ToInt. The check
        // above keeps a zero height out of the division.
        const float aspect = static_cast<float>(f.width) / static_cast<float>(f.height);
        return VXGLVF_ToInt(static_cast<float>(mlt_properties_get_int(props, prop)) / aspect);
    }
    case EVXGLVF_READ_FWANIM:
        // Evaluates the property as an MLT animation at the filter's position, which is why
        // get-image fills in the position before any read.
        return mlt_properties_anim_get_int(props, prop, f.position, mlt_filter_get_length2(f.filter, f.frame));
    default: return 0.0;
    }
}

// Sets one value of the effect, its uniform (index at) by its kind.
void Store(CVXGLVFCatalogEffect& effect, const STVXGLVF_FILTER_READ& read, int at, double value)
{
    // Scaling comes before the limits, so low and high are in the uniform's units and not the
    // property's.
    if (read.scale != 1.0f)
        value *= read.scale;
    // A row whose low is not below its high has no limits, so the value passes as it is. With
    // limits, a NaN becomes low and never reaches the uniform.
    if (read.low < read.high)
        value = std::isnan(value) ? read.low : std::fmin(std::fmax(value, read.low), read.high);
    // The first accessor that returns a pointer decides how the value is written. For a vector
    // only the read's own component is set, so several reads can fill one vector between them; a
    // negative component writes nothing.
    if (int32_t* i = effect.IntAt(at))
        *i = VXGLVF_ToInt(value);
    else if (float* v = effect.FloatAt(at))
        *v = static_cast<float>(value);
    else if (float* vec = effect.VecAt(at); vec && read.component >= 0)
        vec[read.component] = static_cast<float>(value);
}

void StoreVec(CVXGLVFCatalogEffect& effect, int at, std::initializer_list<float> values)
{
    // Writes as many elements as the list holds and leaves later ones alone: a colour sets four, a
    // size two. The list must not be longer than the vector behind the uniform.
    if (float* vec = effect.VecAt(at)) {
        int k = 0;
        for (float v : values)
            vec[k++] = v;
    }
}

// Values read under the clip lock; times computed after it.
struct ReadValue {
    // A colour read fills only the colour field; the other forms use this one. Both start at 0,
    // which is what the forms computed after the lock leave here.
    double value = 0.0;
    int32_t colour = 0;
};

// Fills one slot per read, in the order of row.Reads(), and get-image later pairs slots and reads
// by that same index. The caller holds the clip lock and provides at least as many slots as the
// row has reads.
void ReadLocked(const STVXGLVF_FILTER_ROW& row, const FrameFacts& f, ReadValue* out)
{
    int k = 0;
    for (const STVXGLVF_FILTER_READ& read : row.Reads()) {
        ReadValue& v = out[k++];
        switch (read.form) {
        case EVXGLVF_READ_KEYF:
            v.value = f.keys ? f.keys->GetKeyFrameFloatValue(read.prop, f.position)
                             : Plain(read.fallback, read.fallbackProp, f);
            break;
        case EVXGLVF_READ_KEYI:
            v.value = f.keys ? f.keys->GetKeyFrameIntValue(read.prop, f.position)
                             : Plain(read.fallback, read.fallbackProp, f);
            break;
        case EVXGLVF_READ_COLOUR: v.colour = mlt_properties_get_int(f.props, read.prop); break;
        // Only the property's number is taken here; get-image limits it to the filter's duration
        // once the lock is released.
        case EVXGLVF_READ_LIMITDUR: v.value = static_cast<float>(mlt_properties_get_int(f.props, read.prop)); break;
        // These forms depend on the frame or its size and not on a stored property, so their slots
        // stay 0 and get-image computes them. They still use up a slot, which keeps the later
        // indexes in step.
        case EVXGLVF_READ_SIZE:
        case EVXGLVF_READ_CLIP:
        case EVXGLVF_READ_CLIPRATE:
        case EVXGLVF_READ_FRAME:
        case EVXGLVF_READ_FILTER:
        case EVXGLVF_READ_SHIFTED:
        case EVXGLVF_READ_DURATION: break;
        default: v.value = Plain(read.form, read.prop, f); break;
        }
    }
    // The flags' pole and sheet sit at 100 thousandths when no position was
    // ever given, where a missing pair elsewhere reads (0, 0).
    if (row.hook == EVXGLVF_FHOOK_FLAGPOS && !Pair(f.props, "offset")) {
        // A second walk replaces the zeros that Plain gave for the missing pair. The index must
        // advance for every read, matching or not, to stay on the right slot.
        k = 0;
        for (const STVXGLVF_FILTER_READ& read : row.Reads()) {
            if (read.form == EVXGLVF_READ_PAIR1000X || read.form == EVXGLVF_READ_PAIR1000Y)
                out[k].value = 100.0;
            ++k;
        }
    }
}

// Reads the ten colour stops back out of the effect, pads the unused ones, sorts them by position
// and writes them back. It works on values Store has already set, so it must run after get-image's
// read loop. An effect without the count uniform is left alone.
void ApplyColorama(CVXGLVFCatalogEffect& effect)
{
    int32_t* count = effect.Int("u_count");
    if (!count)
        return;
    // Ten stops: a count outside 1-10 would fill stops outside the ten.
    *count = std::min(std::max(*count, 1), 10);
    struct Stop {
        float position;
        float colour[4];
    } stops[10];
    char name[16];
    for (int i = 0; i < 10; ++i) {
        // Position names count from 0 and colour names from 1, so stop 0 is u_value0 with u_color1
        // and stop 9 is u_value9 with u_color10.
        std::snprintf(name, sizeof name, "u_value%d", i);
        const float* p = effect.Float(name);
        std::snprintf(name, sizeof name, "u_color%d", i + 1);
        const float* c = effect.Vec(name);
        stops[i].position = p ? *p : 0.0f;
        for (int j = 0; j < 4; ++j)
            stops[i].colour[j] = c ? c[j] : 0.0f;
    }
    // The last used stop is moved to 1.0 and its colour repeated in the rest. With a count of 3,
    // stops 2 to 9 all sit at 1.0 with the colour of stop 2, whatever position stop 2 was given.
    for (int i = *count - 1; i < 10; ++i) {
        stops[i].position = 1.0f;
        std::memcpy(stops[i].colour, stops[*count - 1].colour, sizeof stops[i].colour);
    }
    // Nine passes are enough to order ten stops. Only a strictly greater position swaps, so stops
    // at equal positions keep their order.
    for (int pass = 0; pass < 9; ++pass)
        for (int i = 0; i + 1 < 10; ++i)
            if (stops[i].position > stops[i + 1].position)
                std::swap(stops[i], stops[i + 1]);
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "u_value%d", i);
        if (float* p = effect.Float(name))
            *p = stops[i].position;
        std::snprintf(name, sizeof name, "u_color%d", i + 1);
        if (float* c = effect.Vec(name))
            std::memcpy(c, stops[i].colour, sizeof stops[i].colour);
    }
}

int FilterGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    auto filter = static_cast<mlt_filter>(mlt_frame_pop_service(frame));
    // The row that NewRowFilter left in child; it tells this shared callback which effect to
    // build.
    const auto* row = filter ? static_cast<const STVXGLVF_FILTER_ROW*>(filter->child) : nullptr;
    const STVXGLVF_EFFECT_ROW* classRow = row ? row->effect : nullptr;
    // Without a GL side or a class the effect cannot render: the picture
    // passes as it is.
    if (!row || !VXGLVF_ReadyManager() || !classRow) {
        if (row && !classRow)
            VXGLVF_LogOnce(row->id, "GL effects: \"%s\" has no effect class; frames pass through");
        return mlt_frame_get_image(frame, image, format, width, height, writable);
    }
    mlt_properties props = MLT_FILTER_PROPERTIES(filter);
    // The null and the 0 are placeholders for the key frames and the position, which are filled in
    // under the lock below.
    FrameFacts facts{filter, frame, props, nullptr, 0, *width, *height};
    std::array<ReadValue, 64> values;
    {
        // The lock covers just this block: it is released before the effect is built and before
        // the services below run.
        CVXGLVFClipLock lock(frame);
        facts.keys = static_cast<CVXMIAniKeyFrame*>(mlt_properties_get_data(props, "ani_kfrm", nullptr));
        facts.position = mlt_filter_get_position(filter, frame);
        ReadLocked(*row, facts, values.data());
    }
    CVXGLVFEFParam* param = VXGLVF_GetEffectParam(props);
    // Without a parameter store no effect can be built, so the picture passes unchanged, as in the
    // early exit above.
    if (!param)
        return mlt_frame_get_image(frame, image, format, width, height, writable);

    auto effect = std::make_unique<CVXGLVFCatalogEffect>(*classRow, param);
    mlt_service service = MLT_FILTER_SERVICE(filter);
    // Runs parallel to row->Reads(): entry k is the uniform index for read k.
    // VXGLVF_RegisterFilters has the reads resolved before it registers the first filter.
    const std::span<const int16_t> uniforms = VXGLVF_ReadUniforms(*row);
    int k = 0;
    for (const STVXGLVF_FILTER_READ& read : row->Reads()) {
        const int at = uniforms[k];
        const ReadValue& v = values[k++];
        switch (read.form) {
        case EVXGLVF_READ_COLOUR: {
            // Red is in the low byte: 0x000080FF gives red 1.0, green 128/255 or about 0.5, and
            // blue 0. The high byte is ignored and alpha is fixed at 1.
            const uint32_t c = static_cast<uint32_t>(v.colour);
            StoreVec(*effect, at,
                     {(c & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, 1.0f});
            break;
        }
        case EVXGLVF_READ_SIZE:
            StoreVec(*effect, at, {static_cast<float>(facts.width), static_cast<float>(facts.height)});
            break;
        case EVXGLVF_READ_CLIP: Store(*effect, read, at, VXGLVF_ClipTime(frame)); break;
        case EVXGLVF_READ_CLIPRATE: Store(*effect, read, at, VXGLVF_ClipRateFrameTime(frame)); break;
        case EVXGLVF_READ_FRAME: Store(*effect, read, at, VXGLVF_FrameTime(service, frame)); break;
        case EVXGLVF_READ_FILTER: Store(*effect, read, at, VXGLVF_FilterTime(filter, frame, false)); break;
        case EVXGLVF_READ_SHIFTED: Store(*effect, read, at, VXGLVF_FilterTime(filter, frame, true)); break;
        case EVXGLVF_READ_DURATION: Store(*effect, read, at, VXGLVF_FilterDuration(filter, frame)); break;
        case EVXGLVF_READ_LIMITDUR: {
            const float limit = VXGLVF_FilterDuration(filter, frame);
            const float e = static_cast<float>(v.value);
            // With a limit of 3, a stored 5 gives 3 and a stored 2 stays 2; the row's scale and
            // limits apply after that, in Store.
            Store(*effect, read, at, e > limit ? limit : e);
            break;
        }
        default: Store(*effect, read, at, v.value); break;
        }
    }
    if (row->hook == EVXGLVF_FHOOK_COLORAMA)
        ApplyColorama(*effect);
    effect->SetFlags(classRow->flags);
    effect->BindUniforms();
    effect->AppendServiceSamplers();

    *format = VXGLVF_FORMAT_CHAIN;
    const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
    // Ownership of the effect passes on here whether or not the fetch failed; the error goes along
    // with it.
    return VXGLVF_AttachEffect(service, frame, effect.release(), error, image, format);
}

mlt_frame FilterProcess(mlt_filter filter, mlt_frame frame)
{
    // Nothing is rendered at this stage. FilterGetImage pops this entry when the image is asked
    // for, so the two must stay paired.
    mlt_frame_push_service(frame, filter);
    mlt_frame_push_get_image(frame, FilterGetImage);
    return frame;
}

mlt_filter NewRowFilter(const STVXGLVF_FILTER_ROW& row)
{
    mlt_filter filter = VXGLVF_NewServiceFilter();
    if (!filter)
        return nullptr;
    mlt_properties props = MLT_FILTER_PROPERTIES(filter);
    for (const STVXGLVF_FILTER_DEFAULT& value : row.Defaults()) {
        // Defaults carry their number as a double in either case; the int branch drops any
        // fraction.
        if (value.isDouble)
            mlt_properties_set_double(props, value.name, value.value);
        else
            mlt_properties_set_int(props, value.name, static_cast<int>(value.value));
    }
    // The filter only borrows the row, so the row must outlive it. The const is cast away to fit
    // the child field, and get-image casts it back.
    filter->child = const_cast<STVXGLVF_FILTER_ROW*>(&row);
    filter->process = FilterProcess;
    return filter;
}

// One init callback per row, so that no two identifiers share one.
template <size_t I>
void* RowInit(mlt_profile, mlt_service_type, const char*, const void*)
{
    return NewRowFilter(VXGLVF_FilterRows()[I]);
}

template <size_t... I>
constexpr std::array<mlt_register_callback, sizeof...(I)> MakeInits(std::index_sequence<I...>)
{
    return {RowInit<I>...};
}

// Entry i is the callback for row i of VXGLVF_FilterRows(). Registration indexes this table by row
// position, so the count must cover every row.
constexpr auto kInits = MakeInits(std::make_index_sequence<kVXGLVFFilterCount>());

} // namespace filter_service
} // namespace

mlt_filter VXGLVF_NewServiceFilter()
{
    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    if (!manager)
        return nullptr;
    mlt_filter filter = mlt_filter_new();
    if (!filter)
        return nullptr;
    // Counted only once the filter exists, so the early returns have nothing to undo.
    // VXGLVF_ReleaseManagerRef is the property's destructor and runs when the filter's properties
    // are closed.
    manager->IncHandleRef();
    mlt_properties_set_data(MLT_FILTER_PROPERTIES(filter), "VXGLVFilter", manager, 0, VXGLVF_ReleaseManagerRef,
                            nullptr);
    return filter;
}

void* VXGLVF_Saturation_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    // This row is fetched on its own and not by a table index, hence the separate callback; the
    // filter then runs the same process and get-image as the others.
    return filter_service::NewRowFilter(VXGLVF_SaturationRow());
}

void VXGLVF_RegisterFilters(mlt_repository repository, VXGLVF_Registrar registrar)
{
    const auto rows = VXGLVF_FilterRows();
    VXGLVF_ResolveReads();
    // The order list sets the registration order, not the row table. A row's distance from the
    // start of the table picks its callback, so the third row gets kInits[2].
    for (const char* id : VXGLVF_FilterOrder()) {
        mlt_register_callback init = nullptr;
        if (std::strcmp(id, "VXGLVF.Saturation") == 0)
            init = VXGLVF_Saturation_Init;
        else if (std::strcmp(id, "VXGLVF.Shape.Mask.Blur") == 0)
            init = VXGLVF_ShapeMaskBlur_Init;
        else if (const STVXGLVF_FILTER_ROW* row = VXGLVF_FindFilterRow(id))
            init = filter_service::kInits[static_cast<size_t>(row - rows.data())];
        // An identifier that matches neither special name nor any row is skipped.
        if (init)
            registrar(repository, mlt_service_filter_type, id, init);
    }
}
