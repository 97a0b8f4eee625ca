// The region of a tractor ("rf_rect"): a letter-boxed export asks the
// timeline for pictures of the output size with the timeline's picture in a
// rectangle of it. Stock MLT's tractor knows nothing of that, so a filter on
// the tractor copies the rectangle onto each frame, asks the tracks for the
// rectangle's size in the GL chain format and lets the picture frame's region
// hook draw the chain into the rectangle. Pictures that are no chain handle
// (GL not ready, no GL service on the frame) are letter-boxed on the CPU.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "vxmlcore.h"

namespace {

constexpr const char* kRegion = "rf_rect";
constexpr const char* kRegionHook = "_vxmlcore.region_hook";
constexpr const char* kTractor = "_vxmlcore.tractor";
constexpr const char* kFilterMark = "_vxmlcore.region_filter";

struct Rect {
    int32_t left, top, right, bottom;
};

void CopyRegion(mlt_properties to, const Rect& rect)
{
    auto* copy = static_cast<Rect*>(std::malloc(sizeof(Rect)));
    if (!copy)
        return;
    *copy = rect;
    mlt_properties_set_data(to, kRegion, copy, sizeof(Rect), std::free, nullptr);
}

// Converts a CPU picture of width x height with the picture frame's own hook
// (the tractor's frame has no converter of its own). 0 on success.
int ConvertOnFrame(mlt_frame frame, uint8_t** image, mlt_image_format* format, mlt_image_format wanted, int width,
                   int height)
{
    if (*format == wanted)
        return 0;
    if (!frame->convert_image)
        return 1;
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    mlt_properties_set_int(props, "width", width);
    mlt_properties_set_int(props, "height", height);
    return frame->convert_image(frame, image, format, wanted);
}

// The CPU picture (width x height) into the rectangle of a transparent RGBA
// output, then into the format wanted. 0 on success; the picture is the
// output frame's.
int Letterbox(mlt_frame output, mlt_frame picture, uint8_t** image, mlt_image_format* format, int width, int height,
              const Rect& rect, int outWidth, int outHeight, mlt_image_format wanted)
{
    if (*format == mlt_image_movit || *format == mlt_image_opengl_texture)
        return 1; // a handle: no bytes to copy
    if (ConvertOnFrame(picture, image, format, mlt_image_rgba, width, height) != 0 || !*image)
        return 1;
    const int bytes = outWidth * outHeight * 4;
    auto* canvas = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    if (!canvas)
        return 1;
    std::memset(canvas, 0, static_cast<size_t>(bytes));
    const int rows = std::min(height, rect.bottom - rect.top);
    const int columns = std::min(width, rect.right - rect.left);
    for (int y = 0; y < rows; ++y)
        std::memcpy(canvas + ((rect.top + y) * outWidth + rect.left) * 4, *image + y * width * 4,
                    static_cast<size_t>(columns) * 4);
    mlt_frame_set_image(output, canvas, bytes, mlt_pool_release);
    *image = canvas;
    *format = mlt_image_rgba;
    if (wanted == mlt_image_rgba)
        return 0;
    // Convert on the picture frame, then keep the result on the output frame.
    const int result = ConvertOnFrame(picture, image, format, wanted, outWidth, outHeight);
    if (result == 0)
        mlt_frame_set_image(output, *image, 0, nullptr);
    return result;
}

// The tracks' mask (width x height, as the tractor took it from their frame)
// moved into the rectangle of an output-sized mask, nothing outside it. A
// mask of another size is dropped: a picture of the output's size with a
// smaller mask has every reader of the mask read past its end. Read as
// stored: MLT hides a mask while the frame says RGBA, not once it is
// converted.
void PlaceAlpha(mlt_frame frame, int width, int height, const Rect& rect, int outWidth, int outHeight)
{
    int size = 0;
    const auto* alpha =
        static_cast<const uint8_t*>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "alpha", &size));
    if (!alpha)
        return;
    const int bytes = outWidth * outHeight;
    auto* mask = size == width * height ? static_cast<uint8_t*>(mlt_pool_alloc(bytes)) : nullptr;
    if (!mask) {
        mlt_frame_set_alpha(frame, nullptr, 0, nullptr);
        return;
    }
    std::memset(mask, 0, static_cast<size_t>(bytes));
    const int rows = std::min(height, rect.bottom - rect.top);
    const int columns = std::min(width, rect.right - rect.left);
    for (int y = 0; y < rows; ++y)
        std::memcpy(mask + (rect.top + y) * outWidth + rect.left, alpha + y * width, static_cast<size_t>(columns));
    mlt_frame_set_alpha(frame, mask, bytes, mlt_pool_release);
}

// The tractor's frame only borrows the tracks' mask from the picture frame,
// whose conversions below may replace it (and free it): the frame keeps a
// copy of its own, or none when its size is not known.
void KeepTracksAlpha(mlt_frame frame)
{
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    int size = 0;
    const void* alpha = mlt_properties_get_data(props, "alpha", &size);
    if (!alpha)
        return;
    auto* copy = size > 0 ? static_cast<uint8_t*>(mlt_pool_alloc(size)) : nullptr;
    if (copy)
        std::memcpy(copy, alpha, static_cast<size_t>(size));
    mlt_frame_set_alpha(frame, copy, copy ? size : 0, copy ? mlt_pool_release : nullptr);
}

int RegionImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    auto picture = static_cast<mlt_frame>(mlt_frame_pop_service(frame));
    const auto* region = static_cast<const Rect*>(mlt_properties_get_data(props, kRegion, nullptr));
    const mlt_image_format wanted = *format;
    const int outWidth = *width;
    const int outHeight = *height;
    const bool usable = picture && region && region->left >= 0 && region->top >= 0 &&
                        region->right > region->left && region->bottom > region->top &&
                        region->right <= outWidth && region->bottom <= outHeight && wanted != mlt_image_none &&
                        wanted != mlt_image_movit && wanted != mlt_image_opengl_texture;
    if (!usable)
        return mlt_frame_get_image(frame, image, format, width, height, writable);

    const Rect rect = *region;
    mlt_properties pictureProps = MLT_FRAME_PROPERTIES(picture);
    CopyRegion(pictureProps, rect);
    mlt_properties_set_int(pictureProps, "out_width", outWidth);
    mlt_properties_set_int(pictureProps, "out_height", outHeight);

    // The tracks at the rectangle's size, still in the chain when GL runs.
    // Without a region hook nothing on the picture frame turns a chain
    // handle into pixels, and a CPU service below may pad a handle as if it
    // were bytes: the tracks are then asked for plain RGBA.
    int w = rect.right - rect.left;
    int h = rect.bottom - rect.top;
    vxmlcore_region_convert hook = vxmlcore_frame_region_hook(picture);
    mlt_image_format current = hook ? mlt_image_movit : mlt_image_rgba;
    int error = mlt_frame_get_image(frame, image, &current, &w, &h, writable);
    if (error || !*image)
        return error ? error : 1;
    KeepTracksAlpha(frame);
    if (current == mlt_image_movit) {
        if (!hook)
            return 1;
        error = hook(picture, image, &current, wanted);
        if (error)
            return error;
    }
    if (current == wanted && mlt_properties_get_int(pictureProps, "width") == outWidth &&
        mlt_properties_get_int(pictureProps, "height") == outHeight) {
        // Drawn into the rectangle: the picture frame keeps the bytes.
        mlt_frame_set_image(frame, *image, 0, nullptr);
    } else if ((error = Letterbox(frame, picture, image, &current, w, h, rect, outWidth, outHeight, wanted)) != 0) {
        return error;
    }
    PlaceAlpha(frame, w, h, rect, outWidth, outHeight);
    *format = current;
    *width = outWidth;
    *height = outHeight;
    mlt_properties_set_int(props, "format", current);
    return 0;
}

mlt_frame RegionProcess(mlt_filter filter, mlt_frame frame)
{
    auto tractor = static_cast<mlt_properties>(mlt_properties_get_data(MLT_FILTER_PROPERTIES(filter), kTractor, nullptr));
    const auto* region = tractor ? static_cast<const Rect*>(mlt_properties_get_data(tractor, kRegion, nullptr)) : nullptr;
    // The tractor pushed its top picture frame first: the front of the stack.
    auto picture = static_cast<mlt_frame>(mlt_deque_peek_front(MLT_FRAME_IMAGE_STACK(frame)));
    if (!region || !picture || mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "test_image"))
        return frame;
    CopyRegion(MLT_FRAME_PROPERTIES(frame), *region);
    mlt_frame_push_service(frame, picture);
    mlt_frame_push_get_image(frame, RegionImage);
    return frame;
}

} // namespace

extern "C" void vxmlcore_frame_set_region_hook(mlt_frame frame, vxmlcore_region_convert hook)
{
    if (frame)
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), kRegionHook, reinterpret_cast<void*>(hook), 0, nullptr,
                                nullptr);
}

extern "C" vxmlcore_region_convert vxmlcore_frame_region_hook(mlt_frame frame)
{
    return frame ? reinterpret_cast<vxmlcore_region_convert>(
                       mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), kRegionHook, nullptr))
                 : nullptr;
}

extern "C" int vxmlcore_tractor_use_region(mlt_tractor tractor)
{
    if (!tractor)
        return 1;
    mlt_properties props = MLT_TRACTOR_PROPERTIES(tractor);
    if (mlt_properties_get_int(props, kFilterMark))
        return 0;
    mlt_filter filter = mlt_filter_new();
    if (!filter)
        return 1;
    // The tractor owns the filter: a plain pointer back to it.
    mlt_properties_set_data(MLT_FILTER_PROPERTIES(filter), kTractor, props, 0, nullptr, nullptr);
    filter->process = RegionProcess;
    const int error = mlt_service_attach(MLT_TRACTOR_SERVICE(tractor), filter);
    mlt_filter_close(filter);
    if (error == 0)
        mlt_properties_set_int(props, kFilterMark, 1);
    return error;
}
