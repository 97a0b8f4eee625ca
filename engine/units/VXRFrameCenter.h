// CVXRFrameCenter: the placement of a framed shape unit: its top-left corner
// as fractions of the frame, its size as fractions (of the frame's sides for
// a rectangle frame, of the shorter side for a square frame), the frame size
// read once when the unit is made, the centre in pixels and the anchor mode
// (1: a size change keeps the centre; otherwise it keeps the corner). Single-
// precision products, cut toward zero, as the shape filters expect them.
#pragma once

#include "VXDefs.h"

class VX_API CVXRFrameCenter {
public:
    // Anchor 1, size 0.5 x 0.5, the engine's current output size, the centre
    // in the middle and a square of half the shorter side around it.
    CVXRFrameCenter();
    // The same for a given frame size.
    CVXRFrameCenter(int frameWidth, int frameHeight);
    virtual ~CVXRFrameCenter();

    // q: the short-side switch (a square frame measures both sides by the
    // shorter side of the frame).
    void UpdateCenter(bool q);
    void UpdatePosition(bool q);

    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    int m_nFrameW = 0;
    int m_nFrameH = 0;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
    float m_fWidth = 0.5f;
    float m_fHeight = 0.5f;
    int m_nFrameAnchor = 1;

private:
    void BaseSize(bool q, int& width, int& height) const;
};
