// CVXIEFrame: the frame holder through which the graphics device reads the
// preview frame being drawn. Owns the CVXFrame it holds (null between frames);
// the holder itself is owned by the graphics frame made over it
// (VXIGP_CreateFrame). Used on the consumer thread under the controller mutex.
#pragma once

#include "VXDefs.h"
#include "VXIFFrame.h"

class CVXFrame;

class VX_API CVXIEFrame : public CVXIFFrame {
public:
    CVXIEFrame() = default;
    CVXIEFrame(const CVXIEFrame&) = delete;
    CVXIEFrame& operator=(const CVXIEFrame&) = delete;
    ~CVXIEFrame() override;

    // Takes frame (may be null), deleting the one held before.
    void SetFrame(CVXFrame* frame);
    CVXFrame* GetFrame() const { return m_pFrame; }

    int LoadImage(int format) override;
    const SVX_FRAME_IMAGE* GetImage() override;
    // The loaded picture's size, else the size asked for the frame; 1.
    int GetSize(ST_SIZE* size) override;
    // 1 for "colorspace" 601, 2 for 709 (also without a frame), 0 otherwise.
    int GetColorSpace(int* fullRange) override;

private:
    CVXFrame* m_pFrame = nullptr;
};
