// The transition family: one init, process and get-image for every row of
// VXGLVFTransitionRows.cpp. Get-image reads the row's values under the
// transition's lock, asks both frames for their pictures in the chain format
// and leaves one two-input effect on the first frame; the second frame's
// picture is marked by the transition's frame order so that it is a chain
// input of its own even when both frames come from one producer.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "VXGLVFCatalogEffect.h"
#include "VXGLVFChainData.h"
#include "VXGLVFCpuOverlay.h"
#include "VXGLVFEase.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFImgData.h"
#include "VXGLVFManager.h"
#include "VXGLVFResizeEffect.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFServices.h"
#include "VXGLVFTransitionRow.h"
#include "vxmlcore.h"

namespace {
namespace transition_service {

constexpr int kTransitionCount = 39;

// Back and elastic curves overshoot; the effects take [0, 1].
float Clamp01(float e)
{
    return e > 0.0f ? (e < 1.0f ? e : 1.0f) : 0.0f;
}

// The values of one frame, read under the transition's lock.
struct Values {
    int direction = 0;
    int reverse = 0;
    int horizontal = 0, vertical = 0, wrap = 0;
    float progress = 0.0f;
    float width = 0.0f, height = 0.0f;
};

void Read(const STVXGLVF_TRANSITION_ROW& row, mlt_transition self, mlt_frame a, Values& v)
{
    mlt_properties props = MLT_TRANSITION_PROPERTIES(self);
    if (row.form == EVXGLVF_TFORM_OVERLAY)
        return;
    v.reverse = mlt_properties_get_int(props, "reverse");
    if (row.form != EVXGLVF_TFORM_FADE)
        v.direction = mlt_properties_get_int(props, "direction.type");
    if (row.form == EVXGLVF_TFORM_DISPLACEMENT) {
        v.horizontal = mlt_properties_get_int(props, "Horizontal.Intensity");
        v.vertical = mlt_properties_get_int(props, "Vertical.Intensity");
        v.wrap = mlt_properties_get_int(props, "UV.Wrap");
    }
    if (row.form == EVXGLVF_TFORM_MODE)
        return;
    double p = 0.0;
    if (row.form == EVXGLVF_TFORM_FADE && mlt_properties_get(props, "mix"))
        p = mlt_properties_anim_get_double(props, "mix", mlt_transition_get_position(self, a),
                                           mlt_transition_get_length(self));
    else
        p = mlt_transition_get_progress2(self, a);
    if (row.form == EVXGLVF_TFORM_DISPLACEMENT) {
        v.progress = static_cast<float>(p);
        return;
    }
    int ease = mlt_properties_get_int(props, "ease.func.type");
    if (row.linearAt2 && v.direction == 2)
        ease = 0;
    const float e = Clamp01(VXGLVF_Ease(ease, static_cast<float>(p)));
    // A fade weighs a by 1 - e unless reversed.
    v.progress = row.form == EVXGLVF_TFORM_FADE && v.reverse == 0 ? 1.0f - e : e;
}

// The row's class with this frame's values, bound (null when it cannot be made).
std::unique_ptr<CVXGLVFCatalogEffect> Build(const STVXGLVF_TRANSITION_ROW& row, const STVXGLVF_EFFECT_ROW& classRow,
                                            CVXGLVFEFParam* param, const Values& v)
{
    switch (row.form) {
    case EVXGLVF_TFORM_OVERLAY: {
        auto effect = std::make_unique<CVXGLVFCatalogEffect>(classRow, nullptr);
        effect->SetFlags(VXGLVF_EF_STRONG_ONE_TO_ONE);
        return effect;
    }
    case EVXGLVF_TFORM_FADE: {
        // The constructor sets the flag word and binds "AMix" and "BMix".
        auto effect = std::make_unique<CVXGLVFCatalogEffect>(
            classRow, param, std::initializer_list<STVXGLVF_ARG>{v.progress, 1.0f - v.progress});
        effect->ComposeFirstOverSecond();
        return effect;
    }
    default: break;
    }
    auto effect = std::make_unique<CVXGLVFCatalogEffect>(classRow, param);
    effect->ComposeFirstOverSecond();
    if (int32_t* r = effect->Int("u_reverse"))
        *r = v.reverse == 0 ? 1 : 0;
    for (const char* mode : {"u_direction_type", "u_blend_type", "u_matt_type"}) {
        if (int32_t* d = effect->Int(mode))
            *d = v.direction;
        else if (float* f = effect->Float(mode))
            *f = static_cast<float>(v.direction);
    }
    if (float* p = effect->Float("u_progress"))
        *p = v.progress;
    if (float* size = effect->Vec("u_resolution"))
        size[0] = v.width, size[1] = v.height;
    if (row.form == EVXGLVF_TFORM_DISPLACEMENT) {
        if (int32_t* h = effect->Int("u_h_intensity"))
            *h = v.horizontal;
        if (int32_t* w = effect->Int("u_v_intensity"))
            *w = v.vertical;
        if (int32_t* w = effect->Int("u_wrap"))
            *w = v.wrap;
    }
    effect->SetFlags(VXGLVF_EF_STRONG_ONE_TO_ONE);
    effect->BindUniforms();
    effect->AppendServiceSamplers();
    return effect;
}

// Bytes a frame holds for the picture it answered, when its maker said so
// (0 when it did not).
int HeldBytes(mlt_frame frame, const uint8_t* image)
{
    int size = 0;
    const void* held = mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "image", &size);
    return held == image ? size : 0;
}

// True when image answered at width x height in RGBA is no shorter than the
// bytes its frame holds for it: a picture is never read past its end.
bool WholeRgba(mlt_frame frame, const uint8_t* image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return false;
    const int held = HeldBytes(frame, image);
    return held <= 0 || held >= mlt_image_format_size(mlt_image_rgba, width, height, nullptr);
}

// b over a by b's alpha on the CPU (straight alpha), for the overlay while the
// GL side is not ready: the engine composites every track through it, so
// passing a alone would show the empty base track. b is asked at a's size;
// each picture is read with the size its own fetch answered (a still picture
// may keep its own), b centred on a.
int OverlayOnCpu(mlt_frame a, mlt_frame b, uint8_t** image, mlt_image_format* format, int* width, int* height)
{
    *format = mlt_image_rgba;
    const int error = mlt_frame_get_image(a, image, format, width, height, 1);
    if (error || !*image || *format != mlt_image_rgba)
        return error ? error : 1;
    if (!WholeRgba(a, *image, *width, *height))
        return 1;
    uint8_t* top = nullptr;
    mlt_image_format topFormat = mlt_image_rgba;
    int topWidth = *width, topHeight = *height;
    if (mlt_frame_get_image(b, &top, &topFormat, &topWidth, &topHeight, 0) != 0 || !top ||
        topFormat != mlt_image_rgba || !WholeRgba(b, top, topWidth, topHeight))
        return 0;
    const int columns = std::min(*width, topWidth), rows = std::min(*height, topHeight);
    const int outX = (*width - columns) / 2, outY = (*height - rows) / 2;
    const int topX = (topWidth - columns) / 2, topY = (topHeight - rows) / 2;
    for (int y = 0; y < rows; ++y) {
        uint8_t* out = *image + (static_cast<size_t>(outY + y) * static_cast<size_t>(*width) + outX) * 4;
        const uint8_t* in = top + (static_cast<size_t>(topY + y) * static_cast<size_t>(topWidth) + topX) * 4;
        for (int x = 0; x < columns; ++x, out += 4, in += 4) {
            const unsigned ta = in[3];
            if (ta == 0)
                continue;
            const unsigned ba = out[3] * (255 - ta) / 255;
            const unsigned oa = ta + ba;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>((in[c] * ta + out[c] * ba + oa / 2) / oa);
            out[3] = static_cast<uint8_t>(oa);
        }
    }
    return 0;
}

// The first frame's picture as fetched, on the CPU.
int CpuPicture(mlt_frame a, uint8_t** image, mlt_image_format* format, int* width, int* height)
{
    *format = mlt_image_rgba;
    const int error = mlt_frame_get_image(a, image, format, width, height, 0);
    if (error)
        return error;
    return *image && *format == mlt_image_rgba && WholeRgba(a, *image, *width, *height) ? 0 : 1;
}

// True when a resize over b's own picture leaves it where it was in a
// picture of the frame's size (width x height): no border shows.
bool PlacesInPlace(const CVXGLVFEffect* effect, const STVXGLVF_EF_SOURCE* sources, int width, int height)
{
    if (effect->GetTypeId() != CVXGLVFResizeEffect::kTypeId || sources->hFirst != VXGLVF_FRAME_IMAGE)
        return false;
    const auto* resize = static_cast<const CVXGLVFResizeEffect*>(effect);
    STVXGLVF_SIZE real{}, shown{};
    resize->GetOutputSize(real, shown);
    return static_cast<int>(real.width) == width && static_cast<int>(real.height) == height &&
           (resize->IsDisabled() || (resize->GetLeft() == 0.0f && resize->GetTop() == 0.0f));
}

// True when handle leads down to b's own picture through effects alone that
// keep an opaque picture opaque (each with one input), and at most a resize
// that leaves the picture in place: what hides the frame bare hides it under
// them too. The effects stay pending on b.
bool OnlyOpaqueKeepingEffects(mlt_frame b, const uint8_t* handle, int width, int height)
{
    const void* h = handle;
    bool effects = false;
    // A bound on the walk, for a cycle no builder should make.
    for (int step = 0; step < 64 && h != VXGLVF_FRAME_IMAGE; ++step) {
        if (!VXGLVF_IsPendingHandle(b, h) || !VXGLVF_AttachedFilter(b, h))
            return false;
        auto service = static_cast<mlt_properties>(const_cast<void*>(h));
        const CVXGLVFEffect* effect = VXGLVF_PeekEffect(service, b);
        const STVXGLVF_EF_SOURCE* sources = VXGLVF_PeekEffectSources(service, b);
        if (!effect || !sources || sources->nCount != 0)
            return false;
        const auto* catalogued = dynamic_cast<const CVXGLVFCatalogEffect*>(effect);
        if (catalogued && catalogued->Row().keepsOpaque)
            effects = true;
        else if (!PlacesInPlace(effect, sources, width, height))
            return false;
        h = sources->hFirst;
    }
    // A placement alone is the CPU overlay's (a copy, no GL pass).
    return h == VXGLVF_FRAME_IMAGE && (effects || handle == h);
}

// True when b's picture hides everything under it: it fills the frame asked
// (width x height), it is opaque, and nothing but effects that keep it so
// waits on it. The overlay then draws nothing: b's picture, with its
// effects, is the answer.
bool CoversWithoutGl(mlt_frame b, const uint8_t* imageB, mlt_image_format formatB, int widthB, int heightB, int width,
                     int height)
{
    if (formatB != VXGLVF_FORMAT_CHAIN || widthB != width || heightB != height ||
        !OnlyOpaqueKeepingEffects(b, imageB, width, height))
        return false;
    mlt_producer parent = VXGLVF_ClipParent(b);
    const CVXGLVFImgData* record = parent ? VXGLVF_FindImgData(MLT_PRODUCER_PROPERTIES(parent), b) : nullptr;
    return record && record->GetWidth() == width && record->GetHeight() == height &&
           VXGLVF_OpaqueKeptPicture(b, *record);
}

// a shows b's picture in the CPU format asked: b's own, converted on the
// CPU, or with the effects pending on it (imageB, their handle) drawn by
// b's converter; a's pending GL work is dropped with its frame. 0, or 1
// when b's picture cannot be had.
int CoverWith(mlt_frame a, mlt_frame b, uint8_t* imageB, mlt_image_format asked, uint8_t** image,
              mlt_image_format* format, int width, int height)
{
    mlt_properties pa = MLT_FRAME_PROPERTIES(a), pb = MLT_FRAME_PROPERTIES(b);
    const bool drawn = imageB != reinterpret_cast<uint8_t*>(VXGLVF_FRAME_IMAGE);
    // Bytes lying B, G, R, A ("rgb_corder", as the GL input reads them) are
    // taken as RGBA and put in order on the way; the chain draws them in order.
    const bool bgr = !drawn && (mlt_properties_get_int(pb, "rgb_corder") != 0 ||
                                mlt_properties_get_int(pb, VXGLVF_KEPT_BLUE_FIRST) != 0);
    uint8_t* picture = nullptr;
    mlt_image_format got = bgr ? mlt_image_rgba : asked;
    const mlt_image_format taken = got;
    int w = width, h = height;
    // A preview's RGB picture of a bare Y'CbCr clip: the overlay's cheaper
    // conversion (a's own mask goes, as below).
    if (!drawn && !bgr && VXGLVF_PreviewRgbCover(a, b, imageB, asked, width, height, image, format)) {
        mlt_frame_set_alpha(a, nullptr, 0, nullptr);
        return 0;
    }
    if (drawn) {
        // Fetching b again would give its own picture: the frame keeps no
        // handle of the effects above it.
        picture = imageB;
        got = VXGLVF_FORMAT_CHAIN;
        if (!b->convert_image || b->convert_image(b, &picture, &got, taken) != 0)
            return 1;
        w = mlt_properties_get_int(pb, "width");
        h = mlt_properties_get_int(pb, "height");
    } else if (mlt_frame_get_image(b, &picture, &got, &w, &h, 0) != 0) {
        return 1;
    }
    if (!picture || got != taken || w != width || h != height)
        return 1;
    const int bytes = mlt_image_format_size(got, width, height, nullptr);
    auto* copy = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    if (!copy)
        return 1;
    std::memcpy(copy, picture, static_cast<size_t>(bytes));
    if (bgr)
        for (int i = 0; i + 3 < bytes; i += 4)
            std::swap(copy[i], copy[i + 2]);
    mlt_frame_set_image(a, copy, bytes, mlt_pool_release);
    // a's mask was its own picture's (of its own size): b's picture is opaque
    // and has none, and a mask left behind gave a's shape, or was read past
    // its end, wherever a is read in a format that shows masks.
    mlt_frame_set_alpha(a, nullptr, 0, nullptr);
    mlt_properties_set_int(pa, "width", width);
    mlt_properties_set_int(pa, "height", height);
    mlt_properties_set_int(pa, "format", got);
    // How b's picture is to be read goes with it.
    for (const char* name : {"colorspace", "full_range", "color_trc", "color_primaries", "progressive",
                             "top_field_first"})
        if (mlt_properties_get(pb, name))
            mlt_properties_set(pa, name, mlt_properties_get(pb, name));
    *image = copy;
    *format = got;
    return got == asked ? 0 : VXGLVF_CPUConvert(a, image, format, asked);
}

// Frees what a failed hand-over leaves: nothing is attached.
struct Pending {
    STVXGLVF_EF_SOURCE* sources = nullptr;
    ~Pending() { VXGLVF_FreeEffectSources(sources); }
};

int TransitionGetImage(mlt_frame a, uint8_t** image, mlt_image_format* format, int* width, int* height,
                       int writable)
{
    auto b = static_cast<mlt_frame>(mlt_frame_pop_frame(a));
    auto self = static_cast<mlt_transition>(mlt_frame_pop_service(a));
    const auto* row = self ? static_cast<const STVXGLVF_TRANSITION_ROW*>(self->child) : nullptr;
    const STVXGLVF_EFFECT_ROW* classRow = row ? row->effect : nullptr;
    CVXGLVFManager* manager = VXGLVF_ReadyManager();
    if (!row || !b || !classRow)
        return mlt_frame_get_image(a, image, format, width, height, writable);
    const bool overlay = row->form == EVXGLVF_TFORM_OVERLAY;
    // Without a GL side the overlay composites on the CPU; the others show a.
    if (!manager)
        return overlay ? OverlayOnCpu(a, b, image, format, width, height)
                       : mlt_frame_get_image(a, image, format, width, height, writable);

    const mlt_image_format asked = *format;
    Values v;
    v.width = static_cast<float>(*width);
    v.height = static_cast<float>(*height);
    mlt_service service = MLT_TRANSITION_SERVICE(self);
    mlt_properties props = MLT_TRANSITION_PROPERTIES(self);
    // The chain's mutex first, then the transition's own lock, both held
    // across the fetches, as the chain holds its mutex while it renders: an
    // overlay fetching the tracks below holds the mutex when their
    // transitions take their own locks, so a transition that took its own
    // lock first and then waited for the mutex deadlocked two render threads.
    manager->GetMutex().Enter();
    mlt_service_lock(service);
    Read(*row, self, a, v);
    CVXGLVFEFParam* param = overlay ? nullptr : VXGLVF_GetEffectParam(props);

    // An overlay asked in a CPU format fetches b first: when b covers the
    // frame, the tracks under it (a) are never fetched, so never decoded.
    const bool cpuAsked = overlay && asked >= mlt_image_rgb && asked <= mlt_image_yuv420p;
    uint8_t* imageA = nullptr;
    int errorA = 0;
    mlt_image_format formatA = VXGLVF_FORMAT_CHAIN;
    bool fetchedA = false;
    auto fetchA = [&] {
        *format = VXGLVF_FORMAT_CHAIN;
        errorA = mlt_frame_get_image(a, &imageA, format, width, height, writable);
        formatA = *format;
        fetchedA = true;
    };
    if (!cpuAsked)
        fetchA();
    // b is asked at a's size with a size of its own: its answer must not
    // become the size of a's picture (the CPU fallback reads a with it).
    uint8_t* imageB = nullptr;
    int widthB = *width, heightB = *height;
    *format = formatA;
    int result = mlt_frame_get_image(b, &imageB, format, &widthB, &heightB, writable);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(b), "frm_order", mlt_properties_get_int(props, "frm_order"));

