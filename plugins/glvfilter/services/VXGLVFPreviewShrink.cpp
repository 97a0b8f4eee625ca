#include "VXGLVFPreviewShrink.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" {
#include <libswscale/swscale.h>
}

#include "VXGLVFChainData.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFImgData.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFYuvPass.h"

namespace preview_shrink {
namespace {

// One scaler per consumer thread, remade only when the sizes change.
class CScaler {
public:
    ~CScaler() { sws_freeContext(m_pContext); }
    SwsContext* Get(int sw, int sh, int dw, int dh)
    {
        // Shrinking: bicubic without exact rounding. The shrink runs on the
        // render thread before the chain, and Lanczos with exact rounding
        // took half as long again (about 3 against 2 ms for each 1080p clip)
        // for a picture no closer to the export's (both within a level or
        // two). Bilinear and area averages stray further from it at sharp
        // edges. Enlarging (an export's): Lanczos with exact rounding, as the
        // track overlay scales a clip without effects, so that a clip looks
        // the same with an effect and without.
        const int flags = dw > sw || dh > sh ? SWS_LANCZOS | SWS_ACCURATE_RND : SWS_BICUBIC;
        m_pContext = sws_getCachedContext(m_pContext, sw, sh, AV_PIX_FMT_YUV420P, dw, dh, AV_PIX_FMT_YUV420P, flags,
                                          nullptr, nullptr, nullptr);
        return m_pContext;
    }

private:
    SwsContext* m_pContext = nullptr;
};

// The three planes of a tightly packed 4:2:0 picture.
struct Planes {
    uint8_t* data[4] = {};
    int stride[4] = {};
    Planes(uint8_t* bytes, int width, int height) { VXGLVF_Yuv420Planes(bytes, width, height, data, stride); }
};

uint8_t* Scaled(const uint8_t* pixels, int width, int height, int toWidth, int toHeight)
{
    thread_local CScaler scaler;
    SwsContext* context = scaler.Get(width, height, toWidth, toHeight);
    const int bytes = VXGLVF_Yuv420Size(toWidth, toHeight);
    auto* out = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    if (!context || !out) {
        mlt_pool_release(out);
        return nullptr;
    }
    const Planes from(const_cast<uint8_t*>(pixels), width, height);
    const Planes to(out, toWidth, toHeight);
    if (sws_scale(context, from.data, from.stride, 0, height, to.data, to.stride) != toHeight) {
        mlt_pool_release(out);
        return nullptr;
    }
    return out;
}

} // namespace
} // namespace preview_shrink

bool VXGLVF_ShrinkKeptPicture(mlt_frame frame, int width, int height, bool enlarge)
{
    mlt_producer parent = VXGLVF_ClipParent(frame);
    if (!parent || width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0 || mlt_frame_get_alpha(frame))
        return false;
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    mlt_properties parentProps = MLT_PRODUCER_PROPERTIES(parent);
    const std::string key = VXGLVF_KeeperKey(parent);
    CVXGLVFClipLock clip(frame);
    const CVXGLVFImgData* record = VXGLVF_FindImgData(parentProps, frame);
    if (key.empty() || !record || record->GetFormat() != mlt_image_yuv420p)
        return false;
    const int w = record->GetWidth(), h = record->GetHeight();
    const bool larger = w >= width && h >= height;
    const bool enlarged = enlarge && w <= width && h <= height;
    if ((!larger && !enlarged) || (w == width && h == height) || w % 2 != 0 || h % 2 != 0)
        return false;
    int size = 0;
    const auto* pixels = static_cast<const uint8_t*>(mlt_properties_get_data(props, key.c_str(), &size));
    if (!pixels || (size > 0 && size < VXGLVF_Yuv420Size(w, h)))
        return false;
    uint8_t* scaled = preview_shrink::Scaled(pixels, w, h, width, height);
    CVXGLVFImgData* smaller = scaled ? VXGLVF_CreateImgData(nullptr, props, mlt_image_yuv420p, width, height) : nullptr;
    if (!smaller) {
        mlt_pool_release(scaled);
        return false;
    }
    // The kept bytes and the record go together: the old ones are freed.
    const int bytes = VXGLVF_Yuv420Size(width, height);
    mlt_properties_set_data(props, key.c_str(), scaled, bytes, mlt_pool_release, nullptr);
    VXGLVF_SetImgData(parentProps, frame, smaller);
    mlt_properties_set_int(props, "width", width);
    mlt_properties_set_int(props, "height", height);
    return true;
}
