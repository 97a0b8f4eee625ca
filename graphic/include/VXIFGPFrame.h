// CVXIFGPFrame: the graphics device's frame over the engine's frame object,
// which it owns. Made by VXIGP_CreateFrame, deleted by VXIGP_DeleteFrame;
// used under the engine's preview lock.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXIFFrame.h"

class VX_API CVXIFGPFrame {
public:
    CVXIFGPFrame() = default;
    CVXIFGPFrame(const CVXIFGPFrame&) = delete;
    CVXIFGPFrame& operator=(const CVXIFGPFrame&) = delete;
    virtual ~CVXIFGPFrame();

    virtual const SVX_FRAME_IMAGE* GetImage() = 0;
    // The device's pixel format codes: 1-2 YUV 4:2:0 planar, 3-5 YUV 4:2:2
    // packed, 6-8 RGBA, 9 RGB; any other code answers 0.
    virtual int FetchImage(int code) = 0;
    virtual int GetSize(ST_SIZE* size) = 0;
    virtual int GetColorSpace(int* fullRange) = 0;
};

// A frame owning engineFrame; null for a null engine frame (which then stays
// the caller's).
VX_API CVXIFGPFrame* VXIGP_CreateFrame(CVXIFFrame* engineFrame);
// Deletes *frame and clears it; nothing for null.
VX_API void VXIGP_DeleteFrame(CVXIFGPFrame** frame);
