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