    // Only chain handles can feed the effect: a null handle would reach the
    // chain builder without a source.
    // A test card (a blank of a play list, or what MLT makes of a failed
    // picture) comes in the format asked but holds bytes, not a handle.
    // An overlay under an opaque full-frame clip, bare or under effects that
    // keep it opaque, draws nothing: the clip's picture goes on (asked in a
    // CPU format only), its effects drawn by its own conversion.
    const bool cover =
        cpuAsked && !result && CoversWithoutGl(b, imageB, *format, widthB, heightB, *width, *height);
    if (!fetchedA && !cover) {
        const mlt_image_format formatB = *format;
        fetchA();
        *format = formatB;
    }
    const bool cardA = fetchedA && !VXGLVF_IsChainPicture(a, imageA, formatA);
    const bool cardB = !VXGLVF_IsChainPicture(b, imageB, *format);
    // Else an opaque clip that only needs its size is scaled into place on
    // the CPU, over the base track's colour where it leaves room.
    STVXGLVF_CPU_OVERLAY plan;
    const bool scaled = overlay && !cover && !errorA && !result && asked >= mlt_image_rgb &&
                        asked <= mlt_image_yuv420p && formatA == VXGLVF_FORMAT_CHAIN &&
                        *format == VXGLVF_FORMAT_CHAIN && widthB == *width && heightB == *height &&
                        VXGLVF_PlanCpuOverlay(a, imageA, b, imageB, asked, *width, *height, plan);
    const bool usable = !cover && !scaled && (overlay || param) && !errorA && imageA && formatA == VXGLVF_FORMAT_CHAIN &&
                        !cardA && !result && imageB && *format == VXGLVF_FORMAT_CHAIN && !cardB;
    Pending pending;
    STVXGLVF_EF_INPUT* pair = nullptr;
    if (usable) {
        pending.sources = static_cast<STVXGLVF_EF_SOURCE*>(std::calloc(1, sizeof(STVXGLVF_EF_SOURCE)));
        pair = pending.sources ? static_cast<STVXGLVF_EF_INPUT*>(std::calloc(1, sizeof(STVXGLVF_EF_INPUT))) : nullptr;
    }
    bool attached = false;
    if (pair) {
        pending.sources->hFirst = imageA;
        pending.sources->nCount = 1;
        pending.sources->pInputs = pair;
        pair->hImage = imageB;
        pair->hFrame = b;
        // The store is what a kept chain reads while it renders: written under
        // the chain's mutex.
        CVXGLVFContextLock context(manager);
        std::unique_ptr<CVXGLVFCatalogEffect> effect = Build(*row, *classRow, param, v);
        if (effect && VXGLVF_AddEffectWithSources(props, a, effect.get(), pending.sources)) {
            effect.release();
            pending.sources = nullptr;
            attached = true;
        }
    }
    if (attached) {
        *image = reinterpret_cast<uint8_t*>(service);
    } else if (cover || scaled) {
        // After the locks: the conversion is CPU work.
    } else if ((cardB || result) && !cardA && !errorA && imageA) {
        // Nothing to show of b: a passes as fetched, as MLT's own transitions
        // pass it over a blank. When b's fetch failed, the failure is still
        // the answer, so that the caller knows the transition is missing.
        *image = imageA;
        *format = formatA;
    } else {
        VXGLVF_LogOnce(row->id, "GL effects: \"%s\" did not get both pictures in the GL chain");
        // A failure would make MLT answer a test image in the format asked,
        // which a GL service above takes for a chain handle: the pictures as
        // fetched go back to the CPU instead (the overlay still composites).
        result = overlay ? OverlayOnCpu(a, b, image, format, width, height) : CpuPicture(a, image, format, width, height);
    }
    mlt_service_unlock(service);
    manager->GetMutex().Leave();
    if (scaled && (result = VXGLVF_RunCpuOverlay(a, b, plan, asked, *width, *height, image, format)) != 0) {
        *image = imageA;
        *format = formatA;
    }
    if (cover && (result = CoverWith(a, b, imageB, asked, image, format, *width, *height)) != 0) {
        // b's picture could not be had: a passes, fetched now if it was not.
        if (!fetchedA) {
            *format = asked;
            return mlt_frame_get_image(a, image, format, width, height, writable);
        }
        *image = imageA;
        *format = formatA;
    } else if (cover && !fetchedA) {
        // a's picture is b's now: what a's producer and filters left on its
        // stack must not answer a later fetch of a with the tracks beneath.
        while (mlt_deque_count(a->stack_image) > 0)
            mlt_deque_pop_back(a->stack_image);
    }
    return result;
}

