// CVXVEFrameCenter: the box geometry of the frame-centre effect family (crop
// and mask boxes, picture in picture, trim paths, waves): the box's top-left
// corner and size as fractions of the frame, the frame and fitted clip sizes
// and the box centre in pixels, and the anchor (1: a size change keeps the
// centre, 0: it keeps the corner).
//
// The fields live in one block whose address the framework filter's data
// properties ("offset", "size", "anchor") publish; the framework filter shares
// ownership of the block (Publish), so a filter that outlives its engine
// object (still held by a clip or a frame in flight) reads the last values,
// never freed memory. The engine object writes the fields on the user-
// interface thread under the cut parent's service lock (the effect class
// takes it); the plug-in reads them under the same lock.
#pragma once

#include <memory>

#include "VXDefs.h"
#include "VXGeometry.h"

class CVXMIFilter;

// The published fields; the data properties point into this record.
struct SVX_FRAME_CENTRE {
    float offset[2] = {0.0f, 0.0f};
    int frameSize[2] = {0, 0};
    int clipSize[2] = {0, 0};
    int centre[2] = {0, 0};
    float size[2] = {0.0f, 0.0f};
    int anchor = 1;
    // PIP's "Position.Offset" pair (the picture's shift inside its window);
    // no other class publishes it.
    float positionOffset[2] = {0.0f, 0.0f};
};

class VX_API CVXVEFrameCenter {
public:
    // Anchor 1, the engine's frame size, clip size = frame size, the centre
    // in the middle of the frame; offset and size (0, 0) until the effect
    // class writes its defaults.
    CVXVEFrameCenter();
    // The same for a given frame size.
    explicit CVXVEFrameCenter(ST_SIZE frame);
    virtual ~CVXVEFrameCenter();

    CVXVEFrameCenter(const CVXVEFrameCenter&) = delete;
    CVXVEFrameCenter& operator=(const CVXVEFrameCenter&) = delete;

    // Fits a clip's picture size into the frame (both sides non-zero), else
    // takes the frame size. Nothing else changes.
    virtual void SetClipSize(const int size[2]);
    // The centre from offset and size: trunc(W x w) / 2 + near(W x x), and
    // the same for y, in single-precision products.
    void UpdateCenter();
    // Geometry id 14: the corner moves, the centre follows.
    void MoveTo(const float offset[2]);
    // Geometry id 15: with anchor 1 the corner moves so that the centre
    // stays; with anchor 0 the corner stays and the centre follows. A frame
    // without area keeps the corner.
    void Resize(const float size[2]);
    // The geometry of a copy: offset and size of other, the centre recomputed
    // from them (the copy's own box, not its constructor's middle), and PIP's
    // position offset; the copy keeps its own anchor (anchored, as made).
    void CopyGeometry(const CVXVEFrameCenter& other);

    SVX_FRAME_CENTRE& Fields() { return *m_fields; }
    const SVX_FRAME_CENTRE& Fields() const { return *m_fields; }

    // Points filter's data properties "offset" (and "size" when withSize)
    // at the fields and hands the filter a share of their block.
    int Publish(CVXMIFilter& filter, bool withSize);
    // Points filter's "anchor" at the anchor field.
    int PublishAnchor(CVXMIFilter& filter);

private:
    std::shared_ptr<SVX_FRAME_CENTRE> m_fields;
};
