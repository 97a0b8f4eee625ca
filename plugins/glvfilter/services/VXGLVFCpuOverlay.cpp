#include "VXGLVFCpuOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "VXGLVFChainData.h"
#include "VXGLVFEffect.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFImgData.h"
#include "VXGLVFResizeEffect.h"
#include "VXGLVFScaleEffect.h"
#include "VXGLVFServiceGlue.h"
#include "VXSysFunc.h"
#include "VXGLVFYuvPass.h"

namespace {

// The normalisers pending over a frame's own picture, outermost first.
struct Normalisers {
    const CVXGLVFResizeEffect* resize = nullptr;
    const CVXGLVFScaleEffect* scale = nullptr;
    bool bare = false; // the walk ended at the frame's own picture
};

// Follows handle down through at most a placement over a resample (each
// with one input) to the frame's own picture; bare stays false when
// anything else is pending.
Normalisers Walk(mlt_frame frame, const uint8_t* handle)
{
    Normalisers found;
    const void* h = handle;
    for (int step = 0; step < 3; ++step) {
        if (h == VXGLVF_FRAME_IMAGE) {
            found.bare = true;
            return found;
        }
        if (!VXGLVF_IsPendingHandle(frame, h) || !VXGLVF_AttachedFilter(frame, h))
            return found;
        auto service = static_cast<mlt_properties>(const_cast<void*>(h));
        CVXGLVFEffect* effect = VXGLVF_PeekEffect(service, frame);
        const STVXGLVF_EF_SOURCE* sources = VXGLVF_PeekEffectSources(service, frame);
        if (!effect || !sources || sources->nCount != 0)
            return found;
        if (effect->GetTypeId() == CVXGLVFResizeEffect::kTypeId && !found.resize && !found.scale)
            found.resize = static_cast<const CVXGLVFResizeEffect*>(effect);
        else if (effect->GetTypeId() == CVXGLVFScaleEffect::kTypeId && !found.scale &&
                 static_cast<const CVXGLVFScaleEffect*>(effect)->IsPlainResample())
            found.scale = static_cast<const CVXGLVFScaleEffect*>(effect);
        else
            return found;
        h = sources->hFirst;
    }
    return found;
}

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// Where the frame's own picture (record) lands in a width x height output
// through its normalisers; false when it does not land inside.
bool Placement(const Normalisers& n, const CVXGLVFImgData& record, int width, int height, Rect& rect)
{
    rect.width = n.scale ? static_cast<int>(n.scale->GetOutputWidth()) : record.GetWidth();
    rect.height = n.scale ? static_cast<int>(n.scale->GetOutputHeight()) : record.GetHeight();
    if (n.resize) {
        STVXGLVF_SIZE real{}, shown{};
        n.resize->GetOutputSize(real, shown);
        if (static_cast<int>(real.width) != width || static_cast<int>(real.height) != height ||
            !n.resize->HasClearBorder())
            return false;
        if (!n.resize->IsDisabled()) {
            rect.left = static_cast<int>(n.resize->GetLeft());
            rect.top = static_cast<int>(n.resize->GetTop());
            if (float(rect.left) != n.resize->GetLeft() || float(rect.top) != n.resize->GetTop())
                return false;
        }
    }
    return rect.width > 0 && rect.height > 0 && rect.left >= 0 && rect.top >= 0 &&
           rect.left + rect.width <= width && rect.top + rect.height <= height;
}

bool Fills(const Rect& rect, int width, int height)
{
    return rect.left == 0 && rect.top == 0 && rect.width == width && rect.height == height;
}

// A picture format libswscale reads and writes (AV_PIX_FMT_NONE otherwise).
AVPixelFormat PixelFormat(mlt_image_format format, bool blueFirst)
{
    switch (format) {
    case mlt_image_rgb: return blueFirst ? AV_PIX_FMT_BGR24 : AV_PIX_FMT_RGB24;
    case mlt_image_rgba: return blueFirst ? AV_PIX_FMT_BGRA : AV_PIX_FMT_RGBA;
    case mlt_image_yuv422: return AV_PIX_FMT_YUYV422;
    case mlt_image_yuv420p: return AV_PIX_FMT_YUV420P;
    case mlt_image_yuv422p16: return AV_PIX_FMT_YUV422P16LE;
    default: return AV_PIX_FMT_NONE;
    }
}

// The planes of a picture as FFmpeg and the framework's converter lay them
// out (its own helper puts the third plane of 4:2:0 at the wrong place); an
// odd size rounds chroma up.
void Planes(mlt_image_format format, int width, int height, uint8_t* data, uint8_t* planes[4], int strides[4])
{
    const size_t luma = size_t(width) * size_t(height);
    switch (format) {
    case mlt_image_yuv420p:
        VXGLVF_Yuv420Planes(data, width, height, planes, strides);
        return;
    case mlt_image_yuv422p16:
        planes[0] = data, planes[1] = data + luma * 2, planes[2] = planes[1] + luma;
        strides[0] = width * 2, strides[1] = strides[2] = width;
        return;
    default:
        planes[0] = data;
        strides[0] = format == mlt_image_yuv422 ? (width + 1) / 2 * 4 : width * (format == mlt_image_rgb ? 3 : 4);
        return;
    }
}

bool IsYuv(mlt_image_format format)
{
    return format == mlt_image_yuv422 || format == mlt_image_yuv420p || format == mlt_image_yuv422p16;
}

// Subsampled chroma must start and end on whole samples: the output's
// rectangle in its format, and the source's size in its own.
bool ChromaAligned(mlt_image_format format, const Rect& r)
{
    const bool horizontal = format == mlt_image_yuv422 || format == mlt_image_yuv420p || format == mlt_image_yuv422p16;
    const bool vertical = format == mlt_image_yuv420p;
    return (!horizontal || (r.left % 2 == 0 && r.width % 2 == 0)) && (!vertical || (r.top % 2 == 0 && r.height % 2 == 0));
}

// The colour of a uniform opaque colour producer's frame whose picture (with
// its normalisers) covers the output; false for anything else.
bool UniformBase(mlt_frame a, const uint8_t* imageA, int width, int height, mlt_color& colour)
{
    // Its opacity is its colour's (the producer also gives an alpha mask).
    mlt_producer parent = VXGLVF_ClipParent(a);
    if (!parent)
        return false;
    mlt_properties props = MLT_PRODUCER_PROPERTIES(parent);
    const char* service = mlt_properties_get(props, "mlt_service");
    if (!service || (std::strcmp(service, "color") != 0 && std::strcmp(service, "colour") != 0))
        return false;
    const Normalisers n = Walk(a, imageA);
    const CVXGLVFImgData* record = n.bare ? VXGLVF_FindImgData(props, a) : nullptr;
    Rect rect;
    if (!record || !Placement(n, *record, width, height, rect) || !Fills(rect, width, height))
        return false;
    colour = mlt_properties_get_color(props, "resource");
    return colour.a == 255;
}

// libswscale's coefficient table for an MLT colour space number.
int SwsColourSpace(int colorspace)
{
    switch (colorspace) {
    case 601:
    case 470: return SWS_CS_ITU601;
    case 240: return SWS_CS_SMPTE240M;
    case 2020: return SWS_CS_BT2020;
    default: return SWS_CS_ITU709;
    }
}

// Y'CbCr of an RGB colour in the given colour space and range.
void ToYCbCr(const mlt_color& c, int colorspace, bool fullRange, uint8_t yuv[3])
{
    double kr = 0.2126, kb = 0.0722;
    switch (SwsColourSpace(colorspace)) {
    case SWS_CS_ITU601: kr = 0.299, kb = 0.114; break;
    case SWS_CS_SMPTE240M: kr = 0.212, kb = 0.087; break;
    case SWS_CS_BT2020: kr = 0.2627, kb = 0.0593; break;
    default: break;
    }
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double y = kr * r + (1.0 - kr - kb) * g + kb * b;
    const double cb = (b - y) / (2.0 * (1.0 - kb)), cr = (r - y) / (2.0 * (1.0 - kr));
    auto put = [](double v) { return static_cast<uint8_t>(std::clamp(std::lrint(v), 0L, 255L)); };
    yuv[0] = put(fullRange ? y * 255.0 : 16.0 + y * 219.0);
    yuv[1] = put(128.0 + cb * (fullRange ? 255.0 : 224.0));
    yuv[2] = put(128.0 + cr * (fullRange ? 255.0 : 224.0));
}

// Fills a width x height picture of format (rgb, rgba, yuv422, yuv420p)
// with one colour.
void Clear(mlt_image_format format, int width, int height, uint8_t* planes[4], const int strides[4],
           const mlt_color& c, int colorspace, bool fullRange)
{
    uint8_t yuv[3];
    ToYCbCr(c, colorspace, fullRange, yuv);
    switch (format) {
    case mlt_image_yuv420p:
        for (int p = 0; p < 3; ++p) {
            const int rows = p == 0 ? height : (height + 1) / 2;
            for (int y = 0; y < rows; ++y)
                std::memset(planes[p] + static_cast<size_t>(y) * strides[p], yuv[p], static_cast<size_t>(strides[p]));
        }
        return;
    default: break;
    }
    const uint8_t rgba[4] = {c.r, c.g, c.b, 255};
    const uint8_t yuyv[4] = {yuv[0], yuv[1], yuv[0], yuv[2]};
    const int step = format == mlt_image_rgb ? 3 : format == mlt_image_yuv422 ? 2 : 4;
    const uint8_t* unit = format == mlt_image_yuv422 ? yuyv : rgba;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = planes[0] + static_cast<size_t>(y) * strides[0];
        for (int x = 0; x < width; ++x)
            std::memcpy(row + static_cast<size_t>(x) * step, unit + (format == mlt_image_yuv422 ? (x % 2) * 2 : 0),
                        static_cast<size_t>(step));
    }
}

