// CropScale (kind 83): a region whose one size is a fraction of the frame
// width and, separately, of the frame height, so its arithmetic is that of a
// CVXVEFrameCenter box of size (s, s); free (anchor 0) when made, with its
// geometry in "pos_x", "pos_y" and "size" doubles. User-interface thread.
#pragma once

#include "VXDefs.h"
#include "VXEffectDescriptor.h"

extern VX_API const SVX_EFFECT_HOOKS kVXCropScaleHooks;
