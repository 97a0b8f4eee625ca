// The picture producers: "VXDRENDER" hands a still or animated picture out
// as the frame image, fitted into the requested size; "VXDRENDER.MTImg" (the
// motion picture) hands out a blank frame and gives the picture to the GL
// motion filter beside it through "TEXImg.Data". Both keep the picture as
// "DREND.Image"; the proxies of VXDRProxyProducer.cpp share it.
#include <cmath>
#include <memory>
#include <string>

#include "VXDRImage.h"
#include "VXDRPictureProducer.h"
#include "VXDRServices.h"
#include "VXMotionData.h"

namespace {

// Key for VXDR_DefaultSeconds, used when a picture reports no duration. kMotionKey sets the length
// of a motion picture whatever its own duration is.
constexpr int kStillKey = 18;
constexpr int kMotionKey = 17;

// Deletes through the base pointer, so pictures of derived classes rely on a virtual destructor in
// CVXDRenderImage.
void DeleteProducedImage(void* image)
{
    delete static_cast<CVXDRenderImage*>(image);
}

void DeleteMotion(void* motion)
{
    delete static_cast<CVXMotionData*>(motion);
}

// Runs when the last reference on the producer goes. An ordinary producer's picture and motion
// data are deleted with its properties by the inner mlt_producer_close; a proxy must first let go
// of what it borrows from its source.
void ImageClose(mlt_producer producer)
{
    // Comes before any teardown, so that a new proxy does not pick up a producer whose picture is
    // about to go.
    VXDR_UnregisterLive(producer);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    if (auto source = static_cast<mlt_producer>(mlt_properties_get_data(properties, "_vxdr.source", nullptr))) {
        // A proxy: its own objects go before the reference on the source.
        if (auto filter = static_cast<mlt_filter>(mlt_properties_get_data(properties, "_vxdr.shared_motion", nullptr)))
            mlt_service_detach(MLT_PRODUCER_SERVICE(producer), filter);
        // Setting null runs the destructor of an owned image and merely forgets a borrowed one. An
        // image built over the source's picture is therefore deleted while that picture still
        // exists.
        mlt_properties_set_data(properties, "DREND.Image", nullptr, 0, nullptr, nullptr);
        mlt_properties_set_data(properties, "DREND.BGImage", nullptr, 0, nullptr, nullptr);
        // This property has no destructor, so the reference it stands for has to be dropped by
        // hand.
        mlt_properties_set_data(properties, "_vxdr.source", nullptr, 0, nullptr, nullptr);
        mlt_producer_close(source);
    }
    // With the hook cleared, mlt_producer_close does the framework's own teardown instead of
    // calling ImageClose again. The structure from mlt_producer_new is then still allocated, hence
    // the free.
    producer->close = nullptr;
    mlt_producer_close(producer);
    free(producer);
}

} // namespace

// The framework copies the resource string, so a caller may pass the c_str() of a local. An
// unreadable picture arrives here with size 0 x 0.
void VXDR_SetPictureProperties(mlt_properties properties, const char* resource, const ST_SIZE& size)
{
    mlt_properties_set(properties, "resource", resource);
    mlt_properties_set_int(properties, "ttl", 25);
    mlt_properties_set_double(properties, "aspect_ratio", 1.0);
    mlt_properties_set_int(properties, "progressive", 1);
    mlt_properties_set_int(properties, "seekable", 1);
    mlt_properties_set_int(properties, "width", size.width);
    mlt_properties_set_int(properties, "height", size.height);
}

// An unset "SVMode" reads as 0, so a picture with alpha then gives 1; with "SVMode" 2 the same
// picture gives 0. A null image gives 0.
int VXDR_PremultipliedAlpha(mlt_producer producer, CVXDRenderImage* image)
{
    const int mode = mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), "SVMode");
    return mode != 1 && mode != 2 && mode != 3 && image && image->HasAlpha() ? 1 : 0;
}

CVXDRenderImage* VXDR_ImageOf(mlt_properties properties, const char* name)
{
    return static_cast<CVXDRenderImage*>(mlt_properties_get_data(properties, name, nullptr));
}