// libswscale's flags for a conversion. Lanczos, as the chain resamples: a
// softer scaler would make a clip's picture change sharpness when an effect
// moves it into the chain. Full chroma interpolation where RGB is read or
// written: without it libswscale 6.7's Y'CbCr to RGB output puts greys up
// to two levels dark under accurate rounding (Y 156 as 161, not 163) and
// green a level or two off the other channels without; with it every studio
// level lands within one of the exact conversion. Between Y'CbCr pictures it
// only costs (a 720p to 1080p scale 3-5 times as long); at one size
// "point" takes libswscale's plane copy, which repeats each 4:2:0 chroma
// row for 4:2:2 (the encoder's 4:2:0 averages them back unchanged), where
// any other scaler filters chroma, 10-40 times as long.
int ScaleFlags(AVPixelFormat from, AVPixelFormat to, bool sameSize)
{
    const auto rgb = [](AVPixelFormat f) {
        return f == AV_PIX_FMT_RGB24 || f == AV_PIX_FMT_BGR24 || f == AV_PIX_FMT_RGBA || f == AV_PIX_FMT_BGRA;
    };
    if (rgb(from) || rgb(to))
        return SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;
    return sameSize ? SWS_POINT : SWS_LANCZOS | SWS_ACCURATE_RND;
}

