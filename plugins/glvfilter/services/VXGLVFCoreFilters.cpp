// The loader's normalising filters "VXGLVF.Resize" (fit the clip's picture
// into the frame with its aspect kept, pad the rest) and "VXGLVF.Resample"
// (scale to the requested size, asking the source for a smaller picture when
// it is larger than needed; a larger picture of the clip's own is scaled on
// the CPU before it is uploaded, so that the chain and the clip's effects
// draw at the size shown or exported, and in an export so is a smaller one,
// unless an effect of the clip may magnify it). Both
// normalisers hold the manager mutex and the GL context around their upstream
// request and raise the frame's "vxglvf_wait" meanwhile, so the nested
// conversion keeps the chain format. Before the GL side is ready, MLT's own
// "resize" pads, and the resample leaves sizes as they are.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "VXGLVFEFParam.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFManager.h"
#include "VXGLVFPreviewShrink.h"
#include "VXGLVFResizeEffect.h"
#include "VXGLVFScaleEffect.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFServices.h"
#include "VXHostFacts.h"

namespace {

constexpr const char* kWait = "vxglvf_wait";

// Raises "vxglvf_wait" for a scope.
class CWaitCount {
public:
    explicit CWaitCount(mlt_frame frame) : m_props(MLT_FRAME_PROPERTIES(frame))
    {
        mlt_properties_set_int(m_props, kWait, mlt_properties_get_int(m_props, kWait) + 1);
    }
    ~CWaitCount() { mlt_properties_set_int(m_props, kWait, mlt_properties_get_int(m_props, kWait) - 1); }

private:
    mlt_properties m_props;
};

int ClipInt(mlt_frame frame, const char* name)
{
    mlt_producer producer = mlt_frame_get_original_producer(frame);
    return producer ? mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), name) : 0;
}

// Object kinds in "sv_obj", as the engine sets them (its object types).
constexpr int kPictureFileKind = 1; // a picture file as the program opens one
constexpr int kVideoKind = 2;
constexpr int kImageKind = 9;

// A uniform colour's producer that is no clip of the engine (the base
// track) draws at any size for the price of a fill: asked at the target size
// it needs no resample pass, never drawn small and scaled up.
bool UniformColour(mlt_frame frame)
{
    mlt_producer parent = VXGLVF_ClipParent(frame);
    if (ClipInt(frame, "sv_obj") != 0 || (parent && mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(parent), "sv_obj")))
        return false;
    const char* service = parent ? mlt_properties_get(MLT_PRODUCER_PROPERTIES(parent), "mlt_service") : nullptr;
    return service && (std::strcmp(service, "color") == 0 || std::strcmp(service, "colour") == 0);
}

int ResizeGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    auto filter = static_cast<mlt_filter>(mlt_frame_pop_service(frame));
    CVXGLVFManager* manager = VXGLVF_ReadyManager();
    mlt_profile profile = filter ? mlt_service_profile(MLT_FILTER_SERVICE(filter)) : nullptr;
    const int W = *width, H = *height;
    if (!manager || !profile || W <= 0 || H <= 0 || profile->width <= 0 || profile->height <= 0)
        return mlt_frame_get_image(frame, image, format, width, height, writable);
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    const double sar = mlt_profile_sar(profile);
    double aspect = mlt_frame_get_aspect_ratio(frame);
    if (aspect == 0.0)
        aspect = sar;
    mlt_properties_set_double(props, "aspect_ratio", aspect);

    int w = W, h = H;
    const int frameWidth = mlt_properties_get_int(props, "width");
    const int frameHeight = mlt_properties_get_int(props, "height");
    if (mlt_properties_get_int(props, "distort") == 0 && frameWidth > 0 && frameHeight > 0 && sar > 0.0) {
        const double inAspect = frameWidth * aspect / frameHeight;
        const double outAspect = W * sar / H;
        int64_t scaledWidth = std::lrint(profile->width * inAspect / outAspect);
        int64_t scaledHeight = profile->height;
        if (scaledWidth > profile->width) {
            scaledWidth = profile->width;
            scaledHeight = std::lrint(profile->height * outAspect / inAspect);
        }
        w = static_cast<int>(scaledWidth * W / profile->width);
        h = static_cast<int>(scaledHeight * H / profile->height);
        mlt_frame_set_aspect_ratio(frame, sar);
    }
    mlt_properties_set_int(props, "distort", 0);
    const float left = static_cast<float>(static_cast<int>((W - w) * 0.5));
    const float top = static_cast<float>(static_cast<int>((H - h) * 0.5));
    const bool disabled = left == 0.0f && top == 0.0f;
    // A video exported on its own, or a picture in any export, needs no
    // pass when nothing is padded: its picture stays a bare input, which the
    // track overlay hands on without GL when it covers the frame.
    const int kind = ClipInt(frame, "sv_obj");
    const int exporting = disabled ? VXGLVF_ExportState() : 0;
    const bool still = kind == kPictureFileKind || kind == kImageKind;
    if ((exporting == 1 && kind == kVideoKind) || (exporting != 0 && (still || UniformColour(frame)))) {
        *width = w, *height = h;
        return mlt_frame_get_image(frame, image, format, width, height, writable);
    }
    CVXGLVFEFParam* param = VXGLVF_GetEffectParam(MLT_FILTER_PROPERTIES(filter));
    if (!param) {
        *width = w, *height = h;
        return mlt_frame_get_image(frame, image, format, width, height, writable);
    }
    CVXGLVFContextLock hold(manager);
    CWaitCount wait(frame);
    *width = w, *height = h;
    *format = VXGLVF_FORMAT_CHAIN;
    int error = mlt_frame_get_image(frame, image, format, width, height, writable);
    if (!error) {
        auto* effect = new CVXGLVFResizeEffect(param);
        effect->SetPlacement(static_cast<uint32_t>(W), static_cast<uint32_t>(H), left, top, disabled);
        effect->BindUniforms();
        error = VXGLVF_AttachEffect(MLT_FILTER_SERVICE(filter), frame, effect, error, image, format);
        if (*format == VXGLVF_FORMAT_CHAIN)
            *width = W, *height = H;
    }
    return error;
}

