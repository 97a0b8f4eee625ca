// CVXVEScaledFrame: the geometry of the effects that place the clip's picture
// as a zoomed box in the frame (Transform and the two chroma keys). The host
// works with the clip box's top-left corner; the stored offset, published as
// "offset", is the top-left corner of a frame-sized box zoomed by the scale
// around the same centre. The two coincide while the clip fills the frame.
//
// The fields live in a block the framework filter shares (see
// CVXVEFrameCenter). User-interface thread; the effect class writes under the
// cut parent's service lock.
#pragma once

#include <memory>

#include "VXDefs.h"
#include "VXGeometry.h"

class CVXMIFilter;

struct SVX_SCALED_FRAME {
    float offset[2] = {0.0f, 0.0f};
    int frameSize[2] = {0, 0};
    int clipSize[2] = {0, 0};
    int centre[2] = {0, 0};
    float scale = 1.0f;
    // Transform's only; the arithmetic never reads it.
    int anchor = 1;
};

class VX_API CVXVEScaledFrame {
public:
    // Offset (0, 0), the engine's frame size, clip size = frame size, the
    // centre in the middle, scale 1.
    CVXVEScaledFrame();
    explicit CVXVEScaledFrame(ST_SIZE frame);

    CVXVEScaledFrame(const CVXVEScaledFrame&) = delete;
    CVXVEScaledFrame& operator=(const CVXVEScaledFrame&) = delete;

    // The clip box's frame-relative top-left corner.
    void GetOffset(float out[2]) const;
    // Places the clip box's top-left corner at in, keeping the scale.
    void SetOffset(const float in[2]);
    // The centre from the stored offset, the frame size and the scale.
    void UpdateCenter();
    // A new scale keeping the clip box's corner: 1 when the stored offset
    // changed (the caller writes "offset" again), 0 while the clip fills the
    // frame (the box then grows from its corner).
    int SetScale(float scale);
    // Fits a clip size into the frame (both sides non-zero), else the frame
    // size; nothing else changes.
    void SetClipSize(const int size[2]);
    // All five fields of other (the anchor too): a copy is the same box.
    void CopyGeometry(const CVXVEScaledFrame& other);

    SVX_SCALED_FRAME& Fields() { return *m_fields; }
    const SVX_SCALED_FRAME& Fields() const { return *m_fields; }

    // Points filter's "offset" at the stored offset and hands the filter a
    // share of the block.
    int Publish(CVXMIFilter& filter);
    // Points filter's "anchor" at the anchor field.
    int PublishAnchor(CVXMIFilter& filter);

private:
    bool FillsFrame() const;

    std::shared_ptr<SVX_SCALED_FRAME> m_fields;
};
