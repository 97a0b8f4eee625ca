/*
 * Interleaves planar 4:2:0 pictures into packed 4:2:2 and swaps the result into an MLT frame.
 * Format, size, range and buffer length are checked before anything changes. The picture is then
 * packed into a pool buffer, which the frame takes over.
 */
#include "VXGLVFYuvRepack.h"

#include "VXGLVFYuvPass.h"

void VXGLVF_PackYuv420(const uint8_t* source, int width, int height, uint8_t* target)
{
    uint8_t* planes[3];
    int strides[3];
    VXGLVF_Yuv420Planes(const_cast<uint8_t*>(source), width, height, planes, strides);
    for (int y = 0; y < height; ++y) {
        const uint8_t* luma = planes[0] + size_t(y) * size_t(strides[0]);
        // Rows 0 and 1 both read chroma row 0; at height 5, row 4 reads chroma row 2, so chroma
        // needs three rows.
        const uint8_t* cb = planes[1] + size_t(y / 2) * size_t(strides[1]);
        const uint8_t* cr = planes[2] + size_t(y / 2) * size_t(strides[2]);
        uint8_t* out = target + size_t(y) * size_t(width) * 2;
        // Two pixels become four bytes: width 6 takes 3 passes and fills 12 bytes.
        for (int x = 0; x < width / 2; ++x) {
            out[4 * x] = luma[2 * x];
            out[4 * x + 1] = cb[x];
            out[4 * x + 2] = luma[2 * x + 1];
            out[4 * x + 3] = cr[x];
        }
    }
}

bool VXGLVF_RepackYuv420(mlt_frame frame, uint8_t** image, mlt_image_format* format)
{
    if (!frame || !image || !*image || !format || *format != mlt_image_yuv420p)
        return false;
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    const int width = mlt_properties_get_int(properties, "width");
    const int height = mlt_properties_get_int(properties, "height");
    if (width <= 0 || height <= 0 || width % 2 != 0)
        return false;
    // The framework's converter moves a picture between ranges on its way;
    // one already in the range the consumer asks for keeps its codes.
    const bool full = mlt_properties_get_int(properties, "full_range") != 0;
    if (full != VXGLVF_EncoderSpace(frame).fullRange)
        return false;
    // A picture shorter than its size says goes the framework's way.
    int size = 0;
    // The check applies only to the frame's own buffer with a recorded size; otherwise the picture
    // is taken as complete.
    if (mlt_properties_get_data(properties, "image", &size) == *image && size > 0 &&
        size < VXGLVF_Yuv420Size(width, height))
        return false;
    const int bytes = mlt_image_format_size(mlt_image_yuv422, width, height, nullptr);
    auto* packed = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    if (!packed)
        return false;
    VXGLVF_PackYuv420(*image, width, height, packed);
    // The frame owns the new buffer from here and may release the old picture, so packing must
    // come first.
    mlt_frame_set_image(frame, packed, bytes, mlt_pool_release);
    mlt_properties_set_int(properties, "format", mlt_image_yuv422);
    *image = packed;
    *format = mlt_image_yuv422;
    return true;
}
