// Easing curves of the transitions: turn a linear progress into an eased
// one. Pure; any thread.
#pragma once

#include "VXDefs.h"

// Ids 1-30 are the sine, quad, cubic, quart, quint, expo, circ, back,
// elastic and bounce curves (in, out, in-out each); 0 and any other id,
// negative ones included, answer x. x is not clamped.
VX_API float VXGLVF_Ease(int id, float x);
VX_API float VXGLVF_BounceOut(float x);
