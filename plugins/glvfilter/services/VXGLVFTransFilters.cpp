// The transition filters (service kind 12): one pattern for all 35 rows. The
// get-image callback reads the eased progress, asks both frames for their
// pictures in the chain format and leaves one two-input effect on the first
// frame, the second frame's picture marked by the service's frame order so it
// is a chain input of its own. Each row takes its frame orders from its own
// manager counter (40 + its place).
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

#include "VXGLVFCatalogEffect.h"
#include "VXGLVFCpuOverlay.h"
#include "VXGLVFEase.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFManager.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFServices.h"
#include "VXLog.h"
#include "vxmlcore.h"

namespace {
namespace trans_filters {

enum TransFilterKind : uint8_t {
    kCommon = 0,
    kSize = 1,      // also the requested size as "u_resolution"
    kFade = 2,      // mix weights "AMix" and "BMix" in place of the common set
    kLinearAt2 = 4, // linear progress when "type" is 2
};

struct TransFilterRow {
    const char* id;
    int typeId; // catalogue class
    uint8_t kind;
};

// In registration order; row n uses manager counter 40 + n.
constexpr TransFilterRow kRows[] = {
    {"VXGLVF.Fade", 24, kFade},
    {"VXGLVF.TR.Fade.To", 199, kCommon},
    {"VXGLVF.TR.Push.N.Spread.To", 179, kCommon},
    {"VXGLVF.TR.Pull.To", 211, kCommon},
    {"VXGLVF.TR.Cover.To", 180, kCommon},
    {"VXGLVF.TR.Wipe.To", 178, kCommon},
    {"VXGLVF.TR.Doorway", 181, kCommon},
    {"VXGLVF.TR.Simple.Zoom", 184, kLinearAt2},
    {"VXGLVF.TR.Complex.Zoom", 185, kSize},
    {"VXGLVF.TR.Fast.Shift", 186, kSize},
    {"VXGLVF.TR.Pixelate", 182, kCommon},
    {"VXGLVF.TR.Morph", 183, kCommon},
    {"VXGLVF.TR.Fish.Eye", 262, kSize},
    {"VXGLVF.TR.Sprinkle", 187, kSize},
    {"VXGLVF.TR.Rotate", 188, kSize},
    {"VXGLVF.TR.Cube.Rotate", 189, kSize},
    {"VXGLVF.TR.Swap.Rotate", 190, kSize},
    {"VXGLVF.TR.Blind.Collect.01", 191, kSize},
    {"VXGLVF.TR.Wipe.Gently.To", 274, kCommon},
    {"VXGLVF.TR.Wipe.Circle", 275, kCommon},
    {"VXGLVF.TR.Wipe.2Way.Diagonal", 276, kCommon},
    {"VXGLVF.TR.Wipe.Bow.Tie", 277, kCommon},
    {"VXGLVF.TR.Wipe.Pin.Wheel", 278, kCommon},
    {"VXGLVF.TR.Directional.Warp.To", 279, kCommon},
    {"VXGLVF.TR.Doom.Screen", 280, kCommon},
    {"VXGLVF.TR.Luminance.Melt", 281, kCommon},
    {"VXGLVF.TR.Flying.Sharp.Lines", 282, kCommon},
    {"VXGLVF.TR.Spread.And.Shrink", 283, kCommon},
    {"VXGLVF.TR.Diamond.Open.Close", 284, kSize},
    {"VXGLVF.TR.Ellipse.Open.Close", 285, kCommon},
    {"VXGLVF.TR.Circle.Open.Close", 286, kSize},
    {"VXGLVF.TR.Heart.Open.Close", 287, kSize},
    {"VXGLVF.TR.Split.Shift", 288, kCommon},
    {"VXGLVF.TR.Blind.Band.03", 289, kCommon},
    {"VXGLVF.TR.Pull.To.02", 290, kCommon},
};
constexpr int kFirstCounter = 40;

// The values of one frame, read under the service's lock.
struct Values {
    // The first frame is the incoming clip's ("order" 1: from the cut on), so
    // the outgoing picture is the second input. The shaders take their
    // outgoing picture from the first input when "u_reverse" is 1 and a fade
    // weighs the first input by "AMix", as between two tracks.
    int reverse;
    int type;
    float progress;
    float width, height;
};

void SetValues(CVXGLVFCatalogEffect& effect, const TransFilterRow& row, const Values& v)
{
    if (row.kind & kFade) {
        float* a = effect.Float("AMix");
        float* b = effect.Float("BMix");
        if (a && b) {
            *a = v.reverse ? v.progress : 1.0f - v.progress;
            *b = 1.0f - *a;
        }
        return;
    }
    if (float* p = effect.Float("u_progress"))
        *p = v.progress;
    if (int32_t* d = effect.Int("u_direction_type"))
        *d = v.type;
    else if (float* f = effect.Float("u_direction_type"))
        *f = static_cast<float>(v.type);
    if (int32_t* r = effect.Int("u_reverse"))
        *r = v.reverse ? 0 : 1;
    if (row.kind & kSize) {
        if (float* size = effect.Vec("u_resolution"))
            size[0] = v.width, size[1] = v.height;
    }
}

int TransFilterGetImage(mlt_frame a, uint8_t** image, mlt_image_format* format, int* width, int* height,
                        int writable)
{
    auto b = static_cast<mlt_frame>(mlt_frame_pop_frame(a));
    auto self = static_cast<mlt_transfilter>(mlt_frame_pop_service(a));
    const auto* row = self ? static_cast<const TransFilterRow*>(self->child) : nullptr;
    const STVXGLVF_EFFECT_ROW* classRow = row ? VXGLVF_FindEffectRow(row->typeId) : nullptr;
    CVXGLVFManager* manager = VXGLVF_ReadyManager();
    // Without a GL side (or a class) the first frame's picture passes alone.
    if (!row || !b || !manager || !classRow)
        return mlt_frame_get_image(a, image, format, width, height, writable);

    mlt_properties props = MLT_TRANSFILTER_PROPERTIES(self);
    Values v{};
    v.reverse = mlt_properties_get_int(MLT_FRAME_PROPERTIES(a), "order") != 0 ? 1 : 0;
    v.width = static_cast<float>(*width);
    v.height = static_cast<float>(*height);

    mlt_service service = MLT_TRANSFILTER_SERVICE(self);
    mlt_service_lock(service);
    manager->GetMutex().Enter();
    v.type = mlt_properties_get_int(props, "type");
    int ease = mlt_properties_get_int(props, "ease.func.type");
    if ((row->kind & kLinearAt2) && v.type == 2)
        ease = 0;
    const float p = static_cast<float>(mlt_transfilter_get_progress(self, a));
    const float e = VXGLVF_Ease(ease, p);
    // Back and elastic curves overshoot; the effects take [0, 1].
    v.progress = e > 0.0f ? (e < 1.0f ? e : 1.0f) : 0.0f;

    CVXGLVFEFParam* param = VXGLVF_GetEffectParam(props);
    *format = VXGLVF_FORMAT_CHAIN;
    uint8_t* imageA = nullptr;
    mlt_image_format formatA = VXGLVF_FORMAT_CHAIN;
    const int errorA = mlt_frame_get_image(a, &imageA, &formatA, width, height, writable);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(b), "frm_order", mlt_properties_get_int(props, "frm_order"));
    // b is asked at a's size with a size of its own: its answer must not
    // become the size of a's picture.
    uint8_t* imageB = nullptr;
    int widthB = *width, heightB = *height;
    int result = mlt_frame_get_image(b, &imageB, format, &widthB, &heightB, writable);

