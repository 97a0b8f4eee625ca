// CVXIFObject: the kind-tagged handle through which engine objects travel
// across the engine interface. The engine makes every handle and destroys it
// in ReleaseObject / ReleaseObjectValue; what a handle owns depends on its
// kind (EVX_IFOBJ_KIND). User-interface thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"

enum EVX_IFOBJ_KIND : uint8_t {
    EVX_IFOBJ_NONE = 0,
    EVX_IFOBJ_CLIP = 1,          // clip producer CVXRProducer: one reference
    EVX_IFOBJ_FRAME = 2,         // CVXFrame: owned
    EVX_IFOBJ_FRAME_IMAGE = 3,   // CVXFrmImage: owned
    EVX_IFOBJ_TRACK = 4,         // CVXTrack wrapper: owned (the play list stays)
    EVX_IFOBJ_TRACK_CLIP = 5,    // CVXRTrackClip: one reference
    EVX_IFOBJ_TIMELINE = 6,      // CVXMultiTrack: nothing owned
    EVX_IFOBJ_AUDIO_LEVEL = 7,   // CVXAudioLevel: owned
    EVX_IFOBJ_KEYFRAME_LIST = 8, // a filter's key-frame list: owned
    EVX_IFOBJ_KEYFRAME_UNDO = 9, // a filter's key-frame undo record: owned
};

class VX_API CVXIFObjHandle {
public:
    CVXIFObjHandle() = default;
    CVXIFObjHandle(const CVXIFObjHandle&) = delete;
    CVXIFObjHandle& operator=(const CVXIFObjHandle&) = delete;
    virtual ~CVXIFObjHandle() = default;
};

class VX_API CVXIFObject : public CVXIFObjHandle {
public:
    CVXIFObject() = default;
    // Stores both only for a nonzero kind and an object (taking a reference
    // on a clip producer); otherwise the handle stays empty.
    CVXIFObject(uint8_t kind, void* object);
    // Gives up what the kind owns (the engine's rules for a shown or placed
    // clip producer included); the handle is empty afterwards.
    ~CVXIFObject() override;

    uint8_t GetKind() const { return m_nKind; }
    void* GetObject() const { return m_pObject; }
    // The object when the handle is of that kind, else null.
    void* GetObject(uint8_t kind) const { return m_nKind == kind ? m_pObject : nullptr; }

private:
    uint8_t m_nKind = EVX_IFOBJ_NONE;
    void* m_pObject = nullptr;
};
