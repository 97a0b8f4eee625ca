// The pixel arithmetic every geometry effect family shares: the conversions
// of single-precision products to whole pixels, the engine's frame size and
// the fitting of a clip's picture into it. Pure functions; any thread.
#pragma once

#include "VXDefs.h"
#include "VXGeometry.h"

namespace vxgeo {

// A float cut toward zero to an int. Saturates at the int range and takes
// NaN as 0, so geometry from project files or key frames never makes the
// conversion undefined.
VX_API int Trunc(float value);
// A float rounded to the nearest int, halves away from zero; saturating, NaN 0.
VX_API int Near(float value);
// A fraction as whole units (per = 100 for percentages, 1000 for
// thousandths): the single-precision product with 1/1000 of a unit added
// before the cut, so that products just under a whole number (0.53 x 100 =
// 52.999996) store the number the user chose, and read back as written.
VX_API int WholeUnits(float value, float per);
// The frame size effects are made for: the export profile's while an export
// runs, else the engine controller's profile; 0 x 0 before the engine has one.
VX_API ST_SIZE EngineFrameSize();
// The clip size of a filter in a frame of size frame: the largest size of the
// clip's aspect inside the frame, sides rounded to the nearest pixel, when
// both sides of clip are non-zero; the frame size otherwise (and where the
// clip has no area to fit).
VX_API ST_SIZE FitClip(ST_SIZE frame, const int clip[2]);

} // namespace vxgeo