// libswscale 6.7's Y'CbCr writers fill whole blocks of pixels: its packed
// 4:2:2 output writes up to 14 pixels past a row whose width is no multiple
// of 16 (of 8 when scaling), over the bar beside a pillarboxed picture, or
// past the picture's end on its last row (its RGB output stays inside).
// Such a rectangle is scaled into rows padded to kScratchAlign pixels and
// copied into place.
constexpr int kScratchAlign = 64;

bool WritesPastRows(mlt_image_format format, int width) { return IsYuv(format) && width % kScratchAlign != 0; }

// The rows of each plane of a picture (4:2:0 chroma has half).
int PlaneRows(mlt_image_format format, int plane, int height)
{
    return format == mlt_image_yuv420p && plane > 0 ? (height + 1) / 2 : height;
}

// One scaler per consumer thread, remade only when the conversion changes.
// A scale between sizes runs in slices on threads of its own: a 720p clip
// Lanczos-scaled into a 1080p export takes about 15-20 ms a frame on one
// core, on the thread that renders the export's frames one after another.
// The slices give the same bytes as one pass (each reads the whole source).
class CScaler {
public:
    CScaler() = default;
    CScaler(const CScaler&) = delete;
    CScaler& operator=(const CScaler&) = delete;
    ~CScaler() { sws_freeContext(m_pContext); }
    // flags 0: ScaleFlags' for the conversion.
    SwsContext* Get(int sw, int sh, AVPixelFormat from, int dw, int dh, AVPixelFormat to, int flags = 0)
    {
        const Key key{sw, sh, from, dw, dh, to, flags};
        if (m_pContext && key == m_key)
            return m_pContext;
        sws_freeContext(m_pContext);
        m_pContext = Make(key);
        m_key = key;
        return m_pContext;
    }
    // Scales the sourceHeight rows of source into target through the
    // context Get gave (its colour details set).
    void Scale(uint8_t* const source[4], const int sourceStrides[4], uint8_t* const target[4], const int strides[4])
    {
        if (m_key.SameSize() || !ScaleInSlices(source, sourceStrides, target, strides))
            sws_scale(m_pContext, source, sourceStrides, 0, m_key.sh, target, strides);
    }

private:
    struct Key {
        int sw = 0, sh = 0;
        AVPixelFormat from = AV_PIX_FMT_NONE;
        int dw = 0, dh = 0;
        AVPixelFormat to = AV_PIX_FMT_NONE;
        int flags = 0;
        bool SameSize() const { return sw == dw && sh == dh; }
        bool operator==(const Key&) const = default;
    };
    // Slice threads for a scale between sizes, as many as the process may
    // run on (more only take turns on the same cores); a plane copy at one
    // size gains nothing from them. Read once: the query reads the system's
    // CPU list.
    static int Threads(const Key& k)
    {
        static const int threads = std::clamp(VXI_GetMaxThreadsPerProcess(), 1, 8);
        return k.SameSize() ? 1 : threads;
    }
    static SwsContext* Make(const Key& k)
    {
        const int flags = k.flags ? k.flags : ScaleFlags(k.from, k.to, k.SameSize());
        SwsContext* context = sws_alloc_context();
        if (!context)
            return nullptr;
        const std::pair<const char*, int64_t> options[] = {{"srcw", k.sw},
                                                           {"srch", k.sh},
                                                           {"src_format", k.from},
                                                           {"dstw", k.dw},
                                                           {"dsth", k.dh},
                                                           {"dst_format", k.to},
                                                           {"sws_flags", flags},
                                                           {"threads", Threads(k)}};
        bool set = true;
        for (const auto& [name, value] : options)
            set = set && av_opt_set_int(context, name, value, 0) >= 0;
        if (!set || sws_init_context(context, nullptr, nullptr) < 0) {
            sws_freeContext(context);
            return nullptr;
        }
        return context;
    }
    // libswscale threads only its frame interface: the planes go in as
    // frames whose buffers the caller keeps (no copy, nothing freed).
    bool ScaleInSlices(uint8_t* const source[4], const int sourceStrides[4], uint8_t* const target[4],
                       const int strides[4])
    {
        const auto keep = [](void*, uint8_t*) {};
        struct FrameOwner {
            AVFrame* frame = av_frame_alloc();
            ~FrameOwner() { av_frame_free(&frame); }
        } in, out;
        if (!in.frame || !out.frame)
            return false;
        const auto wrap = [&keep](AVFrame* frame, uint8_t* const planes[4], const int lineSizes[4], int width,
                                  int height, AVPixelFormat format) {
            frame->width = width;
            frame->height = height;
            frame->format = format;
            for (int p = 0; p < 4; ++p) {
                frame->data[p] = planes[p];
                frame->linesize[p] = planes[p] ? lineSizes[p] : 0;
            }
            frame->buf[0] = av_buffer_create(planes[0], 1, keep, nullptr, 0);
            return frame->buf[0] != nullptr;
        };
        if (!wrap(in.frame, source, sourceStrides, m_key.sw, m_key.sh, m_key.from) ||
            !wrap(out.frame, target, strides, m_key.dw, m_key.dh, m_key.to))
            return false;
        return sws_scale_frame(m_pContext, out.frame, in.frame) >= 0 && out.frame->data[0] == target[0];
    }

