// The circle effects: TrimPathCircle (kind 13), MagnifyingGlass (154) and
// CircularSector (191) on one CVXVECircleFrame part and one hook set; a table
// gives each class's start size, plain ids and copied properties.
// User-interface thread.
#pragma once

#include "VXDefs.h"
#include "VXEffectDescriptor.h"

class CVXIEFilter;
class CVXVECircleFrame;

extern VX_API const SVX_EFFECT_HOOKS kVXCircleHooks;

// The circle part of a circle effect (null for any other filter). The
// framework filter shares its ownership.
VX_API CVXVECircleFrame* VXEffect_CircleFrameOf(CVXIEFilter& filter);
