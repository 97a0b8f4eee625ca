// Codes shared by the graphic objects, their attribute sets and pickers:
// the drawing parts of an attribute set and the placement kinds. Plain values.
#pragma once

#include <cstdint>

enum EVX_GPOBJ_CUNIT_TYPE : int32_t {
    EVX_GPOBJ_CUNIT_FONT = 1,
    EVX_GPOBJ_CUNIT_BORDER = 2,
    EVX_GPOBJ_CUNIT_BRUSH = 4,
    EVX_GPOBJ_CUNIT_BGBRUSH = 5,
    EVX_GPOBJ_CUNIT_SHADOW = 6,
    EVX_GPOBJ_CUNIT_IMAGE = 7,
};

// Where the frame renderer places an object; only free (0) uses the offset.
enum EVX_POS_TYPE : int32_t {
    EVX_POS_FREE = 0,
    EVX_POS_TOP_LEFT = 1,
    EVX_POS_TOP_CENTER = 2,
    EVX_POS_TOP_RIGHT = 3,
    EVX_POS_MIDDLE_LEFT = 4,
    EVX_POS_CENTER = 5,
    EVX_POS_MIDDLE_RIGHT = 6,
    EVX_POS_BOTTOM_LEFT = 7,
    EVX_POS_BOTTOM_CENTER = 8,
    EVX_POS_BOTTOM_RIGHT = 9,
};

enum EVX_HOR_ALIGN_TYPE : int32_t {
    EVX_HOR_ALIGN_LEFT = 0,
    EVX_HOR_ALIGN_CENTER = 1,
    EVX_HOR_ALIGN_RIGHT = 2,
};
