// Shared pixel arithmetic of the geometry effects.
#include "VXVEGeometry.h"

#include <cmath>
#include <limits>

#include "VXHostFacts.h"
#include "VXImageFunc.h"

namespace vxgeo {

namespace {

// Converting a double outside the int range is undefined in C++, so the limits are tested before
// the cast. NaN needs its own test first, because it fails both comparisons and would reach the
// cast.
int Saturate(double whole)
{
    if (std::isnan(whole))
        return 0;
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

} // namespace

int Trunc(float value)
{
    return Saturate(std::trunc(static_cast<double>(value)));
}

int Near(float value)
{
    // std::round rounds halves away from zero.
    return Saturate(std::round(static_cast<double>(value)));
}

int WholeUnits(float value, float per)
{
    const float product = value * per;
    return Trunc(product + 0.001f);
}

ST_SIZE EngineFrameSize()
{
    // Stays 0 x 0 when there are no host facts.
    int size[2] = {0, 0};
    if (CVXHostFacts* host = VXHost_Facts())
        host->GetPreviewSize(size, nullptr);
    return {size[0], size[1]};
}

ST_SIZE FitClip(ST_SIZE frame, const int clip[2])
{
    if (!clip || clip[0] == 0 || clip[1] == 0)
        return frame;
    ST_SIZE fitted;
    VXI_GetMaxSize({clip[0], clip[1]}, frame, fitted);
    // A very thin clip can lose a side to rounding: 10000 x 1 in a 100 x 100 frame would be 100 x
    // 0.01, so the whole frame is used.
    return fitted.width > 0 && fitted.height > 0 ? fitted : frame;
}

} // namespace vxgeo