    SwsContext* m_pContext = nullptr;
    Key m_key;
};

// A preview's RGB picture of an 8-bit Y'CbCr clip. libswscale's one step
// with full chroma interpolation reads chroma at the source's size: a 1080p
// clip into the 576 x 324 preview took 8.5 ms of the render thread, and
// even a picture of the preview's size 3.9 ms for its Lanczos chroma. A
// preview scales in Y'CbCr first, to 4:4:4 at the size shown, and converts
// that pixel for pixel (4 ms; within 6 levels of the one step at sharp
// chroma edges, 0.03 on average); at one size it interpolates chroma
// bilinearly, as the chain's input samples it (1.6 ms; greys exact). An
// export keeps the one step, the picture its encoder has always had.
enum class PreviewRoute { kNone, kVia444, kBilinearChroma };

PreviewRoute PreviewRouteOf(const STVXGLVF_CPU_OVERLAY& plan, mlt_image_format asked)
{
    const bool eightBitYuv = plan.sourceFormat == mlt_image_yuv420p || plan.sourceFormat == mlt_image_yuv422;
    if (!eightBitYuv || IsYuv(asked) || VXGLVF_ExportState() != 0)
        return PreviewRoute::kNone;
    if (plan.width == plan.sourceWidth && plan.height == plan.sourceHeight)
        return PreviewRoute::kBilinearChroma;
    return plan.width <= plan.sourceWidth && plan.height <= plan.sourceHeight ? PreviewRoute::kVia444
                                                                             : PreviewRoute::kNone;
}

