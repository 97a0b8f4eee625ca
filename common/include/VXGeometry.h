// Plain records of sizes, points, sections and ranges that cross every
// library boundary. No behaviour of their own.
#pragma once

#include <cstdint>

struct ST_SIZE {
    int32_t width = 0;
    int32_t height = 0;
};

struct ST_POINT {
    int32_t x = 0;
    int32_t y = 0;
};

struct ST_FSIZE {
    float width = 0.0f;
    float height = 0.0f;
};

struct ST_FPOINT {
    float x = 0.0f;
    float y = 0.0f;
};

// A clip's or filter's first and last frame position.
struct ST_SECTION {
    int32_t in = 0;
    int32_t out = 0;
};

// A range of frame positions.
struct CVXRange {
    int32_t start = 0;
    int32_t end = 0;
};
