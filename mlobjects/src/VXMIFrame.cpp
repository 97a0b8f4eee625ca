/*
 * Wraps a core frame to fetch its picture and to make copies that own their buffers. GetImageData
 * has the core render the picture and reports it only when that worked and the effects were drawn.
 * Clone first carries over the plain values, then copies sound, picture and alpha through the
 * local helpers, each of which clears its buffer on the copy when it is unwanted or cannot be
 * copied.
 */
#include "VXMIFrame.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <initializer_list>

#include "VXLog.h"

namespace {
// Copies the data property name of source into a pool block on target;
// fallbackSize is used when the property was stored without a size. Answers
// whether there was anything to copy.
bool CopyBuffer(mlt_properties source, mlt_properties target, const char* name, int fallbackSize)
{
    int size = 0;
    void* data = mlt_properties_get_data(source, name, &size);
    if (!data)
        return false;
    if (size <= 0)
        size = fallbackSize;
    if (size <= 0)
        return false;
    void* copy = mlt_pool_alloc(size);
    if (!copy)
        return false;
    memcpy(copy, data, size);
    // The target now owns the block and gives it back to the pool when the property is replaced or
    // the frame is freed.
    mlt_properties_set_data(target, name, copy, size, mlt_pool_release, nullptr);
    return true;
}

// Shares the pointer without a destructor: the target does not free it, so the object must outlive
// its use through the copy.
void CopyPointer(mlt_properties source, mlt_properties target, const char* name)
{
    mlt_properties_set_data(target, name, mlt_properties_get_data(source, name, nullptr), 0, nullptr, nullptr);
}

// The facts were inherited from the source, so unless they are zeroed the copy would describe a
// buffer it does not have.
void ClearBuffer(mlt_properties target, const char* name, std::initializer_list<const char*> facts)
{
    mlt_properties_set_data(target, name, nullptr, 0, nullptr, nullptr);
    for (const char* fact : facts)
        mlt_properties_set_int(target, fact, 0);
}

void CopyAudio(mlt_properties source, mlt_properties target, bool wanted)
{
    // For 1920 samples of 16-bit stereo this is 1920 * 2 * 2 = 7680 bytes.
    const int fallback = mlt_audio_format_size(
        static_cast<mlt_audio_format>(mlt_properties_get_int(source, "audio_format")),
        mlt_properties_get_int(source, "audio_samples"), mlt_properties_get_int(source, "audio_channels"));
    if (!wanted || !CopyBuffer(source, target, "audio", fallback))
        ClearBuffer(target, "audio", {"audio_format", "audio_channels", "audio_frequency", "audio_samples"});
}

void CopyImage(mlt_properties source, mlt_properties target, bool wanted)
{
    if (wanted && mlt_properties_get_data(source, "image", nullptr)) {
        // The colour converter the source's picture still needs.
        if (auto converter = static_cast<mlt_filter>(mlt_properties_get_data(source, "CCONVERT", nullptr))) {
            // The target closes the converter through the destructor given below, so it needs a
            // reference of its own beside the source's.
            mlt_properties_inc_ref(MLT_FILTER_PROPERTIES(converter));
            mlt_properties_set_data(target, "CCONVERT", converter, 0,
                                    reinterpret_cast<mlt_destructor>(mlt_filter_close), nullptr);
        }
    }
    const int fallback = mlt_image_format_size(static_cast<mlt_image_format>(mlt_properties_get_int(source, "format")),
                                               mlt_properties_get_int(source, "width"),
                                               mlt_properties_get_int(source, "height"), nullptr);
    if (!wanted || !CopyBuffer(source, target, "image", fallback))
        ClearBuffer(target, "image", {"image_format", "width", "height"});
}

void CopyAlpha(mlt_properties source, mlt_properties target, bool wanted)
{
    // One byte per pixel: 1920 by 1080 gives 2073600. The product is 64-bit because 50000 by 50000
    // is 2500000000, past the int range; that becomes 0, and CopyBuffer then copies only if the
    // property has its own size.
    const int64_t area = int64_t{mlt_properties_get_int(source, "width")} * mlt_properties_get_int(source, "height");
    const int fallback = area > 0 && area <= std::numeric_limits<int>::max() ? static_cast<int>(area) : 0;
    if (!wanted || !CopyBuffer(source, target, "alpha", fallback))
        ClearBuffer(target, "alpha", {});
}
} // namespace

