// CVXVEScaledFrame: the zoomed clip box's arithmetic.
#include "VXVEScaledFrame.h"

#include "VXMIFilter.h"
#include "VXVEGeometry.h"
#include "VXVEGeometryBlock.h"

using vxgeo::Near;
using vxgeo::Trunc;

namespace {

// (whole - half) / side with the subtraction in whole numbers and the
// division in single precision; a side of 0 (no profile yet) gives 0.
float ToFraction(long long whole, int side)
{
    return side != 0 ? static_cast<float>(whole) / static_cast<float>(side) : 0.0f;
}

// trunc(side x scale) / 2, the product in single precision.
int HalfScaled(int side, float scale)
{
    // Cuts twice, once after scaling and once in the halving: a side of 101 at scale 0.75 gives
    // 75.75, then 75, then 37. Corner and centre conversions must use this same half, or they stop
    // cancelling out.
    const float product = static_cast<float>(side) * scale;
    return Trunc(product) / 2;
}

} // namespace

CVXVEScaledFrame::CVXVEScaledFrame() : CVXVEScaledFrame(vxgeo::EngineFrameSize()) {}

CVXVEScaledFrame::CVXVEScaledFrame(ST_SIZE frame) : m_fields(std::make_shared<SVX_SCALED_FRAME>())
{
    // Clip size starts equal to frame size, so FillsFrame holds and offsets pass through
    // unconverted until SetClipSize says otherwise.
    SVX_SCALED_FRAME& f = *m_fields;
    f.frameSize[0] = f.clipSize[0] = frame.width;
    f.frameSize[1] = f.clipSize[1] = frame.height;
    f.centre[0] = frame.width / 2;
    f.centre[1] = frame.height / 2;
}

bool CVXVEScaledFrame::FillsFrame() const
{
    // Both sides must match exactly. A 1440 x 1080 clip in a 1920 x 1080 frame does not fill it,
    // and both axes then take the converting path.
    const SVX_SCALED_FRAME& f = *m_fields;
    return f.clipSize[0] == f.frameSize[0] && f.clipSize[1] == f.frameSize[1];
}

void CVXVEScaledFrame::GetOffset(float out[2]) const
{
    const SVX_SCALED_FRAME& f = *m_fields;
    if (FillsFrame()) {
        out[0] = f.offset[0];
        out[1] = f.offset[1];
        return;
    }
    // Derives the corner from the centre: frame width 1920, clip width 1440, scale 0.5 and centre
    // 960 give (960 - 360) / 1920 = 0.3125, while the stored offset is (960 - 480) / 1920 = 0.25.
    // Widening to long long keeps the subtraction from overflowing int.
    out[0] = ToFraction(static_cast<long long>(f.centre[0]) - HalfScaled(f.clipSize[0], f.scale), f.frameSize[0]);
    out[1] = ToFraction(static_cast<long long>(f.centre[1]) - HalfScaled(f.clipSize[1], f.scale), f.frameSize[1]);
}

void CVXVEScaledFrame::SetOffset(const float in[2])
{
    SVX_SCALED_FRAME& f = *m_fields;
    if (FillsFrame()) {
        f.offset[0] = in[0];
        f.offset[1] = in[1];
    } else {
        for (int i = 0; i < 2; ++i) {
            const float corner = static_cast<float>(f.frameSize[i]) * in[i];
            // Corner plus half the clip box is the centre; minus half the frame box it is the
            // stored corner. In the same example 0.3125 gives 600 + 360 - 480 = 480, stored as
            // 0.25.
            const long long whole = static_cast<long long>(Near(corner)) + HalfScaled(f.clipSize[i], f.scale) -
                                    HalfScaled(f.frameSize[i], f.scale);
            f.offset[i] = ToFraction(whole, f.frameSize[i]);
        }
    }
    // Must follow the writes above, since the centre is computed from the stored offset.
    UpdateCenter();
}

void CVXVEScaledFrame::UpdateCenter()
{
    SVX_SCALED_FRAME& f = *m_fields;
    for (int i = 0; i < 2; ++i) {
        const float corner = static_cast<float>(f.frameSize[i]) * f.offset[i];
        f.centre[i] = Near(corner) + HalfScaled(f.frameSize[i], f.scale);
    }
}

int CVXVEScaledFrame::SetScale(float scale)
{
    SVX_SCALED_FRAME& f = *m_fields;
    if (FillsFrame()) {
        f.scale = scale;
        UpdateCenter();
        return 0;
    }
    // Keep the old scale before overwriting it; the centre shift below needs both.
    const float old = f.scale;
    f.scale = scale;
    for (int i = 0; i < 2; ++i) {
        // Moves the centre by the change in half size, so the corner stays. Clip width 1440 going
        // from scale 1 to 0.5 takes centre 960 to 960 + 360 - 720 = 600, and the corner is 240
        // before and after.
        f.centre[i] = f.centre[i] + HalfScaled(f.clipSize[i], scale) - HalfScaled(f.clipSize[i], old);
        f.offset[i] =
            ToFraction(static_cast<long long>(f.centre[i]) - HalfScaled(f.frameSize[i], scale), f.frameSize[i]);
    }
    return 1;
}

// The centre stays put, so the corner GetOffset reports can move: at scale 1 and centre 960,
// narrowing the clip from 1920 to 1440 changes it from 0 to 240 / 1920 = 0.125.
void CVXVEScaledFrame::SetClipSize(const int size[2])
{
    SVX_SCALED_FRAME& f = *m_fields;
    const ST_SIZE clip = vxgeo::FitClip({f.frameSize[0], f.frameSize[1]}, size);
    f.clipSize[0] = clip.width;
    f.clipSize[1] = clip.height;
}

// Copies values into the existing block instead of sharing other's, so pointers already published
// to a filter stay valid.
void CVXVEScaledFrame::CopyGeometry(const CVXVEScaledFrame& other)
{
    *m_fields = *other.m_fields;
}

int CVXVEScaledFrame::Publish(CVXMIFilter& filter)
{
    // Share first, so the filter holds the block before it gets a pointer into it. PublishAnchor
    // uses the same name, so whichever runs second adds no further share.
    vxgeo::ShareBlock(filter, "_vx.scaled.frame", m_fields);
    return filter.Set("offset", static_cast<void*>(m_fields->offset));
}

int CVXVEScaledFrame::PublishAnchor(CVXMIFilter& filter)
{
    vxgeo::ShareBlock(filter, "_vx.scaled.frame", m_fields);
    return filter.Set("anchor", static_cast<void*>(&m_fields->anchor));
}
