// CVXVECircleFrame: the circle layout of the inline-centre family (the trim-
// path circle, the magnifying glass's lens, the circular sector): the top-left
// corner of the circle's square as fractions of the frame, the diameter as a
// fraction of the smaller frame side, the frame and fitted clip sizes, the
// circle centre in pixels and the anchor (1: a size change keeps the centre).
// The framework filter shares ownership of the part (see CVXVEFrameCenter).
// User-interface thread; the effect class writes under the cut parent's
// service lock.
#pragma once

#include "VXDefs.h"
#include "VXGeometry.h"

struct SVX_CIRCLE_FRAME {
    float position[2] = {0.0f, 0.0f};
    float size = 0.0f;
    int frameSize[2] = {0, 0};
    int clipSize[2] = {0, 0};
    int centre[2] = {0, 0};
    int anchor = 1;
};

class VX_API CVXVECircleFrame {
public:
    // A circle of diameter size centred in a frame of the engine's size (or
    // frame), anchor 1.
    explicit CVXVECircleFrame(float size);
    CVXVECircleFrame(float size, ST_SIZE frame);

    CVXVECircleFrame(const CVXVECircleFrame&) = delete;
    CVXVECircleFrame& operator=(const CVXVECircleFrame&) = delete;

    // trunc(min(W, H) x size) / 2, the product in single precision.
    int Radius() const;
    // centre = (near(W x x) + r, near(H x y) + r).
    void UpdateCenter();
    // Id 14: the square's corner moves, the centre follows.
    void MoveTo(const float position[2]);
    // Id 16: with anchor 1 the corner moves so that the centre stays; with
    // anchor 0 the corner stays and the centre follows.
    void Resize(float size);
    void SetClipSize(const int size[2]);
    // A copy's circle: position and size of other, the centre recomputed
    // from them; the copy keeps its own anchor.
    void CopyGeometry(const CVXVECircleFrame& other);

    SVX_CIRCLE_FRAME& Fields() { return m_fields; }
    const SVX_CIRCLE_FRAME& Fields() const { return m_fields; }

private:
    // The corner of a circle of the present size around the centre.
    void PlaceAroundCentre();

    SVX_CIRCLE_FRAME m_fields;
};