CVXMIFrame::CVXMIFrame(mlt_frame frame) : CVXMIProperty(frame, 1) {}

CVXMIFrame::~CVXMIFrame()
{
    if (m_hHandle)
        mlt_frame_close(static_cast<mlt_frame>(m_hHandle));
    m_hHandle = nullptr;
}

mlt_frame CVXMIFrame::GetFrameHandle() const
{
    return static_cast<mlt_frame>(m_hHandle);
}

int CVXMIFrame::GetPosition() const
{
    return GetFrameHandle() ? mlt_frame_get_position(GetFrameHandle()) : 0;
}

// Without a frame the answer is 709 with fullLuma 0.
int CVXMIFrame::GetColorSpaceValue(int& fullLuma) const
{
    fullLuma = 0;
    if (!GetFrameHandle())
        return 709;
    fullLuma = GetInt("force_full_luma") ? 1 : 0;
    return GetInt("colorspace");
}

// On entry data holds the wanted size, on return the picture. The pixels belong to the frame, so
// they must not be freed here or used after it is gone.
int CVXMIFrame::GetImageData(mlt_image_format format, SVX_IMGDATA& data, int setConvertSize)
{
    if (!GetFrameHandle())
        return 0;
    int width = data.width;
    int height = data.height;
    if (setConvertSize) {
        Set("convert_image_width", width);
        Set("convert_image_height", height);
    }
    // The wanted size is already in the locals; from here each failure leaves data empty, with no
    // stale pixel pointer.
    data = SVX_IMGDATA{};
    if (mlt_frame_get_image(GetFrameHandle(), &data.pixels, &format, &width, &height, 0) != 0) {
        data = SVX_IMGDATA{};
        return 0;
    }
    // Set by the GL effects (their VXGLVF_UNDRAWN): the transparent picture
    // is no drawing of the frame.
    if (GetInt("vx.effects_undrawn")) {
        VXI_LogOut(EVX_LOG_ERROR, "Frame %d: its effects could not be drawn", GetPosition());
        data = SVX_IMGDATA{};
        return 0;
    }
    data.rgbOrder = GetInt("rgb_corder") ? 1 : 0;
    // The size of the picture handed back: the frame's "width" and "height"
    // may name another (the profile's), and a copy by them reads past it.
    data.width = width;
    data.height = height;
    return 1;
}

// The caller owns the returned wrapper and deletes it; null means no source or no new frame.
CVXMIFrame* CVXMIFrame::Clone(int audio, int image, int alpha) const
{
    mlt_frame source = GetFrameHandle();
    if (!source)
        return nullptr;
    mlt_frame copy = mlt_frame_init(nullptr);
    if (!copy)
        return nullptr;
    mlt_properties from = MLT_FRAME_PROPERTIES(source);
    mlt_properties to = MLT_FRAME_PROPERTIES(copy);
    // Brings over values that have a text form, not raw pointers, hence the separate copies below.
    // It has to come before the buffer helpers, or it would restore the facts they zero.
    mlt_properties_inherit(to, from);
    CopyPointer(from, to, "_producer");
    CopyPointer(from, to, "movit.convert");
    // The conversion callbacks, so the copy converts its buffers as the
    // source would.
    copy->convert_image = source->convert_image;
    copy->convert_audio = source->convert_audio;

    CopyAudio(from, to, audio != 0);
    CopyImage(from, to, image != 0);
    CopyAlpha(from, to, alpha != 0);

    auto* wrapper = new CVXMIFrame(copy);
    // Drops the reference from mlt_frame_init, which leaves the copy to the wrapper; the wrapper
    // must exist first, or this would free the frame.
    mlt_frame_close(copy);
    return wrapper;
}