constexpr int kBilinearChromaFlags = SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;

// "VXGLVF_GL_SCALE" 1 keeps every clip in the chain, so that both ways can
// be compared.
bool GlScaleAsked()
{
    const char* gl = std::getenv("VXGLVF_GL_SCALE");
    return gl && std::strcmp(gl, "1") == 0;
}

} // namespace

// True when handle is one of the filters attached to the frame's clip (its
// producer or cut parent), found by address: nothing is read through a
// handle that is no service.
bool VXGLVF_AttachedFilter(mlt_frame frame, const void* handle)
{
    for (mlt_producer producer : {mlt_frame_get_original_producer(frame), VXGLVF_ClipParent(frame)}) {
        mlt_service service = producer ? MLT_PRODUCER_SERVICE(producer) : nullptr;
        for (int i = 0; service; ++i) {
            mlt_filter filter = mlt_service_filter(service, i);
            if (!filter)
                break;
            if (static_cast<const void*>(MLT_FILTER_SERVICE(filter)) == handle)
                return true;
        }
    }
    return false;
}

bool VXGLVF_OpaqueKeptPicture(mlt_frame b, const CVXGLVFImgData& record)
{
    if (mlt_frame_get_alpha(b))
        return false;
    switch (record.GetFormat()) {
    case mlt_image_rgb:
    case mlt_image_yuv422:
    case mlt_image_yuv420p:
    case mlt_image_yuv422p16: return true;
    case mlt_image_rgba: break;
    default: return false;
    }
    int size = 0;
    const auto* pixels = static_cast<const uint8_t*>(mlt_properties_get_data(
        MLT_FRAME_PROPERTIES(b), VXGLVF_KeeperKey(VXGLVF_ClipParent(b)).c_str(), &size));
    const size_t count = size_t(record.GetWidth()) * size_t(record.GetHeight());
    if (!pixels || (size > 0 && size_t(size) < count * 4))
        return false;
    for (size_t i = 0; i < count; ++i)
        if (pixels[i * 4 + 3] != 255)
            return false;
    return true;
}

bool VXGLVF_PlanCpuOverlay(mlt_frame a, const uint8_t* imageA, mlt_frame b, const uint8_t* imageB,
                           mlt_image_format asked, int width, int height, STVXGLVF_CPU_OVERLAY& plan)
{
    if (PixelFormat(asked, false) == AV_PIX_FMT_NONE || asked == mlt_image_yuv422p16 || width <= 0 || height <= 0)
        return false;
    if (GlScaleAsked())
        return false;
    const Normalisers n = Walk(b, imageB);
    mlt_producer parent = n.bare ? VXGLVF_ClipParent(b) : nullptr;
    if (!parent)
        return false;
    mlt_properties props = MLT_FRAME_PROPERTIES(b);
    const CVXGLVFImgData* record = VXGLVF_FindImgData(MLT_PRODUCER_PROPERTIES(parent), b);
    Rect rect;
    if (!record || !Placement(n, *record, width, height, rect) || !ChromaAligned(asked, rect) ||
        !VXGLVF_OpaqueKeptPicture(b, *record))
        return false;
    const auto format = static_cast<mlt_image_format>(record->GetFormat());
    const bool blueFirst =
        mlt_properties_get_int(props, "rgb_corder") != 0 || mlt_properties_get_int(props, VXGLVF_KEPT_BLUE_FIRST) != 0;
    if (PixelFormat(format, blueFirst) == AV_PIX_FMT_NONE ||
        !ChromaAligned(format, {0, 0, record->GetWidth(), record->GetHeight()}))
        return false;
    int size = 0;
    const auto* pixels = static_cast<const uint8_t*>(
        mlt_properties_get_data(props, VXGLVF_KeeperKey(parent).c_str(), &size));
    if (!pixels || (size > 0 && size < VXGLVF_ImageSize(format, record->GetWidth(), record->GetHeight())))
        return false;
    const bool clear = !Fills(rect, width, height);
    mlt_color base{0, 0, 0, 255};
    if (clear && !UniformBase(a, imageA, width, height, base))
        return false;
    plan.pixels = pixels;
    plan.sourceFormat = format;
    plan.sourceWidth = record->GetWidth();
    plan.sourceHeight = record->GetHeight();
    plan.blueFirst = blueFirst;
    plan.left = rect.left, plan.top = rect.top, plan.width = rect.width, plan.height = rect.height;
    plan.clear = clear;
    plan.base = base;
    return true;
}

