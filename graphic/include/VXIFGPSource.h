// CVXIFGPSource: takes the picture of a graphics frame into a texture and
// draws it. Made by VXIGP_CreateSource, deleted by VXIGP_DeleteSource; used
// under the engine's preview lock, from the UI or the consumer thread.
#pragma once

#include "VXDefs.h"
#include "VXGeometry.h"

class CVXIFGPFrame;

class VX_API CVXIFGPSource {
public:
    CVXIFGPSource() = default;
    CVXIFGPSource(const CVXIFGPSource&) = delete;
    CVXIFGPSource& operator=(const CVXIFGPSource&) = delete;
    virtual ~CVXIFGPSource();

    // The size of the picture taken (0 x 0 before the first Upload).
    virtual void GetTargetSize(ST_SIZE& size) = 0;
    // Takes the frame's RGBA picture; 1 when it was taken.
    virtual int Upload(CVXIFGPFrame* frame) = 0;
    // Draws the taken picture into its render target; 1 when drawn.
    virtual int Convert() = 0;
    // Draws the render target onto the current target.
    virtual void Draw() = 0;
};

// Null when the graphics device is not available.
VX_API CVXIFGPSource* VXIGP_CreateSource();
VX_API void VXIGP_DeleteSource(CVXIFGPSource** source);
