// The generated backgrounds and shapes (and the shape mask blur): one family
// of init, process and get-image callbacks for every generator row
// (VXGLVFGeneratorRow.h). Get-image reads the row's
// values under the clip's lock, builds the row's catalogue class on the
// service's parameter store (its uniforms by the indexes resolved at
// registration), asks for the picture below in the chain format
// and leaves the effect on the frame; the conversion service renders it. No
// GL call is made here.
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "VXGLVFCatalogEffects.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFGeneratorRow.h"
#include "VXGLVFManager.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFServices.h"
#include "VXGLVFShapeClock.h"
#include "VXMIAniKeyFrame.h"
#include "vxmlcore.h"

namespace {
namespace generator_service {

constexpr int kBackgroundCount = 32;
constexpr int kShapeCount = 24;
constexpr uint32_t kGeneratorFlags = 0x201;
constexpr int kMaxReads = 32;

// Everything get-image needs of the frame, read once.
struct FrameFacts {
    mlt_filter filter;
    mlt_frame frame;
    mlt_properties props;
    CVXMIAniKeyFrame* keys;
    mlt_position position;
    int width, height;
    bool thumbnail;
};

// One value read under the clip lock.
struct ReadValue {
    double value = 0.0;
    int32_t colour = 0;
};

double Plain(EVXGLVF_GEN_READ form, const char* prop, const FrameFacts& f)
{
    mlt_properties props = f.props;
    switch (form) {
    case EVXGLVF_GEN_INT:
    case EVXGLVF_GEN_INTFLOAT:
    case EVXGLVF_GEN_COUNT: return mlt_properties_get_int(props, prop);
    case EVXGLVF_GEN_DOUBLE: return static_cast<float>(mlt_properties_get_double(props, prop));
    case EVXGLVF_GEN_PERCENT: return static_cast<float>(mlt_properties_get_double(props, prop) * 0.01);
    case EVXGLVF_GEN_MILLI: return static_cast<float>(mlt_properties_get_int(props, prop) * 0.001);
    case EVXGLVF_GEN_DURATION:
        return f.thumbnail ? 0.0 : static_cast<float>(mlt_properties_get_double(props, prop));
    case EVXGLVF_GEN_ASPECT: {
        const float size = static_cast<float>(mlt_properties_get_double(props, prop));
        // An asked height of 0 has no aspect: the size passes unchanged.
        if (f.height <= 0)
            return size;
        return size * (static_cast<float>(f.width) / static_cast<float>(f.height) / 1.7777778f);
    }
    case EVXGLVF_GEN_EASE: {
        const int e = mlt_properties_get_int(props, prop);
        return e >= 2 ? e - 1 : e;
    }
    case EVXGLVF_GEN_PAIRX:
    case EVXGLVF_GEN_PAIRY: {
        // A missing pair reads (0, 0).
        const auto* pair = static_cast<const float*>(mlt_properties_get_data(props, prop, nullptr));
        return pair ? pair[form == EVXGLVF_GEN_PAIRY ? 1 : 0] : 0.0;
    }
    default: return 0.0;
    }
}

void ReadLocked(const STVXGLVF_GEN_ROW& row, const FrameFacts& f, ReadValue* out, int* count)
{
    int k = 0;
    for (const STVXGLVF_GEN_READ& read : row.Reads()) {
        ReadValue& v = out[k++];
        switch (read.form) {
        case EVXGLVF_GEN_KEYI:
            v.value = f.keys ? f.keys->GetKeyFrameIntValue(read.prop, f.position)
                             : Plain(read.fallback, read.fallbackProp, f);
            break;
        case EVXGLVF_GEN_KEYF:
            v.value = f.keys ? f.keys->GetKeyFrameFloatValue(read.prop, f.position)
                             : Plain(read.fallback, read.fallbackProp, f);
            break;
        case EVXGLVF_GEN_COLOUR: v.colour = mlt_properties_get_int(f.props, read.prop); break;
        case EVXGLVF_GEN_COUNT:
            v.value = Plain(read.form, read.prop, f);
            *count = static_cast<int>(v.value);
            break;
        default: v.value = Plain(read.form, read.prop, f); break;
        }
    }
}

// Sets one value of the effect, its uniform (index at) by its kind.
void Store(CVXGLVFCatalogEffect& effect, const STVXGLVF_GEN_READ& read, int at, const ReadValue& v)
{
    if (at < 0)
        return;
    if (read.form == EVXGLVF_GEN_COLOUR) {
        // 0x00BBGGRR; the high byte is ignored and alpha is opaque.
        const auto c = static_cast<uint32_t>(v.colour);
        if (float* vec = effect.VecAt(at)) {
            vec[0] = static_cast<float>(c & 0xFF) / 255.0f;
            vec[1] = static_cast<float>((c >> 8) & 0xFF) / 255.0f;
            vec[2] = static_cast<float>((c >> 16) & 0xFF) / 255.0f;
            vec[3] = 1.0f;
        }
        return;
    }
    double value = v.value;
    if (read.scale != 1.0f)
        value = static_cast<float>(value * read.scale);
    if (int32_t* i = effect.IntAt(at))
        *i = VXGLVF_ToInt(value);
    else if (float* f = effect.FloatAt(at))
        *f = static_cast<float>(value);
    else if (float* vec = effect.VecAt(at); vec && read.component >= 0)
        vec[read.component] = static_cast<float>(value);
}

// The pie chart: each of the first count values as its share of their sum,
// in percent, the rest 0; no chart when the sum is not positive. hook: the
// indexes of kVXGLVFPieChartUniforms.
void PieShares(CVXGLVFCatalogEffect& effect, std::span<const int16_t> hook, int count, bool thumbnail)
{
    if (hook.size() != kVXGLVFPieChartUniforms.size())
        return;
    // The slices are ten: a count outside 0-10 would reach past them.
    count = std::min(std::max(count, 0), 10);
    float* values[10];
    for (int i = 0; i < 10; ++i) {
        values[i] = effect.FloatAt(hook[i]);
        if (!values[i])
            return;
    }
    float sum = 0.0f;
    for (int i = 0; i < count; ++i)
        sum += *values[i];
    for (int i = count; i < 10; ++i)
        *values[i] = 0.0f;
    const bool chart = sum > 0.0f;
    if (chart)
        for (int i = 0; i < count; ++i)
            *values[i] = *values[i] / sum * 100.0f;
    if (int32_t* show = effect.IntAt(hook[10]))
        *show = chart ? 1 : 0;
    // A thumbnail shows the finished chart.
    if (int32_t* animated = effect.IntAt(hook[11]); animated && thumbnail)
        *animated = 0;
}

// hook: the indexes of kVXGLVFClockUniforms.
void ApplyClock(CVXGLVFCatalogEffect& effect, std::span<const int16_t> hook, const STVXGLVF_CLOCK_TIME& clock)
{
    if (!clock.current || hook.size() != kVXGLVFClockUniforms.size())
        return;
    if (int32_t* speed = effect.IntAt(hook[0]))
        *speed = 1;
    if (!clock.replace)
        return;
    const int parts[] = {clock.hour, clock.minute, clock.second, clock.second};
    for (size_t k = 0; k < std::size(parts); ++k)
        if (int32_t* field = effect.IntAt(hook[k + 1]))
            *field = parts[k];
}

// The classes whose value constructor binds: made from the filled scratch
// object's values (hook: the indexes of kVXGLVFValueCtorUniforms).
std::unique_ptr<CVXGLVFCatalogEffect> ByValueConstructor(CVXGLVFCatalogEffect& scratch,
                                                         const STVXGLVF_GEN_UNIFORMS& uniforms,
                                                         CVXGLVFEFParam* param)
{
    const std::span<const int16_t> hook = uniforms.hook;
    if (scratch.GetTypeId() == CVXGLVFBGColorCheckerEffect::Row().typeId) {
        const float* size = scratch.VecAt(uniforms.resolution);
        return std::make_unique<CVXGLVFBGColorCheckerEffect>(param, *scratch.IntAt(hook[0]),
                                                             STVXGLVF_VERTEX{size[0], size[1]});
    }
    const float* c = scratch.VecAt(hook[1]);
    return std::make_unique<CVXGLVFBGGrassEffect>(param, *scratch.IntAt(hook[2]),
                                                  STVXGLVF_VERTEX4{c[0], c[1], c[2], c[3]});
}

// "SVMode" 1 or 2 of the producer that made the frame: its "producer", or
// (stock MLT sets none) the frame's original producer.
bool IsThumbnail(mlt_frame frame)
{
    auto producer =
        static_cast<mlt_producer>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "producer", nullptr));
    if (!producer)
        producer = mlt_frame_get_original_producer(frame);
    const int mode = producer ? mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), "SVMode") : 0;
    return mode == 1 || mode == 2;
}

int GeneratorGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                      int writable)
{
    auto filter = static_cast<mlt_filter>(mlt_frame_pop_service(frame));
    const auto* row = filter ? static_cast<const STVXGLVF_GEN_ROW*>(filter->child) : nullptr;
    const STVXGLVF_EFFECT_ROW* classRow = row ? row->effect : nullptr;
    CVXGLVFManager* manager = VXGLVF_ReadyManager();
    // Without a GL side or a class the effect cannot render: the picture
    // passes as it is.
    if (!row || !manager || !classRow || row->readCount > kMaxReads) {
        if (row && !classRow)
            VXGLVF_LogOnce(row->id, "GL effects: \"%s\" has no effect class; frames pass through");
        return mlt_frame_get_image(frame, image, format, width, height, writable);
    }
    mlt_properties props = MLT_FILTER_PROPERTIES(filter);
    const bool thumbnail = (row->flags & EVXGLVF_GEN_THUMB) && IsThumbnail(frame);
    FrameFacts facts{filter, frame, props, nullptr, 0, *width, *height, thumbnail};
    std::array<ReadValue, kMaxReads> values;
    int count = 0;
    STVXGLVF_CLOCK_TIME clock;
    {
        CVXGLVFClipLock lock(frame);
        facts.keys = static_cast<CVXMIAniKeyFrame*>(mlt_properties_get_data(props, "ani_kfrm", nullptr));
        if (facts.keys)
            facts.position = mlt_filter_get_position(filter, frame);
        ReadLocked(*row, facts, values.data(), &count);
        if (row->hook == EVXGLVF_GHOOK_ANALOGCLOCK || row->hook == EVXGLVF_GHOOK_DIGITALCLOCK)
            clock = VXGLVF_ClockTime(props, frame, row->hook == EVXGLVF_GHOOK_ANALOGCLOCK);
    }
    CVXGLVFEFParam* param = VXGLVF_GetEffectParam(props);
    // A thumbnail of this row holds the manager mutex from here to the hand-over.
    std::optional<CVXMutexLock> held;
    if (thumbnail && (row->flags & EVXGLVF_GEN_THUMBMUTEX))
        held.emplace(manager->GetMutex());
    if (!param)
        return mlt_frame_get_image(frame, image, format, width, height, writable);

    // Start values (iTime, u_duration) are 0 from construction.
    auto effect = std::make_unique<CVXGLVFCatalogEffect>(*classRow, param);
    const STVXGLVF_GEN_UNIFORMS& uniforms = VXGLVF_GenUniforms(*row);
    int k = 0;
    for (const STVXGLVF_GEN_READ& read : row->Reads()) {
        Store(*effect, read, k < static_cast<int>(uniforms.reads.size()) ? uniforms.reads[k] : -1, values[k]);
        ++k;
    }
    if (float* size = effect->VecAt(uniforms.resolution))
        size[0] = static_cast<float>(facts.width), size[1] = static_cast<float>(facts.height);
    switch (row->hook) {
    case EVXGLVF_GHOOK_PIECHART: PieShares(*effect, uniforms.hook, count, thumbnail); break;
    case EVXGLVF_GHOOK_ANALOGCLOCK:
    case EVXGLVF_GHOOK_DIGITALCLOCK: ApplyClock(*effect, uniforms.hook, clock); break;
    default: break;
    }
    if (row->hook == EVXGLVF_GHOOK_VALUECTOR) {
        effect = ByValueConstructor(*effect, uniforms, param);
    } else {
        effect->AppendServiceSamplers();
        effect->SetFlags(kGeneratorFlags);
        effect->BindUniforms();
    }

    *format = VXGLVF_FORMAT_CHAIN;
    const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
    return VXGLVF_AttachEffect(MLT_FILTER_SERVICE(filter), frame, effect.release(), error, image, format);
}