mlt_producer VXDR_NewPictureProducer(mlt_profile profile, VXDRGetFrame getFrame)
{
    mlt_producer producer = mlt_producer_new(profile);
    if (!producer)
        return nullptr;
    producer->get_frame = getFrame;
    producer->close = reinterpret_cast<mlt_destructor>(ImageClose);
    return producer;
}

// The parameter type matters: a derived picture becomes a CVXDRenderImage pointer before it is
// stored as void*, which is the type VXDR_ImageOf and DeleteProducedImage cast back to.
void VXDR_OwnImage(mlt_properties properties, const char* name, CVXDRenderImage* image)
{
    mlt_properties_set_data(properties, name, image, 0, image ? DeleteProducedImage : nullptr, nullptr);
}

// Renders at pull time, at the size the consumer asks for. A missing or failed picture still
// yields a transparent frame; only a bad request or failing to get a buffer returns 1.
int VXDR_PictureGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                         int writable)
{
    *format = mlt_image_rgba;
    auto producer = static_cast<mlt_producer>(mlt_frame_pop_service(frame));
    if (!producer || *width <= 0 || *height <= 0)
        return 1;
    CVXDRenderImage* picture = VXDR_ImageOf(MLT_PRODUCER_PROPERTIES(producer), "DREND.Image");
    VXDRPixelsRef pixels;
    // Whatever this holds after Render is what the pixels must match and what the frame reports as
    // its size.
    ST_SIZE size{*width, *height};
    // Render and GetBits stay under one lock, or another thread pulling from this producer could
    // render a different position or size between them. The reference in pixels keeps the result
    // usable after the unlock.
    mlt_service_lock(MLT_PRODUCER_SERVICE(producer));
    if (picture) {
        const float rate = picture->GetFPS();
        // A still has rate 0 and is rendered at position 0. An animation gets the position counted
        // in producer frames, without the wrapping that VXDR_MotionGetImage does.
        const int position = rate != 0.0f ? int(mlt_frame_original_position(frame)) : 0;
        picture->Render(position, size, 1, rate != 0.0f ? float(mlt_producer_get_fps(producer)) : 0.0f);
        pixels = picture->GetBits();
        // Pixels of another size would not fit the width and height reported below, so the blank
        // replaces them.
        if (pixels && (pixels->size.width != size.width || pixels->size.height != size.height))
            pixels = nullptr;
    }
    mlt_service_unlock(MLT_PRODUCER_SERVICE(producer));
    if (!pixels) {
        // An unreadable picture shows nothing, at the size asked for.
        size = ST_SIZE{*width, *height};
        pixels = VXDR_NewPixels(size, true);
        if (!pixels)
            return 1;
    }
    *image = VXDR_GiveToFrame(frame, pixels, writable);
    if (!*image)
        return 1;
    *width = size.width;
    *height = size.height;
    // Replaces the picture's original size, which PictureGetFrame put there.
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "width", *width);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "height", *height);
    return 0;
}

