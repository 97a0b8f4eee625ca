// CVXIFHandler: object units and the text actor.
#include <new>

#include "VXIETextActor.h"
#include "VXIEObjUnit.h"
#include "VXIFHandler.h"
#include "VXIFObject.h"
#include "VXIFRelease.h"
#include "VXLog.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"
#include "VXTextActor.h"

CVXIFTextActor* CVXIFHandler::CreateTextActor(int flag)
{
    if (flag)
        return nullptr;
    auto* actor = new (std::nothrow) CVXTextActor();
    auto* wrapper = actor ? new (std::nothrow) CVXIETextActor(actor) : nullptr;
    if (!wrapper) {
        VXI_LogOut(EVX_LOG_ERROR, "CreateTextActor: out of memory");
        if (actor)
            actor->Release();
    }
    return wrapper;
}

void CVXIFHandler::ReleaseTextActor(CVXIFTextActor** actor)
{
    if (!actor)
        return;
    if (*actor && (*actor)->IsShared() == 0)
        delete *actor;
    *actor = nullptr;
}

CVXIFObjUnit* CVXIFHandler::GetClipObjUnit(CVXIFObject* clip, intptr_t, intptr_t)
{
    CVXRObjUnit* unit = nullptr;
    if (CVXRProducer* producer = ClipOf(clip))
        unit = producer->GetObjUnit();
    else if (CVXRTrackClip* trackClip = TrackClipOf(clip))
        unit = trackClip->GetObjUnit();
    return unit ? CVXIEObjUnit::Create(unit) : nullptr;
}

void CVXIFHandler::ReleaseObjUnit(CVXIFObjUnit** unit)
{
    VXIF_Release(unit);
}