mlt_frame GeneratorProcess(mlt_filter filter, mlt_frame frame)
{
    mlt_frame_push_service(frame, filter);
    mlt_frame_push_get_image(frame, GeneratorGetImage);
    return frame;
}

void DeletePair(void* pair)
{
    delete[] static_cast<float*>(pair);
}

mlt_filter NewGeneratorFilter(const STVXGLVF_GEN_ROW& row)
{
    mlt_filter filter = VXGLVF_NewServiceFilter();
    if (!filter)
        return nullptr;
    mlt_properties props = MLT_FILTER_PROPERTIES(filter);
    for (const STVXGLVF_GEN_DEFAULT& value : row.Defaults()) {
        switch (value.kind) {
        case EVXGLVF_GEN_SETINT: mlt_properties_set_int(props, value.name, static_cast<int>(value.x)); break;
        case EVXGLVF_GEN_SETDOUBLE: mlt_properties_set_double(props, value.name, value.x); break;
        case EVXGLVF_GEN_SETPAIR: {
            // Owned by the property: freed when it is replaced or closed.
            auto* pair = new float[2]{static_cast<float>(value.x), static_cast<float>(value.y)};
            mlt_properties_set_data(props, value.name, pair, static_cast<int>(2 * sizeof(float)), DeletePair,
                                    nullptr);
            break;
        }
        }
    }
    filter->child = const_cast<STVXGLVF_GEN_ROW*>(&row);
    filter->process = GeneratorProcess;
    return filter;
}