mlt_frame TransitionProcess(mlt_transition self, mlt_frame a, mlt_frame b)
{
    // The framework's frames keep no transition: an edit may close it while
    // a render thread still has a on its way to this get-image.
    VXGLVF_HoldService(a, MLT_TRANSITION_PROPERTIES(self));
    mlt_frame_push_service(a, self);
    mlt_frame_push_frame(a, b);
    mlt_frame_push_get_image(a, TransitionGetImage);
    return a;
}

// A transition holds no manager reference; its frame order is drawn last, so
// that a failed creation uses no serial.
mlt_transition NewTransition(const STVXGLVF_TRANSITION_ROW& row, const void* arg)
{
    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    if (!manager)
        return nullptr;
    mlt_transition self = mlt_transition_new();
    if (!self)
        return nullptr;
    mlt_properties props = MLT_TRANSITION_PROPERTIES(self);
    self->process = TransitionProcess;
    self->child = const_cast<STVXGLVF_TRANSITION_ROW*>(&row);
    if (row.form == EVXGLVF_TFORM_FADE && arg)
        mlt_properties_set(props, "mix", static_cast<const char*>(arg));
    for (const STVXGLVF_FILTER_DEFAULT& value : row.Defaults())
        mlt_properties_set_int(props, value.name, static_cast<int>(value.value));
    mlt_properties_set_int(props, "frm_order", manager->TakeFrameOrder(row.counter));
    return self;
}

template <size_t I>
void* RowInit(mlt_profile, mlt_service_type, const char*, const void* arg)
{
    return NewTransition(VXGLVF_TransitionRows()[I], arg);
}

template <size_t... I>
constexpr std::array<mlt_register_callback, sizeof...(I)> MakeInits(std::index_sequence<I...>)
{
    return {RowInit<I>...};
}

constexpr auto kInits = MakeInits(std::make_index_sequence<kTransitionCount>());

} // namespace transition_service
} // namespace

void VXGLVF_RegisterTransitions(mlt_repository repository, VXGLVF_Registrar registrar)
{
    const auto rows = VXGLVF_TransitionRows();
    for (size_t i = 0; i < rows.size() && i < transition_service::kInits.size(); ++i)
        registrar(repository, mlt_service_transition_type, rows[i].id, transition_service::kInits[i]);
}