// Makes two results: the blank image returned to the consumer, and the rendered picture left on
// the frame as "TEXImg" properties. Without a picture or its pixels those properties are not set
// and the frame is just blank.
int VXDR_MotionGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                        int writable)
{
    *format = mlt_image_rgba;
    auto producer = static_cast<mlt_producer>(mlt_frame_pop_service(frame));
    if (!producer || *width <= 0 || *height <= 0)
        return 1;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    CVXDRenderImage* picture = VXDR_ImageOf(properties, "DREND.Image");
    auto* background = static_cast<CVXDRImage*>(VXDR_ImageOf(properties, "DREND.BGImage"));
    auto* motion = static_cast<CVXMotionData*>(mlt_properties_get_data(properties, "motion.data", nullptr));
    if (!background)
        return 1;
    if (!background->CreateBlank(ST_SIZE{*width, *height}))
        return 1;
    mlt_service_lock(MLT_PRODUCER_SERVICE(producer));
    if (picture) {
        float rate = 0.0f;
        int position = 0;
        if (picture->GetFPS() != 0.0f) {
            rate = float(mlt_producer_get_fps(producer));
            position = int(mlt_frame_original_position(frame));
            // The duration is in microseconds: 2000000 at 25 fps makes 50 frames. Position 60 then
            // becomes 10 when repeating, or stays on the last frame, 49, when not.
            const long total = lrintf(float(picture->GetDuration()) * rate / 1000000.0f);
            // An animation of no whole frame shows its first.
            if (total <= 0)
                position = 0;
            else if (position >= total)
                position = motion && motion->GetRepeat() ? int(position % total) : int(total - 1);
        }
        ST_SIZE size{*width, *height};
        picture->Render(position, size, 1, rate);
        // The pixels need not have the requested size here, because their real size travels with
        // them.
        if (VXDRPixelsRef pixels = picture->GetBits()) {
            mlt_properties frameProperties = MLT_FRAME_PROPERTIES(frame);
            // "TEXImg.Data" is a bare pointer without a destructor, so the frame must hold a
            // reference on the pixels for as long as the pointer can be read.
            VXDR_HoldOnFrame(frame, "_vxdr.tex", pixels);
            mlt_properties_set_data(frameProperties, "TEXImg.Data", pixels->data, pixels->bytes, nullptr, nullptr);
            mlt_properties_set_int(frameProperties, "TEXImg.cx", pixels->size.width);
            mlt_properties_set_int(frameProperties, "TEXImg.cy", pixels->size.height);
            mlt_properties_set_int64(frameProperties, "TEXImg.serial", int64_t(pixels->serial.load()));
        }
    }
    mlt_service_unlock(MLT_PRODUCER_SERVICE(producer));
    VXDRPixelsRef blank = background->GetBits();
    *image = VXDR_GiveToFrame(frame, blank, writable);
    if (!*image)
        return 1;
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "width", *width);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "height", *height);
    return 0;
}

namespace {

// Only describes the picture and queues the work; nothing is rendered until the image is pulled.
// Without a picture the size is 0 x 0. The producer moves on even if no frame could be made.
int PictureGetFrame(mlt_producer producer, mlt_frame_ptr frame, int)
{
    *frame = mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
    if (*frame) {
        mlt_properties properties = MLT_FRAME_PROPERTIES(*frame);
        CVXDRenderImage* picture = VXDR_ImageOf(MLT_PRODUCER_PROPERTIES(producer), "DREND.Image");
        const ST_SIZE size = picture ? picture->GetOrgSize() : ST_SIZE{};
        mlt_properties_set_int(properties, "premtp_alpha", VXDR_PremultipliedAlpha(producer, picture));
        mlt_properties_set_int(properties, "rgb_corder", 1);
        mlt_properties_set_int(properties, "width", size.width);
        mlt_properties_set_int(properties, "height", size.height);
        VXDR_SetFrameBasics(*frame, producer, true);
        // The frame's stack is last in, first out: the framework takes the hook off the top, and
        // the hook then pops the producer. Swapping these two pushes breaks both.
        mlt_frame_push_service(*frame, producer);
        mlt_frame_push_get_image(*frame, VXDR_PictureGetImage);
    }
    mlt_producer_prepare_next(producer);
    return 0;
}

int MotionGetFrame(mlt_producer producer, mlt_frame_ptr frame, int)
{
    *frame = mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
    if (*frame) {
        CVXDRenderImage* picture = VXDR_ImageOf(MLT_PRODUCER_PROPERTIES(producer), "DREND.Image");
        mlt_properties_set_int(MLT_FRAME_PROPERTIES(*frame), "premtp_alpha",
                               VXDR_PremultipliedAlpha(producer, picture));
        VXDR_SetFrameBasics(*frame, producer, true);
        mlt_frame_push_service(*frame, producer);
        mlt_frame_push_get_image(*frame, VXDR_MotionGetImage);
    }
    mlt_producer_prepare_next(producer);
    return 0;
}

} // namespace

// PictureGetFrame is local to this source, so the proxies obtain it here.
VXDRGetFrame VXDR_PictureFrameHook()
{
    return PictureGetFrame;
}

VXDRGetFrame VXDR_MotionFrameHook()
{
    return MotionGetFrame;
}