int VXGLVF_RunCpuOverlay(mlt_frame a, mlt_frame b, const STVXGLVF_CPU_OVERLAY& plan, mlt_image_format asked,
                         int width, int height, uint8_t** image, mlt_image_format* format)
{
    thread_local CScaler scaler;
    thread_local CScaler converter; // a preview's 4:4:4 picture into RGB
    const AVPixelFormat from = PixelFormat(plan.sourceFormat, plan.blueFirst);
    const AVPixelFormat to = PixelFormat(asked, false);
    const PreviewRoute route = PreviewRouteOf(plan, asked);
    SwsContext* context = nullptr;
    SwsContext* conversion = nullptr;
    if (route == PreviewRoute::kVia444) {
        context = scaler.Get(plan.sourceWidth, plan.sourceHeight, from, plan.width, plan.height, AV_PIX_FMT_YUV444P);
        conversion = converter.Get(plan.width, plan.height, AV_PIX_FMT_YUV444P, plan.width, plan.height, to);
    } else {
        context = scaler.Get(plan.sourceWidth, plan.sourceHeight, from, plan.width, plan.height, to,
                             route == PreviewRoute::kBilinearChroma ? kBilinearChromaFlags : 0);
    }
    const int bytes = VXGLVF_ImageSize(asked, width, height);
    auto* out = context && (conversion || route != PreviewRoute::kVia444)
                    ? static_cast<uint8_t*>(mlt_pool_alloc(bytes))
                    : nullptr;
    if (!out)
        return 1;
    mlt_properties pa = MLT_FRAME_PROPERTIES(a), pb = MLT_FRAME_PROPERTIES(b);
    // The picture keeps b's colour space and range; an RGB picture put into
    // Y'CbCr takes the frame's space (the profile's) at limited range.
    const int colorspace = mlt_properties_get_int(pb, "colorspace") > 0 ? mlt_properties_get_int(pb, "colorspace")
                                                                        : mlt_properties_get_int(pa, "colorspace");
    const bool fullRange = IsYuv(plan.sourceFormat) && mlt_properties_get_int(pb, "full_range") != 0;
    const int* coefficients = sws_getCoefficients(SwsColourSpace(colorspace));
    if (conversion) {
        sws_setColorspaceDetails(context, coefficients, fullRange, coefficients, fullRange, 0, 1 << 16, 1 << 16);
        sws_setColorspaceDetails(conversion, coefficients, fullRange, coefficients, 1, 0, 1 << 16, 1 << 16);
    } else {
        sws_setColorspaceDetails(context, coefficients, IsYuv(plan.sourceFormat) ? fullRange : 1, coefficients,
                                 IsYuv(asked) ? fullRange : 1, 0, 1 << 16, 1 << 16);
    }

    uint8_t* planes[4] = {};
    int strides[4] = {};
    Planes(asked, width, height, out, planes, strides);
    if (plan.clear)
        Clear(asked, width, height, planes, strides, plan.base, colorspace, IsYuv(asked) && fullRange);
    const int step = asked == mlt_image_rgb ? 3 : asked == mlt_image_yuv422 ? 2 : 4;
    uint8_t* target[4] = {};
    if (asked == mlt_image_yuv420p) {
        target[0] = planes[0] + static_cast<size_t>(plan.top) * strides[0] + plan.left;
        for (int p = 1; p < 3; ++p)
            target[p] = planes[p] + static_cast<size_t>(plan.top / 2) * strides[p] + plan.left / 2;
    } else {
        target[0] = planes[0] + static_cast<size_t>(plan.top) * strides[0] + static_cast<size_t>(plan.left) * step;
    }
    uint8_t* source[4] = {};
    int sourceStrides[4] = {};
    Planes(plan.sourceFormat, plan.sourceWidth, plan.sourceHeight, const_cast<uint8_t*>(plan.pixels), source,
           sourceStrides);
    if (conversion) {
        // The 4:4:4 rows padded as a scratch picture's: libswscale's writers
        // may fill whole blocks past a row.
        const int padded = (plan.width + kScratchAlign - 1) / kScratchAlign * kScratchAlign;
        const size_t plane = size_t(padded) * size_t(plan.height);
        auto* yuv = static_cast<uint8_t*>(mlt_pool_alloc(int(plane * 3)));
        if (!yuv) {
            mlt_pool_release(out);
            return 1;
        }
        uint8_t* planes444[4] = {yuv, yuv + plane, yuv + plane * 2, nullptr};
        const int strides444[4] = {padded, padded, padded, 0};
        scaler.Scale(source, sourceStrides, planes444, strides444);
        converter.Scale(planes444, strides444, target, strides);
        mlt_pool_release(yuv);
    } else if (!WritesPastRows(asked, plan.width)) {
        scaler.Scale(source, sourceStrides, target, strides);
    } else {
        const int padded = (plan.width + kScratchAlign - 1) / kScratchAlign * kScratchAlign;
        const int scratchBytes = VXGLVF_ImageSize(asked, padded, plan.height);
        auto* scratch = static_cast<uint8_t*>(mlt_pool_alloc(scratchBytes));
        if (!scratch) {
            mlt_pool_release(out);
            return 1;
        }
        uint8_t* rows[4] = {};
        int rowStrides[4] = {};
        Planes(asked, padded, plan.height, scratch, rows, rowStrides);
        scaler.Scale(source, sourceStrides, rows, rowStrides);
        // A row's bytes are the strides of an unpadded picture of its width.
        uint8_t* unpadded[4] = {};
        int rowBytes[4] = {};
        Planes(asked, plan.width, plan.height, scratch, unpadded, rowBytes);
        for (int p = 0; p < 4 && rows[p]; ++p)
            for (int y = 0; y < PlaneRows(asked, p, plan.height); ++y)
                std::memcpy(target[p] + size_t(y) * size_t(strides[p]), rows[p] + size_t(y) * size_t(rowStrides[p]),
                            size_t(rowBytes[p]));
        mlt_pool_release(scratch);
    }

    mlt_frame_set_image(a, out, bytes, mlt_pool_release);
    mlt_properties_set_int(pa, "width", width);
    mlt_properties_set_int(pa, "height", height);
    mlt_properties_set_int(pa, "format", asked);
    for (const char* name : {"color_trc", "color_primaries", "progressive", "top_field_first"})
        if (mlt_properties_get(pb, name))
            mlt_properties_set(pa, name, mlt_properties_get(pb, name));
    mlt_properties_set_int(pa, "colorspace", colorspace);
    mlt_properties_set_int(pa, "full_range", fullRange ? 1 : 0);
    *image = out;
    *format = asked;
    return 0;
}

