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
