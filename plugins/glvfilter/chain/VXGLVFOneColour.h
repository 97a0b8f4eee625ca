// Whether a CPU picture is one colour throughout: a flat background track
// (black, or any colour clip) arrives as a full-size picture every frame, and
// the chain then clears a target to its colour instead of uploading the
// picture and drawing it. Any thread; reads only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "VXDefs.h"

// True when each of the height rows of width pixels of pixelBytes bytes
// (rowBytes apart) repeats the first pixel's bytes. A picture that differs
// early (most do, in their first row) costs a few comparisons.
VX_API bool VXGLVF_IsOneColour(const uint8_t* pixels, size_t pixelBytes, uint32_t width, uint32_t height,
                               size_t rowBytes);

// The box (left, top, right, bottom, rows top first) of the pixels of four
// bytes not all 0 in a picture of height rows of width pixels (rowBytes
// apart): outside it the picture is transparent black. An empty box (all
// 0 0 0 0) when every pixel is; false without pixels.
VX_API bool VXGLVF_ClearBox(const uint8_t* pixels, uint32_t width, uint32_t height, size_t rowBytes,
                            int32_t box[4]);