uint8_t* VXGLVF_ScaleChainInput(mlt_frame frame, uint8_t* handle, int width, int height)
{
    if (!frame || width <= 0 || height <= 0 || GlScaleAsked())
        return handle;
    const Normalisers n = Walk(frame, handle);
    mlt_producer parent = n.bare ? VXGLVF_ClipParent(frame) : nullptr;
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    const CVXGLVFImgData* record = parent ? VXGLVF_FindImgData(MLT_PRODUCER_PROPERTIES(parent), frame) : nullptr;
    Rect rect;
    if (!record || !Placement(n, *record, width, height, rect) || !Fills(rect, width, height) ||
        (record->GetWidth() == width && record->GetHeight() == height) || !VXGLVF_OpaqueKeptPicture(frame, *record))
        return handle;
    // Y'CbCr pictures only: an RGB record's input reads the frame's colour
    // order, which the chain's entry changed for the kept bytes.
    const auto format = static_cast<mlt_image_format>(record->GetFormat());
    const AVPixelFormat pixels = PixelFormat(format, false);
    const Rect whole{0, 0, width, height};
    if (!IsYuv(format) || format == mlt_image_yuv422p16 || pixels == AV_PIX_FMT_NONE || !ChromaAligned(format, whole) ||
        !ChromaAligned(format, {0, 0, record->GetWidth(), record->GetHeight()}))
        return handle;
    const std::string key = VXGLVF_KeeperKey(parent);
    int size = 0;
    auto* kept = static_cast<uint8_t*>(mlt_properties_get_data(props, key.c_str(), &size));
    if (!kept || (size > 0 && size < VXGLVF_ImageSize(format, record->GetWidth(), record->GetHeight())))
        return handle;

    thread_local CScaler scaler;
    SwsContext* context = scaler.Get(record->GetWidth(), record->GetHeight(), pixels, width, height, pixels);
    const int bytes = VXGLVF_ImageSize(format, width, height);
    auto* out = context ? static_cast<uint8_t*>(mlt_pool_alloc(bytes)) : nullptr;
    if (!out)
        return handle;
    // Between pictures of one colour space and range nothing but the size
    // changes.
    const int* coefficients = sws_getCoefficients(SwsColourSpace(mlt_properties_get_int(props, "colorspace")));
    const int full = mlt_properties_get_int(props, "full_range") != 0 ? 1 : 0;
    sws_setColorspaceDetails(context, coefficients, full, coefficients, full, 0, 1 << 16, 1 << 16);
    uint8_t* source[4] = {};
    int sourceStrides[4] = {};
    Planes(format, record->GetWidth(), record->GetHeight(), kept, source, sourceStrides);
    uint8_t* target[4] = {};
    int strides[4] = {};
    if (!WritesPastRows(format, width)) {
        Planes(format, width, height, out, target, strides);
        scaler.Scale(source, sourceStrides, target, strides);
    } else {
        const int padded = (width + kScratchAlign - 1) / kScratchAlign * kScratchAlign;
        auto* scratch = static_cast<uint8_t*>(mlt_pool_alloc(VXGLVF_ImageSize(format, padded, height)));
        if (!scratch) {
            mlt_pool_release(out);
            return handle;
        }
        uint8_t* rows[4] = {};
        int rowStrides[4] = {};
        Planes(format, padded, height, scratch, rows, rowStrides);
        scaler.Scale(source, sourceStrides, rows, rowStrides);
        Planes(format, width, height, out, target, strides);
        for (int p = 0; p < 4 && rows[p]; ++p)
            for (int y = 0; y < PlaneRows(format, p, height); ++y)
                std::memcpy(target[p] + size_t(y) * size_t(strides[p]), rows[p] + size_t(y) * size_t(rowStrides[p]),
                            size_t(strides[p]));
        mlt_pool_release(scratch);
    }
    CVXGLVFImgData* scaled = VXGLVF_CreateImgData(nullptr, props, format, width, height);
    if (!scaled) {
        mlt_pool_release(out);
        return handle;
    }
    // The scaled picture replaces the kept one, and its record the old one
    // (both freed by the replace); the normalisers' records stay untaken and
    // go with the frame.
    mlt_properties_set_data(props, key.c_str(), out, bytes, mlt_pool_release, nullptr);
    VXGLVF_SetImgData(MLT_PRODUCER_PROPERTIES(parent), frame, scaled);
    return reinterpret_cast<uint8_t*>(VXGLVF_FRAME_IMAGE);
}

bool VXGLVF_PreviewRgbCover(mlt_frame a, mlt_frame b, const uint8_t* imageB, mlt_image_format asked, int width,
                            int height, uint8_t** image, mlt_image_format* format)
{
    STVXGLVF_CPU_OVERLAY plan;
    if ((asked != mlt_image_rgb && asked != mlt_image_rgba) || VXGLVF_ExportState() != 0 ||
        !VXGLVF_PlanCpuOverlay(a, nullptr, b, imageB, asked, width, height, plan) || plan.clear ||
        PreviewRouteOf(plan, asked) == PreviewRoute::kNone)
        return false;
    return VXGLVF_RunCpuOverlay(a, b, plan, asked, width, height, image, format) == 0;
}