// The property only borrows the filter, and proxies in mode 1 or 2 look it up under this name to
// attach the same filter to themselves.
void VXDR_AttachMotionFilter(mlt_profile profile, mlt_producer producer)
{
    mlt_filter filter = mlt_factory_filter(profile, "VXGLVF.Motion", nullptr);
    if (!filter)
        return;
    mlt_service_attach(MLT_PRODUCER_SERVICE(producer), filter);
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(producer), "VXGLVF.Motion", filter, 0, nullptr, nullptr);
    // The attachment keeps the filter.
    mlt_filter_close(filter);
}

extern "C" {

// A bad argument gives null, but an unreadable picture still gives a producer, with size 0 x 0,
// the default length and blank frames.
void* VXDR_ImageProducerInit(mlt_profile profile, mlt_service_type, const char*, const void* arg)
{
    int mode = 0;
    std::string path;
    if (!VXDR_ParsePictureArgument(static_cast<const char*>(arg), mode, path))
        return nullptr;
    mlt_producer producer = VXDR_NewPictureProducer(profile, PictureGetFrame);
    if (!producer)
        return nullptr;
    CVXDRWinImage* picture = VXDR_LoadWinImage(path.c_str(), mode == 2);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    VXDR_OwnImage(properties, "DREND.Image", picture);
    const ST_SIZE size = picture ? picture->GetSize() : ST_SIZE{};
    const int64_t duration = picture ? picture->GetDuration() : 0;
    const int frames = picture ? picture->GetFrameCount() : 0;
    const double fps = mlt_profile_fps(profile);
    // A duration of 3400000 microseconds at 25 fps gives 85 frames.
    const int length = duration > 0 ? int(std::nearbyint(fps * double(duration) / 1000000.0))
                                    : VXDR_FramesOf(VXDR_DefaultSeconds(kStillKey), fps);
    VXDR_SetPictureProperties(properties, path.c_str(), size);
    VXDR_SetLength(properties, length);
    // Also true for an unreadable picture, whose count is 0.
    if (frames <= 1)
        mlt_properties_set_int(properties, "unlmt_len", 1);
    // Comes last because a proxy may look up "DREND.Image" as soon as the producer is live.
    VXDR_RegisterLive(producer);
    return producer;
}

// Unlike VXDR_ImageProducerInit, the length ignores the animation's duration; VXDR_MotionGetImage
// loops the picture to fill it.
void* VXDR_MotionImageProducerInit(mlt_profile profile, mlt_service_type, const char*, const void* arg)
{
    int mode = 0;
    std::string path;
    if (!VXDR_ParsePictureArgument(static_cast<const char*>(arg), mode, path))
        return nullptr;
    mlt_producer producer = VXDR_NewPictureProducer(profile, MotionGetFrame);
    if (!producer)
        return nullptr;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    CVXDRWinImage* picture = VXDR_LoadWinImage(path.c_str(), mode == 2);
    VXDR_OwnImage(properties, "DREND.Image", picture);
    // Loaded without a path: it only supplies the blank frame, sized on each pull by CreateBlank.
    VXDR_OwnImage(properties, "DREND.BGImage", VXDR_LoadWinImage(nullptr, 0));
    auto* motion = new CVXMotionData;
    motion->SetRepeat(1);
    // Proxies borrow this object by pointer and are refused when it is absent, so it has to be set
    // before the producer is registered.
    mlt_properties_set_data(properties, "motion.data", motion, 0, DeleteMotion, nullptr);
    VXDR_AttachMotionFilter(profile, producer);
    const ST_SIZE size = picture ? picture->GetSize() : ST_SIZE{};
    VXDR_SetPictureProperties(properties, path.c_str(), size);
    VXDR_SetLength(properties, VXDR_FramesOf(VXDR_DefaultSeconds(kMotionKey), mlt_profile_fps(profile)));
    mlt_properties_set_int(properties, "unlmt_len", 1);
    mlt_properties_set_int(properties, "clip_option", 1);
    VXDR_RegisterLive(producer);
    return producer;
}

} // extern "C"
