// CVXRProducer: an engine producer (interface object kind 1): a media file
// opened for preview or the timeline, or a generated unit with its render
// unit. Reference counted (born with one reference for its maker); holds its
// own reference on the framework producer and one on its unit. User-interface
// thread.
#pragma once

#include "VXAVInfo.h"
#include "VXBase.h"
#include "VXMIProducer.h"
#include "VXString.h"

class CVXFrame;

class VX_API CVXRProducer : public CVXRBase, public CVXMIProducer {
public:
    CVXRProducer() = default;
    // Takes a reference of its own on handle.
    explicit CVXRProducer(mlt_producer handle) : CVXMIProducer(handle) {}

    // Takes over the caller's reference on unit, releasing the one held.
    void SetObjUnit(CVXRObjUnit* unit) override;
    CVXRObjUnit* GetObjUnit() override { return m_pUnit; }

    // A new frame wrapper at position (no picture read yet), or null.
    CVXFrame* GetFrame(int position);
    // The media's streams, rate, duration and path; 0 without a producer or
    // when no stream is video or audio. Also records the stream kinds found.
    int GetAVInfo(SVX_AV_INFO& info);

    // The framework resource for a media path of the object type: picture and
    // multi-track image services, the time warp for a speed other than 0 (a
    // negative one plays reversed) and the hardware decoder of video clips
    // (hwDecodeName null or empty: none). 0 for a null path.
    static int MakeProducerResource(CVXString& text, const char* path, EVX_OBJ_TYPE type, float warpSpeed,
                                    const char* hwDecodeName);

protected:
    ~CVXRProducer() override;

private:
    CVXRObjUnit* m_pUnit = nullptr;
};
