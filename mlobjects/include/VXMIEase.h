// Ease: the fraction of a value change done at fraction t of the way from one
// key to the next, for each key-frame interpolation type. Pure; any thread.
#pragma once

#include "VXDefs.h"

// Types 2-31 are the ease curves of EVX_KEYFRM_TYPE; every other type
// (linear, hold and unknown ones) answers t. t is not clamped, and the back
// and elastic curves leave 0..1 between the ends.
VX_API float Ease(int type, float t);
