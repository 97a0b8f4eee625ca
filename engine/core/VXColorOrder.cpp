#include "VXColorOrder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr const char* kMarker = "_vx_color_order";

void SwapRedBlue(uint8_t* pixels, size_t count, int step)
{
    for (size_t i = 0; i < count; ++i, pixels += step)
        std::swap(pixels[0], pixels[2]);
}

int GetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    // The GL chain reads blue-first bytes in their order itself: a picture
    // asked as a chain handle or a texture passes as it is.
    if (!mlt_properties_get_int(properties, "rgb_corder") || *format == mlt_image_movit ||
        *format == mlt_image_opengl_texture)
        return mlt_frame_get_image(frame, image, format, width, height, writable);
    // The picture in its own layout, a copy of our own to change.
    mlt_image_format own = *format == mlt_image_rgb ? mlt_image_rgb : mlt_image_rgba;
    int error = mlt_frame_get_image(frame, image, &own, width, height, 1);
    if (error || !*image)
        return error ? error : 1;
    // A picture that came through the chain is red-first already (the
    // frame says so no longer): it is not turned twice.
    if ((own == mlt_image_rgba || own == mlt_image_rgb) && mlt_properties_get_int(properties, "rgb_corder")) {
        const int step = own == mlt_image_rgba ? 4 : 3;
        size_t count = size_t(std::max(*width, 0)) * size_t(std::max(*height, 0));
        // The frame's picture may be smaller than its size and format say (a
        // producer's picture kept from a fetch of another size or layout):
        // only the pixels it holds are turned, never the bytes past it.
        int held = 0;
        if (mlt_properties_get_data(properties, "image", &held) == *image && held > 0)
            count = std::min(count, size_t(held) / size_t(step));
        SwapRedBlue(*image, count, step);
        mlt_properties_set_int(properties, "rgb_corder", 0);
    }
    // The framework converts it into the format asked for on the way out.
    *format = own;
    return 0;
}

mlt_frame Process(mlt_filter, mlt_frame frame)
{
    mlt_frame_push_get_image(frame, GetImage);
    return frame;
}

} // namespace

int VXI_AttachColorOrderFilter(mlt_producer producer)
{
    if (!producer)
        return 0;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    if (mlt_properties_get_int(properties, kMarker))
        return 1;
    mlt_filter filter = mlt_filter_new();
    if (!filter)
        return 0;
    filter->process = Process;
    // Like the loader's normalisers: no effect of the clip's, never saved.
    mlt_properties_set(MLT_FILTER_PROPERTIES(filter), "mlt_service", "VXCORE.ColorOrder");
    mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "_loader", 1);
    const int attached = mlt_producer_attach(producer, filter) == 0;
    mlt_filter_close(filter);
    if (attached)
        mlt_properties_set_int(properties, kMarker, 1);
    return attached ? 1 : 0;
}
