#include "VXGLVFOneColour.h"

#include <cstring>

bool VXGLVF_IsOneColour(const uint8_t* pixels, size_t pixelBytes, uint32_t width, uint32_t height, size_t rowBytes)
{
    const size_t used = pixelBytes * width;
    if (!pixels || !pixelBytes || !width || !height || rowBytes < used)
        return false;
    // The first row repeats its first pixel when every byte equals the one a
    // pixel before it; every other row must then equal the first.
    if (std::memcmp(pixels + pixelBytes, pixels, used - pixelBytes) != 0)
        return false;
    for (uint32_t y = 1; y < height; ++y)
        if (std::memcmp(pixels + y * rowBytes, pixels, used) != 0)
            return false;
    return true;
}
