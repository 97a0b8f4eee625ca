// CVXGPFrame: the graphics frame over the engine's frame object, which it
// owns and deletes. Made by VXIGP_CreateFrame; used under the engine's
// preview lock.
#pragma once

#include "VXDefs.h"
#include "VXIFGPFrame.h"

class VX_API CVXGPFrame : public CVXIFGPFrame {
public:
    // Takes ownership of engineFrame (may be null: every operation then
    // answers 0).
    explicit CVXGPFrame(CVXIFFrame* engineFrame) : m_pFrame(engineFrame) {}
    ~CVXGPFrame() override;

    const SVX_FRAME_IMAGE* GetImage() override;
    int FetchImage(int code) override;
    int GetSize(ST_SIZE* size) override;
    int GetColorSpace(int* fullRange) override;

    // The engine's format for a device pixel format code; 0 for none.
    static int GetEngineFormat(int code);

private:
    CVXIFFrame* m_pFrame;
};
