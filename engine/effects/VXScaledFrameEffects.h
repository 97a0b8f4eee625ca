// The scaled-frame effects: Transform (kind 3) and the two chroma keys (kinds
// 66, 67) place the clip's picture as a zoomed box in the frame, kept by a
// CVXVEScaledFrame part. One hook set serves the three; a table gives each
// class's plain value ids and copy steps. User-interface thread.
#pragma once

#include "VXDefs.h"
#include "VXEffectDescriptor.h"

class CVXIEFilter;
class CVXVEScaledFrame;

extern VX_API const SVX_EFFECT_HOOKS kVXScaledFrameHooks;

// The scaled-frame part of Transform or a chroma key (null for any other
// filter). The framework filter shares its ownership.
VX_API CVXVEScaledFrame* VXEffect_ScaledFrameOf(CVXIEFilter& filter);
