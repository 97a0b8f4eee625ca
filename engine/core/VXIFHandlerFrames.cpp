// CVXIFHandler: small rendered pictures of clips, track clips and frames.
#include <memory>

#include "VXEngine.h"
#include "VXFrame.h"
#include "VXFrmImage.h"
#include "VXGLController.h"
#include "VXIFHandler.h"
#include "VXIFObject.h"
#include "VXLog.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"

namespace {

// Objects whose picture the GL effects draw; without them it is blank.
bool DrawnByEffects(int objectType)
{
    return objectType == EVX_OBJ_BACKGROUND || objectType == EVX_OBJ_SHAPE || objectType == EVX_OBJ_TEXT ||
           objectType == EVX_OBJ_IMAGE;
}

int ObjectTypeOf(CVXFrame& frame)
{
    mlt_frame handle = frame.GetFrameHandle();
    mlt_producer producer = handle ? mlt_frame_get_original_producer(handle) : nullptr;
    return producer ? mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), "sv_obj") : 0;
}

} // namespace

bool CVXIFHandler::EffectsReadyToDraw(int objectType)
{
    CVXGLController* controller = g_pVXEngine ? g_pVXEngine->GetController() : nullptr;
    // This thread may render before any preview thread or export has readied
    // the GL effects (a thumbnail made before the player first shows).
    if (controller && !controller->EffectsReady())
        controller->InitEffects();
    if (!DrawnByEffects(objectType) || (controller && controller->EffectsReady()))
        return true;
    VXI_LogOut(EVX_LOG_WARNING, "The GL effects are not ready: no picture of an object of type %d", objectType);
    return false;
}

CVXIFObject* CVXIFHandler::RenderFrameImage(CVXIFObject* object, int position, int imageFormat, SVX_IMGDATA* out)
{
    if (!object || !out)
        return nullptr;
    if (auto* frame = static_cast<CVXFrame*>(object->GetObject(EVX_IFOBJ_FRAME))) {
        if (!EffectsReadyToDraw(ObjectTypeOf(*frame)))
            return nullptr;
        frame->GetImage(imageFormat, *out);
        // A frame whose GL effects could not be drawn has no picture (its
        // transparent stand-in is refused): no success.
        if (frame->GetInt("vx.effects_undrawn"))
            return nullptr;
        return object;
    }
    CVXGLController* controller = g_pVXEngine ? g_pVXEngine->GetController() : nullptr;
    if (!controller)
        return nullptr;
    // The picture comes from a producer of its own over the clip's media; a
    // track clip's position counts from its section's start.
    std::unique_ptr<CVXMIProducer> source;
    if (auto* clip = static_cast<CVXRProducer*>(object->GetObject(EVX_IFOBJ_CLIP))) {
        source.reset(clip->Duplicate());
    } else if (auto* trackClip = static_cast<CVXRTrackClip*>(object->GetObject(EVX_IFOBJ_TRACK_CLIP))) {
        position += trackClip->GetIn();
        source.reset(trackClip->GetParentProducer());
    }
    if (!source || !EffectsReadyToDraw(source->GetObjectType()))
        return nullptr;
    auto image = std::make_unique<CVXFrmImage>(controller->GetPreviewProfile(), std::move(source));
    if (!image->Render(position, imageFormat, *out)) {
        VXI_LogOut(EVX_LOG_WARNING, "RenderFrameImage: no picture at %d in format %d", position, imageFormat);
        return nullptr;
    }
    return new CVXIFObject(EVX_IFOBJ_FRAME_IMAGE, image.release());
}
