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

CVXIFObject* CVXIFHandler::RenderFrameImage(CVXIFObject* object, int position, int imageFormat, SVX_IMGDATA* out)
{
    if (!object || !out)
        return nullptr;
    if (auto* frame = static_cast<CVXFrame*>(object->GetObject(EVX_IFOBJ_FRAME))) {
        frame->GetImage(imageFormat, *out);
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
    if (!source)
        return nullptr;
    auto image = std::make_unique<CVXFrmImage>(controller->GetPreviewProfile(), std::move(source));
    if (!image->Render(position, imageFormat, *out)) {
        VXI_LogOut(EVX_LOG_WARNING, "RenderFrameImage: no picture at %d in format %d", position, imageFormat);
        return nullptr;
    }
    return new CVXIFObject(EVX_IFOBJ_FRAME_IMAGE, image.release());
}