// One init callback per row, so that no two identifiers share one.
template <int List, size_t I>
void* RowInit(mlt_profile, mlt_service_type, const char*, const void*)
{
    return NewGeneratorFilter((List == 0 ? VXGLVF_BackgroundRows() : VXGLVF_ShapeRows())[I]);
}

template <int List, size_t... I>
constexpr std::array<mlt_register_callback, sizeof...(I)> MakeInits(std::index_sequence<I...>)
{
    return {RowInit<List, I>...};
}

constexpr auto kBackgroundInits = MakeInits<0>(std::make_index_sequence<kBackgroundCount>());
constexpr auto kShapeInits = MakeInits<1>(std::make_index_sequence<kShapeCount>());

template <size_t N>
void RegisterList(std::span<const STVXGLVF_GEN_ROW> rows, const std::array<mlt_register_callback, N>& inits,
                  mlt_repository repository, VXGLVF_Registrar registrar)
{
    for (size_t i = 0; i < rows.size() && i < N; ++i)
        registrar(repository, mlt_service_filter_type, rows[i].id, inits[i]);
}

} // namespace generator_service
} // namespace

void VXGLVF_RegisterBackgrounds(mlt_repository repository, VXGLVF_Registrar registrar)
{
    generator_service::RegisterList(VXGLVF_BackgroundRows(), generator_service::kBackgroundInits, repository,
                                    registrar);
}

void VXGLVF_RegisterShapes(mlt_repository repository, VXGLVF_Registrar registrar)
{
    generator_service::RegisterList(VXGLVF_ShapeRows(), generator_service::kShapeInits, repository, registrar);
}

void* VXGLVF_ShapeMaskBlur_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    return generator_service::NewGeneratorFilter(VXGLVF_MaskBlurRow());
}