struct Size {
    int width, height;
};

// The size asked of the source: never more than needed. Previews halve
// large videos to at most 1024 on their longer side; exports keep them whole
// up to 4K, or an export at the source's size would come out blurred.
// The output's size and whether it is an export's, as the host tells them
// (without the engine: the profile's, no export).
int OutputFacts(mlt_profile profile, Size& out)
{
    out = {profile->width, profile->height};
    int exporting = 0;
    if (CVXHostFacts* host = VXHost_Facts()) {
        int size[2] = {profile->width, profile->height};
        host->GetOutputSize(size, &exporting);
        out = {size[0], size[1]};
    }
    return exporting;
}

Size SourceRequest(mlt_frame frame, Size requested, Size out, int exporting)
{
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    const int e = mlt_properties_get_int(props, "meta.media.width");
    const int f = mlt_properties_get_int(props, "meta.media.height");
    if (e > 0 && f > 0)
        requested = {e, f};
    bool changed = false;
    const int64_t area = static_cast<int64_t>(requested.width) * requested.height;
    if (exporting && area > 8294400 && (requested.width != out.width || requested.height != out.height)) {
        const int64_t outArea = static_cast<int64_t>(out.width) * out.height;
        Size s = requested;
        while (s.width > 1 && s.height > 1) {
            const Size next{s.width / 2, s.height / 2};
            const int64_t nextArea = static_cast<int64_t>(next.width) * next.height;
            if (nextArea <= outArea && nextArea <= 8284400)
                break;
            s = next;
        }
        changed = s.width != requested.width || s.height != requested.height;
        requested = s;
    } else if (!exporting && (requested.width >= 1024 || requested.height >= 1024) &&
               ClipInt(frame, "sv_obj") == kVideoKind && ClipInt(frame, "avfmt_has_alpha") == 0) {
        Size s = requested;
        if (s.width > s.height) {
            while (s.width > 1024)
                s = {s.width / 2, s.height / 2};
        } else {
            while (s.height > 1024)
                s = {s.width / 2, s.height / 2};
        }
        changed = s.width != requested.width || s.height != requested.height;
        requested = s;
    }
    if (changed && requested.width % 4 != 0 && e > 0) {
        requested.width = requested.width / 4 * 4;
        requested.height = static_cast<int>(static_cast<int64_t>(requested.width) * f / e);
    }
    return requested;
}

// Services that draw parts of the picture larger (crops, zooms, transforms,
// perspective, the magnifier): they read the source's own pixels.
constexpr const char* kMagnifiers[] = {"VXGLVF.Crop.", "VXGLVF.Zoom.", "VXGLVF.Transform", "VXGLVF.Perspective.",
                                       "VXGLVF.Magnifying."};

// Whether an effect of the frame's clip (on its track cut or on the clip
// itself) may magnify its picture.
bool MagnifiedByEffects(mlt_frame frame)
{
    mlt_producer cut = mlt_frame_get_original_producer(frame);
    mlt_producer parent = VXGLVF_ClipParent(frame);
    if (!cut || !parent)
        return true;
    for (mlt_producer producer : {cut, parent}) {
        mlt_service service = MLT_PRODUCER_SERVICE(producer);
        for (int i = 0; mlt_filter filter = mlt_service_filter(service, i); ++i) {
            const char* id = mlt_properties_get(MLT_FILTER_PROPERTIES(filter), "mlt_service");
            for (const char* prefix : kMagnifiers)
                if (id && std::strncmp(id, prefix, std::strlen(prefix)) == 0)
                    return true;
        }
    }
    return false;
}

int ScaleGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    auto filter = static_cast<mlt_filter>(mlt_frame_pop_service(frame));
    CVXGLVFManager* manager = VXGLVF_ReadyManager();
    mlt_profile profile = filter ? mlt_service_profile(MLT_FILTER_SERVICE(filter)) : nullptr;
    if (!manager || !profile)
        return mlt_frame_get_image(frame, image, format, width, height, writable);
    double factor = mlt_properties_get_double(MLT_FILTER_PROPERTIES(filter), "factor");
    if (!(factor > 0.0) || !std::isfinite(factor))
        factor = 1.0;
    Size asked{*width, *height};
    if (asked.width <= 0 || asked.height <= 0)
        asked = {profile->width, profile->height};
    const Size target{static_cast<int>(asked.width * factor), static_cast<int>(asked.height * factor)};
    Size out;
    const int exporting = OutputFacts(profile, out);
    const Size request = UniformColour(frame) ? target : SourceRequest(frame, asked, out, exporting);
    // Sources hand over their whole picture whatever was asked. A preview
    // takes it at the size it shows it before the upload, so that no pass
    // draws at the source's size; so does an export (also one the output
    // size does not tell), unless an effect of the clip may magnify it: the
    // chain's own resample of a 4K clip with effects cost ten times its
    // other passes, and ffmpeg's scaler is bicubic too. An export scales a
    // smaller picture up the same way (the chain's resample of a 720p clip
    // into 1080p cost more than the clip's effects).
    const auto shrunk = [&](int error) {
        const bool inExport = exporting || VXGLVF_ExportState() != 0;
        if (error || (inExport && MagnifiedByEffects(frame)) || *format != VXGLVF_FORMAT_CHAIN ||
            *image != VXGLVF_FRAME_IMAGE || !VXGLVF_ShrinkKeptPicture(frame, target.width, target.height, inExport))
            return false;
        *width = target.width, *height = target.height;
        return true;
    };
    CVXGLVFEFParam* param = VXGLVF_GetEffectParam(MLT_FILTER_PROPERTIES(filter));
    if (!param || (target.width == request.width && target.height == request.height) || target.width <= 0 ||
        target.height <= 0) {
        *width = request.width, *height = request.height;
        const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
        if (!error && target.width > 0 && target.height > 0 && *format == VXGLVF_FORMAT_CHAIN) {
            CVXGLVFContextLock hold(manager);
            shrunk(error);
        }
        return error;
    }
    CVXGLVFContextLock hold(manager);
    {
        CVXGLVFClipLock clip(frame);
        if (target.height != request.height)
            mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "consumer_deinterlace", 1);
    }
    auto* effect = new CVXGLVFScaleEffect(param);
    effect->SetOutput(static_cast<uint32_t>(target.width), static_cast<uint32_t>(target.height));
    effect->UpdatePasses();
    CWaitCount wait(frame);
    *width = request.width, *height = request.height;
    *format = VXGLVF_FORMAT_CHAIN;
    const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
    if (shrunk(error)) {
        delete effect;
        return 0;
    }
    const int result = VXGLVF_AttachEffect(MLT_FILTER_SERVICE(filter), frame, effect, error, image, format);
    if (*format == VXGLVF_FORMAT_CHAIN)
        *width = target.width, *height = target.height;
    return result;
}

constexpr const char* kFallback = "_vxglvf.cpu";

// Until the GL side is ready the frame goes to MLT's own CPU service of the
// same job, as the loader would have attached it without us.
bool ToCpuService(mlt_filter filter, mlt_frame frame)
{
    if (VXGLVF_ReadyManager())
        return false;
    auto cpu = static_cast<mlt_filter>(mlt_properties_get_data(MLT_FILTER_PROPERTIES(filter), kFallback, nullptr));
    if (cpu)
        mlt_filter_process(cpu, frame);
    return true;
}

mlt_frame ResizeProcess(mlt_filter filter, mlt_frame frame)
{
    if (ToCpuService(filter, frame))
        return frame;
    mlt_frame_push_service(frame, filter);
    mlt_frame_push_get_image(frame, ResizeGetImage);
    return frame;
}

mlt_frame ScaleProcess(mlt_filter filter, mlt_frame frame)
{
    if (ToCpuService(filter, frame))
        return frame;
    mlt_frame_push_service(frame, filter);
    mlt_frame_push_get_image(frame, ScaleGetImage);
    return frame;
}

mlt_filter NewNormaliser(mlt_profile profile, mlt_frame (*process)(mlt_filter, mlt_frame),
                         std::initializer_list<const char*> cpuServices)
{
    mlt_filter filter = VXGLVF_NewServiceFilter();
    if (!filter)
        return nullptr;
    for (const char* id : cpuServices) {
        if (mlt_filter cpu = mlt_factory_filter(profile, id, nullptr)) {
            mlt_properties_set_data(MLT_FILTER_PROPERTIES(filter), kFallback, cpu, 0,
                                    reinterpret_cast<mlt_destructor>(mlt_filter_close), nullptr);
            break;
        }
    }
    filter->process = process;
    return filter;
}

} // namespace

void* VXGLVF_Resize_Init(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    return NewNormaliser(profile, ResizeProcess, {"resize"});
}

void* VXGLVF_Scale_Init(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    // Before the GL side is ready pictures keep their size (the program fires
    // "VXGLVF_INIT" when its preview's thread or an export starts).
    return NewNormaliser(profile, ScaleProcess, {});
}
