/*
 * Chooses the render unit for a producer by its object type and holds one process-wide profile
 * pointer. VXRenderProfileRef copies that pointer once, when constructed, so a later set or clear
 * does not reach references already made.
 */
#include "VXRenderFactory.h"

#include "VXMIDefs.h"
#include "VXMIProducer.h"
#include "VXMIProfile.h"
#include "VXRClipUnit.h"
#include "VXRColorUnit.h"
#include "VXRGPImgUnit.h"
#include "VXRGPTextUnit.h"
#include "VXRMTImgUnit.h"
#include "VXRShapeUnit.h"

namespace {

CVXMIProfile* g_pProjectProfile = nullptr;

} // namespace

CVXRObjUnit* VXRender_NewObjUnit(CVXMIProducer* producer, int objectType, int subId, int* extra)
{
    switch (objectType) {
    case EVX_OBJ_BACKGROUND:
        return VXRender_NewColorUnit(subId, producer, extra);
    case EVX_OBJ_VIDEO:
    case EVX_OBJ_AUDIO:
        return new CVXRClipUnit(producer);
    case EVX_OBJ_MULTI_IMAGE:
        return new CVXRMTImgUnit(producer, true);
    case EVX_OBJ_SHAPE:
        return VXRender_NewShapeUnit(subId, producer);
    case EVX_OBJ_TEXT:
        return new CVXRGPTextUnit(producer);
    case EVX_OBJ_IMAGE:
        return new CVXRGPImgUnit(producer);
    default:
        return nullptr;
    }
}

void VXRender_SetProjectProfile(CVXMIProfile* profile)
{
    g_pProjectProfile = profile;
}

CVXMIProfile* VXRender_GetProjectProfile()
{
    return g_pProjectProfile;
}

VXRenderProfileRef::VXRenderProfileRef(CVXMIProducer* producer) : m_pProfile(g_pProjectProfile)
{
    // The producer is asked only while no project profile is set; m_pOwnView then deletes the view
    // with this object, so a pointer from Get must not outlive it. With neither source, Get
    // returns null.
    if (!m_pProfile && producer) {
        m_pOwnView.reset(producer->GetProfile());
        m_pProfile = m_pOwnView.get();
    }
}

VXRenderProfileRef::~VXRenderProfileRef() = default;
