// CVXVECircleFrame: circle arithmetic.
#include "VXVECircleFrame.h"

#include <algorithm>

#include "VXVEGeometry.h"

using vxgeo::Near;
using vxgeo::Trunc;

CVXVECircleFrame::CVXVECircleFrame(float size) : CVXVECircleFrame(size, vxgeo::EngineFrameSize()) {}

// The corner is derived, not given: size, frame and centre must be set before PlaceAroundCentre
// reads them.
CVXVECircleFrame::CVXVECircleFrame(float size, ST_SIZE frame)
{
    SVX_CIRCLE_FRAME& f = m_fields;
    f.size = size;
    f.anchor = 1;
    f.frameSize[0] = f.clipSize[0] = frame.width;
    f.frameSize[1] = f.clipSize[1] = frame.height;
    f.centre[0] = frame.width / 2;
    f.centre[1] = frame.height / 2;
    PlaceAroundCentre();
}

// In a 1920 x 1080 frame a size of 0.5 gives a diameter of 540 and a radius of 270. Halving is in
// whole pixels, so a diameter of 5 gives 2.
int CVXVECircleFrame::Radius() const
{
    const float side = static_cast<float>(std::min(m_fields.frameSize[0], m_fields.frameSize[1]));
    const float diameter = side * m_fields.size;
    return Trunc(diameter) / 2;
}

void CVXVECircleFrame::PlaceAroundCentre()
{
    SVX_CIRCLE_FRAME& f = m_fields;
    // A frame without pixels (no profile yet) keeps the stored corner.
    if (f.frameSize[0] == 0 || f.frameSize[1] == 0)
        return;
    // With that radius and the centre at (960, 540), the corner is (690, 270) pixels, stored as
    // about (0.359, 0.25). The long long keeps centre minus radius from overflowing.
    const long long r = Radius();
    for (int i = 0; i < 2; ++i)
        f.position[i] = static_cast<float>(f.centre[i] - r) / static_cast<float>(f.frameSize[i]);
}

void CVXVECircleFrame::UpdateCenter()
{
    SVX_CIRCLE_FRAME& f = m_fields;
    const int r = Radius();
    for (int i = 0; i < 2; ++i) {
        // The reverse of PlaceAroundCentre: corner plus radius. The sum is formed in long long and
        // clamped, since a far-off corner plus the radius could exceed an int.
        const float corner = static_cast<float>(f.frameSize[i]) * f.position[i];
        f.centre[i] = static_cast<int>(std::clamp<long long>(static_cast<long long>(Near(corner)) + r, INT32_MIN, INT32_MAX));
    }
}

void CVXVECircleFrame::MoveTo(const float position[2])
{
    m_fields.position[0] = position[0];
    m_fields.position[1] = position[1];
    UpdateCenter();
}

void CVXVECircleFrame::Resize(float size)
{
    m_fields.size = size;
    if (m_fields.anchor == 1)
        PlaceAroundCentre();
    else
        UpdateCenter();
}

void CVXVECircleFrame::SetClipSize(const int size[2])
{
    const ST_SIZE clip = vxgeo::FitClip({m_fields.frameSize[0], m_fields.frameSize[1]}, size);
    m_fields.clipSize[0] = clip.width;
    m_fields.clipSize[1] = clip.height;
}

// The frame size is not copied, so the centre is worked out for this circle's own frame.
void CVXVECircleFrame::CopyGeometry(const CVXVECircleFrame& other)
{
    m_fields.position[0] = other.m_fields.position[0];
    m_fields.position[1] = other.m_fields.position[1];
    m_fields.size = other.m_fields.size;
    UpdateCenter();
}
