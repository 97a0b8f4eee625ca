// CVXIFHandler: the media information of a clip and the release of the
// property bags the named commands hand out.
#include <memory>

#include "VXAVInfo.h"
#include "VXAVProperty.h"
#include "VXIFHandler.h"
#include "VXIFObjProperty.h"
#include "VXIFObject.h"
#include "VXIFRelease.h"
#include "VXRProducer.h"

CVXIFAVProperty* CVXIFHandler::GetClipAVProperty(CVXIFObject* clip, intptr_t, intptr_t)
{
    auto* producer = clip ? static_cast<CVXRProducer*>(clip->GetObject(EVX_IFOBJ_CLIP)) : nullptr;
    SVX_AV_INFO info;
    if (!producer || !producer->GetAVInfo(info))
        return nullptr;
    return CVXAVProperty::FromInfo(info);
}

void CVXIFHandler::ReleaseAVProperty(CVXIFAVProperty** property)
{
    VXIF_Release(property);
}

void CVXIFHandler::ReleaseObjProperty(CVXIFObjProperty** property)
{
    VXIF_Release(property);
}
