// The placement arithmetic the picture units share: where an object of a
// drawn size goes in a page for an alignment (0 free, 1-9 the three-by-three
// grid from top-left, row by row) and the engine's page size. Pure
// functions; interface thread.
#pragma once

#include "VXDefs.h"
#include "VXGeometry.h"

// The top-left corner, as fractions of page, of an object drawn w x h pixels
// at alignment; (0, 0) for a page without area.
VX_API ST_FPOINT VXRender_AlignedOffset(int alignment, float w, float h, ST_SIZE page);
// The engine's output size: the export profile's while an export runs with
// its own, else the project's; 0 x 0 before the engine has one.
VX_API ST_SIZE VXRender_PageSize();

class CVXMotionData;

// The motion record's values the picture units map their value ids onto, in
// the order both lists give them: rotation, opacity, the enter effect (type,
// ease, seconds, fade), the exit's, and repeat. Seconds are floats, the rest
// ints.
enum class EVXMotionValue : int {
    Rotation,
    Opacity,
    EnterType,
    EnterEase,
    EnterSeconds,
    EnterFade,
    OutType,
    OutEase,
    OutSeconds,
    OutFade,
    Repeat,
};

// Read or write one motion value; 0 without a record.
VX_API int VXRender_GetMotionValue(const CVXMotionData* motion, EVXMotionValue value, void* out);
VX_API int VXRender_SetMotionValue(CVXMotionData* motion, EVXMotionValue value, const void* in);
