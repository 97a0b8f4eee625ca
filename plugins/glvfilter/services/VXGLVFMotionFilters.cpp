// "VXGLVF.Motion" and "VXGLVF.Text": place a picture made on the CPU (a
// graphic, or a rendered text) on the frame on the GPU and animate its entry
// and exit from the producer's motion record. The picture and its size come
// as frame properties from the raster module's producers.
#include <memory>

#include "VXGLVFEFParam.h"
#include "VXGLVFManager.h"
#include "VXGLVFMotionEffect.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFServices.h"
#include "VXGLVFTextEffect.h"
#include "VXMotionData.h"
#include "VXMutex.h"

namespace {

// 0 stays 0, 1 and 2 become 1, n becomes n − 1.
int32_t EaseType(int32_t type)
{
    return type >= 2 ? type - 1 : type;
}

template <bool Text>
int MotionGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    auto filter = static_cast<mlt_filter>(mlt_frame_pop_service(frame));
    CVXGLVFManager* manager = VXGLVF_ReadyManager();
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    // Stock MLT sets no "producer" on frames: the frame's own producer then.
    auto producer = static_cast<mlt_producer>(mlt_properties_get_data(props, "producer", nullptr));
    if (!producer)
        producer = mlt_frame_get_original_producer(frame);
    mlt_properties producerProps = producer ? MLT_PRODUCER_PROPERTIES(producer) : nullptr;
    auto* motion = producerProps ? static_cast<CVXMotionData*>(mlt_properties_get_data(producerProps, "motion.data", nullptr))
                                 : nullptr;
    // Without GL, a producer or a motion record there is nothing to place.
    if (!filter || !manager || !motion)
        return mlt_frame_get_image(frame, image, format, width, height, writable);

    // Thumbnails hold the manager mutex for the whole call.
    const int mode = mlt_properties_get_int(producerProps, "SVMode");
    std::unique_ptr<CVXMutexLock> thumbnail;
    if (mode == 1 || mode == 2)
        thumbnail = std::make_unique<CVXMutexLock>(manager->GetMutex());

    CVXGLVFBitmapEffect::Fields f;
    f.enterMovement = motion->GetEnterEffectType();
    f.enterEase = EaseType(motion->GetEnterEaseFuncType());
    f.enterFade = motion->GetEnterFade();
    f.outMovement = motion->GetOutEffectType();
    f.outEase = EaseType(motion->GetOutEaseFuncType());
    f.outFade = motion->GetOutFade();
    f.editMode = mlt_properties_get_int(producerProps, "Edit.Mode");
    if (f.editMode)
        f.enterMovement = f.outMovement = 0;
    f.enterDuration = motion->GetEnterEffectDuration();
    f.outDuration = motion->GetOutEffectDuration();
    f.angle = motion->GetRotateAngle();
    if (!Text)
        f.opacity = motion->GetOpacity();
    f.resolution[0] = static_cast<float>(*width);
    f.resolution[1] = static_cast<float>(*height);
    mlt_properties filterProps = MLT_FILTER_PROPERTIES(filter);
    f.maxRotateAngle = mlt_properties_get_int(filterProps, "RotateAngle");
    f.maxResize = static_cast<float>(mlt_properties_get_double(filterProps, "Maximum.Resize"));

    CVXGLVFEFParam* param = VXGLVF_GetEffectParam(filterProps);
    if (!param)
        return 1;
    *format = VXGLVF_FORMAT_CHAIN;
    const int error = mlt_frame_get_image(frame, image, format, width, height, writable);

    // A frame without the picture draws nothing: null, size 0.
    const char* data = Text ? "DREND.TextImg" : "TEXImg.Data";
    f.bitmap = mlt_properties_get_data(props, data, nullptr);
    const int pictureWidth = f.bitmap ? mlt_properties_get_int(props, Text ? "DREND.TextImg.cx" : "TEXImg.cx") : 0;
    const int pictureHeight = f.bitmap ? mlt_properties_get_int(props, Text ? "DREND.TextImg.cy" : "TEXImg.cy") : 0;
    f.bitmapSerial = f.bitmap ? static_cast<uint64_t>(mlt_properties_get_int64(
                                    props, Text ? "DREND.TextImg.serial" : "TEXImg.serial"))
                              : 0;
    f.blankUnder = mlt_properties_get_int(props, "_vxdr.blank") != 0 ? 1 : 0;
    f.bitmapSize[0] = static_cast<float>(pictureWidth);
    f.bitmapSize[1] = static_cast<float>(pictureHeight);
    const float frameWidth = *width > 0 ? static_cast<float>(*width) : 1.0f;
    const float frameHeight = *height > 0 ? static_cast<float>(*height) : 1.0f;
    if (Text) {
        f.endPosX = static_cast<float>(mlt_properties_get_double(props, "pos_x")) + pictureWidth / frameWidth * 0.5f;
        f.endPosY = static_cast<float>(mlt_properties_get_double(props, "pos_y")) + pictureHeight / frameHeight * 0.5f;
    } else {
        const ST_FSIZE* scale = motion->GetScale();
        const ST_FPOINT position = motion->GetPosition();
        f.endPosX = position.x + (pictureWidth * scale->width) / frameWidth * 0.5f;
        f.endPosY = position.y + (pictureHeight * scale->height) / frameHeight * 0.5f;
        f.outVector[0] = pictureWidth * scale->width;
        f.outVector[1] = pictureHeight * scale->height;
        f.preview = 1;
        // The raster module's pictures lie B, G, R, A, as its texts do.
        f.bitmapBGR = 1;
    }

    int result = error;
    {
        // Always under the manager mutex: the one context is never current
        // on two threads.
        CVXGLVFContextLock context(manager);
        CVXGLVFBitmapEffect* effect =
            Text ? static_cast<CVXGLVFBitmapEffect*>(new CVXGLVFTextEffect(param)) : new CVXGLVFMotionEffect(param);
        effect->GetFields() = f;
        effect->AddFlags(VXGLVF_EF_OWN_PHASE | VXGLVF_EF_STRONG_ONE_TO_ONE);
        effect->BindUniforms();
        result = VXGLVF_AttachEffect(MLT_FILTER_SERVICE(filter), frame, effect, error, image, format);
    }
    mlt_properties_set_int(props, "width", *width);
    mlt_properties_set_int(props, "height", *height);
    return result;
}

template <bool Text>
mlt_frame MotionProcess(mlt_filter filter, mlt_frame frame)
{
    mlt_frame_push_service(frame, filter);
    mlt_frame_push_get_image(frame, MotionGetImage<Text>);
    return frame;
}

mlt_filter NewMotionFilter(bool text)
{
    mlt_filter filter = VXGLVF_NewServiceFilter();
    if (!filter)
        return nullptr;
    mlt_properties props = MLT_FILTER_PROPERTIES(filter);
    mlt_properties_set_int(props, "RotateAngle", 360);
    mlt_properties_set_double(props, "Maximum.Resize", 2.0);
    // The largest texture side; 0 until the GL side is initialised.
    if (text)
        mlt_properties_set_int(props, "max_tex_size", VXGLVF_GetManager(0)->GetMaxTexSize());
    filter->process = text ? MotionProcess<true> : MotionProcess<false>;
    return filter;
}

} // namespace

void* VXGLVF_Motion_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    return NewMotionFilter(false);
}

void* VXGLVF_Text_Init(mlt_profile, mlt_service_type, const char*, const void*)
{
    return NewMotionFilter(true);
}
