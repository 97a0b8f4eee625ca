// The four-point effects: Perspective4Pos (kind 36), Crop4Points (63),
// Crop4PointsMask (112), PagePeel (152) and PageCurl (153) keep four corner
// points as fractions of the frame, published as the data properties
// "position1" to "position4". One hook set serves the five; a table gives
// each class's first corner id, default points, plain ids and copies. The
// framework filter shares ownership of the points (see CVXVEFrameCenter).
// User-interface thread; writes hold the cut parent's service lock.
#pragma once

#include "VXDefs.h"
#include "VXEffectDescriptor.h"

class CVXIEFilter;

struct SVX_FOUR_POINTS {
    float points[4][2] = {};
};

extern VX_API const SVX_EFFECT_HOOKS kVXFourPointHooks;

// The points of a four-point effect (null for any other filter).
VX_API SVX_FOUR_POINTS* VXEffect_FourPointsOf(CVXIEFilter& filter);
