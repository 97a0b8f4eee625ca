// The background filter "VXDRENDER.BG" that the engine attaches to audio
// clips: the frame's picture becomes a dark canvas with the image pack's
// audio picture (number 388) centred on it. The canvas is drawn once per
// frame size; frames borrow it (counted), so a new size never frees what a
// queued frame shows.
#include <QPainter>

#include <memory>
#include <mutex>

#include "VXDRBackground.h"
#include "VXDRCommon.h"
#include "VXDRImage.h"
#include "VXDRServices.h"
#include "VXImage.h"
#include "VXImageFunc.h"

namespace {

constexpr int32_t kAudioPicture = 388;
// The canvas: opaque ARGB (255, 28, 28, 28).
constexpr uint32_t kCanvasArgb = 0xFF1C1C1C;
// The canvas grey again, without alpha, for ReLoad. Its three channels are equal, so it reads the
// same whether red or blue comes first.
constexpr uint32_t kCanvasColourRef = 0x001C1C1C;

void DeleteImage(void* image)
{
    delete static_cast<CVXImage*>(image);
}

void DeleteCanvas(void* canvas)
{
    delete static_cast<CVXDRWinImage*>(canvas);
}

// Answers 0 on success and 1 on failure, as the framework expects. It does not ask the frame for
// its earlier picture, so what lay beneath the filter is not rendered but replaced by the canvas.
int BackgroundGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                       int writable)
{
    auto filter = static_cast<mlt_filter>(mlt_frame_pop_service(frame));
    *format = mlt_image_rgba;
    if (!filter)
        return 1;
    mlt_properties properties = MLT_FILTER_PROPERTIES(filter);
    auto* picture = static_cast<CVXImage*>(mlt_properties_get_data(properties, "DREND.BG.IMG", nullptr));
    auto* canvas = static_cast<CVXDRWinImage*>(mlt_properties_get_data(properties, "DREND.BGImage", nullptr));
    if (!canvas)
        return 1;
    VXDRPixelsRef pixels;
    {
        // Held over the size test, the redraw and the taking of the reference, so that a call for
        // another size cannot swap the pixels in between. Once pixels holds its reference, the
        // copying or lending below can go on without the lock.
        std::lock_guard<std::recursive_mutex> guard(canvas->Lock());
        const ST_SIZE size = canvas->GetSize();
        if (size.width != *width || size.height != *height) {
            if (canvas->CreateBits(ST_SIZE{*width, *height}, nullptr)) {
                canvas->Clear(kCanvasArgb);
                const SVX_DR_BG_PLACE place = VXDR_PlaceBackground(picture ? picture->GetSize() : ST_SIZE{},
                                                                   ST_SIZE{*width, *height});
                // ReLoad brings the picture to the size it is shown at, so drawImage below needs
                // no scaling. When this fails the cleared canvas is still used.
                if (picture && place.size.width > 0 && picture->ReLoad(place.size, kCanvasColourRef)) {
                    void* handle = picture->GetBitmapHandle();
                    if (handle) {
                        QPainter painter(canvas->GetBitmap());
                        const auto* bitmap = static_cast<const QImage*>(handle);
                        painter.drawImage(QPoint(place.position.x, place.position.y), *bitmap);
                        painter.end();
                        picture->ReleaseBitmapHandle(&handle);
                    }
                }
            }
        }
        pixels = canvas->GetBits();
    }
    if (!pixels)
        return 1;
    *image = VXDR_GiveToFrame(frame, pixels, writable);
    if (!*image)
        return 1;
    *width = pixels->size.width;
    *height = pixels->size.height;
    // The size comes from the pixels handed out, not from the request, so the frame's properties
    // match its buffer.
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "width", *width);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "height", *height);
    return 0;
}

mlt_frame BackgroundProcess(mlt_filter filter, mlt_frame frame)
{
    // Both calls push onto the frame's image stack. The filter goes first because the framework
    // pops the callback, which then pops the filter.
    mlt_frame_push_service(frame, filter);
    mlt_frame_push_get_image(frame, BackgroundGetImage);
    return frame;
}

} // namespace

// A 200x100 picture (aspect 2) on a 1920x1080 frame gets a box 464 high (464.4 truncated) and 928
// wide. If the fit fills it, the position is (496, 308).
SVX_DR_BG_PLACE VXDR_PlaceBackground(const ST_SIZE& picture, const ST_SIZE& frame)
{
    SVX_DR_BG_PLACE place;
    if (picture.width <= 0 || picture.height <= 0 || frame.width <= 0 || frame.height <= 0)
        return place;
    const float aspect = float(picture.width) / float(picture.height);
    ST_SIZE box;
    if (frame.width > frame.height) {
        box.height = int(float(frame.height) * 0.43f);
        box.width = int(float(box.height) * aspect);
    } else {
        // The width is taken from the frame's height here too: a 1080x1920 frame gives a box 480
        // wide, and 240 high at aspect 2.
        box.width = int(float(frame.height) * 0.25f);
        box.height = int(float(box.width) / aspect);
    }
    VXI_GetMaxSize(picture, box, place.size);
    place.position = ST_POINT{(frame.width - place.size.width) / 2, (frame.height - place.size.height) / 2};
    return place;
}

extern "C" void* VXDR_BackgroundFilterInit(mlt_profile, mlt_service_type, const char*, const void*)
{
    mlt_filter filter = mlt_filter_new();
    if (!filter)
        return nullptr;
    auto picture = std::make_unique<CVXImage>();
    // Without the picture the canvas stays plain.
    picture->Load(kAudioPicture, 0, nullptr);
    std::unique_ptr<CVXDRWinImage> canvas(VXDR_LoadWinImage(nullptr, 0));
    // The filter has no owner yet, so it must be closed by hand here; the picture goes with its
    // unique_ptr.
    if (!canvas) {
        mlt_filter_close(filter);
        return nullptr;
    }
    mlt_properties properties = MLT_FILTER_PROPERTIES(filter);
    // From here the filter's properties own both objects and delete them through these functions
    // when the filter closes. The names must match those BackgroundGetImage looks up.
    mlt_properties_set_data(properties, "DREND.BG.IMG", picture.release(), 0, DeleteImage, nullptr);
    mlt_properties_set_data(properties, "DREND.BGImage", canvas.release(), 0, DeleteCanvas, nullptr);
    filter->process = BackgroundProcess;
    return filter;
}
