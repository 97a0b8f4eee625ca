// The frame-centre effect family: the 21 video effect classes whose box (or
// offset and one-number size) is a CVXVEFrameCenter. One hook set serves them
// all; a table gives each class's defaults and which geometry ids it answers.
// User-interface thread.
#pragma once

#include "VXDefs.h"
#include "VXEffectDescriptor.h"

class CVXIEFilter;
class CVXVEFrameCenter;

// The hooks of every frame-centre row (ids 13-15, the class's one-number size
// id, clip size, copies).
extern VX_API const SVX_EFFECT_HOOKS kVXFrameCentreHooks;

// The frame-centre part of a filter of the family (null for any other
// filter). The framework filter shares its ownership.
VX_API CVXVEFrameCenter* VXEffect_FrameCenterOf(CVXIEFilter& filter);
