// Plain rectangle records of the drawing code: integer and float rectangles
// and the translate-and-scale record of the device contexts. No behaviour.
#pragma once

#include <cstdint>

// Right and bottom are exclusive: width = right - left.
struct ST_RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct ST_FRECT {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// A translation (x, y) followed by a scaling (sx, sy).
struct ST_FRECT2 {
    float x = 0.0f;
    float y = 0.0f;
    float sx = 1.0f;
    float sy = 1.0f;
};
