// Reading a GIF's frame delays without decoding it: a walk over its blocks
// that notes, for each image, the delay of the graphic control extension
// before it. Free function over bytes; any thread. Internal to the base
// library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One item per image in file order: its delay in hundredths of a second, or
// -1 when no graphic control extension precedes it. The walk stops at the
// trailer, at an unknown block and where the bytes end.
std::vector<int32_t> ReadGIFDelays(const unsigned char* bytes, size_t size);
