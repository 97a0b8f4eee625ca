// Where the background filter puts the audio picture on its canvas.
#pragma once

#include "VXGeometry.h"

struct SVX_DR_BG_PLACE {
    ST_POINT position;
    ST_SIZE size;
};

// Landscape frames: a box 0.43 of the height tall; portrait and square ones:
// a box a quarter of the height wide; every step truncated. The picture is
// fitted into the box and centred in the frame. Nothing for empty sizes.
SVX_DR_BG_PLACE VXDR_PlaceBackground(const ST_SIZE& picture, const ST_SIZE& frame);
