// Plain records and codes of the framework object layer: the object types kept
// in "sv_obj", frame ranges and sections, and the records its operations fill
// for the engine. No behaviour of their own; values are passed freely between
// threads.
#pragma once

#include <cstdint>

#include "VXGeometry.h"

// Object type of a producer, kept in the framework property "sv_obj"; the
// engine picks its render unit by it.
enum EVX_OBJ_TYPE : int32_t {
    EVX_OBJ_NONE = 0,
    EVX_OBJ_VIDEO = 2,
    EVX_OBJ_AUDIO = 3,
    EVX_OBJ_BACKGROUND = 5,
    EVX_OBJ_SHAPE = 6,
    EVX_OBJ_MULTI_IMAGE = 7,
    EVX_OBJ_TEXT = 8,
    EVX_OBJ_IMAGE = 9,
};

// A clip's frames in a play list: end is the first frame after the clip.
struct ST_RANGE {
    int32_t start = 0;
    int32_t end = 0;
};

// A section {in, out} of inclusive frame positions; a record made for reading
// starts as {-1, -1}, the value the re-timing operations read as "whole clip".
struct CVXSection : ST_SECTION {
    CVXSection() : ST_SECTION{-1, -1} {}
    CVXSection(int32_t in, int32_t out) : ST_SECTION{in, out} {}
};

// A picture fetched from a frame. The pixels belong to the frame.
struct SVX_IMGDATA {
    int32_t rgbOrder = 0; // 1 when the frame's "rgb_corder" is set
    uint8_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

// What the engine needs to decide on a proxy clip.
struct SVX_CLIP_PROXY_INFO {
    int32_t valid = 0;
    int32_t frames = 0; // frame count at the source's own rate
    int32_t isPCM = 0;  // the audio codec is a PCM one
};

// The section and speed an audio-level scan covers.
struct SVX_AUDIO_LEVEL_INFO {
    int32_t in = 0;
    int32_t out = 0;
    int32_t speed = 100; // percent
};