    // Both pictures must be live chain handles: a null handle would reach the
    // chain builder without a source, and bytes would be walked as a service.
    // A test card (the blank before a track's first clip) holds bytes.
    const bool cardA = !VXGLVF_IsChainPicture(a, imageA, formatA);
    const bool cardB = !VXGLVF_IsChainPicture(b, imageB, *format);
    const bool usable = param && !errorA && imageA && formatA == VXGLVF_FORMAT_CHAIN && !cardA && !result &&
                        imageB && *format == VXGLVF_FORMAT_CHAIN && !cardB;
    // In an export a clip that only needs its size enters the mix at the
    // output's size, scaled on the CPU as the track overlay scales it outside
    // the section: its resample passes cost more than the mix itself.
    if (usable && VXGLVF_ExportState() != 0) {
        imageA = VXGLVF_ScaleChainInput(a, imageA, *width, *height);
        imageB = VXGLVF_ScaleChainInput(b, imageB, *width, *height);
    }
    auto* sources = usable ? static_cast<STVXGLVF_EF_SOURCE*>(std::calloc(1, sizeof(STVXGLVF_EF_SOURCE))) : nullptr;
    auto* pair = sources ? static_cast<STVXGLVF_EF_INPUT*>(std::calloc(1, sizeof(STVXGLVF_EF_INPUT))) : nullptr;
    if (pair) {
        sources->hFirst = imageA;
        sources->nCount = 1;
        sources->pInputs = pair;
        pair->hImage = imageB;
        pair->hFrame = b;
        CVXGLVFContextLock context(manager);
        auto effect = std::make_unique<CVXGLVFCatalogEffect>(*classRow, param);
        SetValues(*effect, *row, v);
        effect->SetFlags(VXGLVF_EF_STRONG_ONE_TO_ONE);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        if (VXGLVF_AddEffectWithSources(props, a, effect.get(), sources)) {
            effect.release();
            sources = nullptr;
            *image = reinterpret_cast<uint8_t*>(service);
        } else {
            result = 1;
        }
    } else if ((cardB || *format != VXGLVF_FORMAT_CHAIN) && !result && !errorA && imageA) {
        // No other clip in the chain (the blank before a track's first clip
        // answers bytes): the clip passes as fetched, as a transition passes
        // over a blank. Failing here would blank the track for the whole
        // section, under every transition above it too.
        *image = imageA;
        *format = formatA;
    } else {
        VXGLVF_LogOnce(row->id, "GL effects: \"%s\" did not get both pictures in the GL chain");
        if (!result)
            result = 1;
    }
    VXGLVF_FreeEffectSources(sources);
    manager->GetMutex().Leave();
    mlt_service_unlock(service);
    return result;
}

mlt_frame TransFilterProcess(mlt_transfilter self, mlt_frame first, mlt_frame second)
{
    mlt_frame_push_service(first, self);
    mlt_frame_push_frame(first, second);
    mlt_frame_push_get_image(first, TransFilterGetImage);
    return first;
}

mlt_transfilter NewTransFilter(int index)
{
    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    if (!manager)
        return nullptr;
    mlt_transfilter self = mlt_transfilter_new();
    if (!self)
        return nullptr;
    mlt_properties props = MLT_TRANSFILTER_PROPERTIES(self);
    mlt_properties_set_int(props, "ease.func.type", 0);
    mlt_properties_set_int(props, "frm_order", manager->TakeFrameOrder(kFirstCounter + index));
    self->child = const_cast<TransFilterRow*>(&kRows[index]);
    self->process = TransFilterProcess;
    return self;
}

template <size_t I>
void* RowInit(mlt_profile, mlt_service_type, const char*, const void*)
{
    return NewTransFilter(static_cast<int>(I));
}

template <size_t... I>
constexpr std::array<mlt_register_callback, sizeof...(I)> MakeInits(std::index_sequence<I...>)
{
    return {RowInit<I>...};
}

constexpr auto kInits = MakeInits(std::make_index_sequence<std::size(kRows)>());

} // namespace trans_filters
} // namespace

void VXGLVF_RegisterTransfilters(mlt_repository repository, VXGLVF_Registrar registrar)
{
    for (size_t i = 0; i < std::size(trans_filters::kRows); ++i)
        registrar(repository, mlt_service_transfilter_type, trans_filters::kRows[i].id, trans_filters::kInits[i]);
}
