// The easing curves that key-frame interpolation (the object layer's Ease)
// and the GL transitions (VXGLVF_Ease) define alike, kept once for both; each
// entry point maps its own ids onto them and keeps the curves it defines
// differently. A curve maps the fraction t of the way (not clamped) to the
// fraction of the change done. Pure; any thread.
#pragma once

#include "VXDefs.h"

namespace vx::ease {

VX_API float SineOut(float t);
VX_API float SineInOut(float t);

VX_API float QuadIn(float t);
VX_API float QuadOut(float t);

VX_API float CubicIn(float t);
VX_API float CubicOut(float t);
VX_API float CubicInOut(float t);

VX_API float QuartIn(float t);
VX_API float QuartOut(float t);
VX_API float QuartInOut(float t);

VX_API float QuintIn(float t);
VX_API float QuintOut(float t);
VX_API float QuintInOut(float t);

// Exactly 0 at t = 0 (in) and exactly 1 at t = 1 (out).
VX_API float ExpoIn(float t);
VX_API float ExpoOut(float t);

VX_API float CircIn(float t);

// Bounce out in four parabolas; the in and in-out forms mirror it.
VX_API float BounceIn(float t);
VX_API float BounceOut(float t);
VX_API float BounceInOut(float t);

} // namespace vx::ease
