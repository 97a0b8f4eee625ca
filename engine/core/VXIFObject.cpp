#include "VXIFObject.h"

#include "VXAudioLevel.h"
#include "VXEngine.h"
#include "VXFrame.h"
#include "VXFrmImage.h"
#include "VXIFKFrameUndoData.h"
#include "VXLog.h"
#include "VXMIAniKeyFrame.h"
#include "VXMultiTrack.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"
#include "VXTrack.h"

CVXIFObject::CVXIFObject(uint8_t kind, void* object)
{
    if (kind == EVX_IFOBJ_NONE || !object)
        return;
    m_nKind = kind;
    m_pObject = object;
    if (kind == EVX_IFOBJ_CLIP)
        static_cast<CVXRProducer*>(object)->AddRef();
}

CVXIFObject::~CVXIFObject()
{
    switch (m_nKind) {
    case EVX_IFOBJ_NONE:
    case EVX_IFOBJ_TIMELINE:
        break;
    case EVX_IFOBJ_CLIP: {
        auto producer = static_cast<CVXRProducer*>(m_pObject);
        if (g_pVXEngine)
            g_pVXEngine->ReleaseClip(producer);
        else
            producer->Release();
        break;
    }
    case EVX_IFOBJ_FRAME:
        delete static_cast<CVXFrame*>(m_pObject);
        break;
    case EVX_IFOBJ_TRACK:
        delete static_cast<CVXTrack*>(m_pObject);
        break;
    case EVX_IFOBJ_TRACK_CLIP:
        static_cast<CVXRTrackClip*>(m_pObject)->Release();
        break;
    case EVX_IFOBJ_FRAME_IMAGE:
        delete static_cast<CVXFrmImage*>(m_pObject);
        break;
    case EVX_IFOBJ_AUDIO_LEVEL:
        delete static_cast<CVXAudioLevel*>(m_pObject);
        break;
    case EVX_IFOBJ_KEYFRAME_LIST:
        delete static_cast<CVXMIAniKeyFrame*>(m_pObject);
        break;
    case EVX_IFOBJ_KEYFRAME_UNDO:
        delete static_cast<CVXIFKFrameUndoData*>(m_pObject);
        break;
    default:
        // Not a kind the engine makes.
        VXI_LogOut(EVX_LOG_ERROR, "CVXIFObject: no owner for kind %d; its object is kept",
                   int(m_nKind));
        break;
    }
    m_nKind = EVX_IFOBJ_NONE;
    m_pObject = nullptr;
}
