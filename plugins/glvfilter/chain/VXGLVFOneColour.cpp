/*
 * Scans CPU pictures row by row, either to prove that all pixels are equal or to find the box
 * around the pixels that aren't zero. Both functions honour a row stride wider than the pixels,
 * never read the padding, and refuse empty pictures or strides too short for a row.
 */
#include "VXGLVFOneColour.h"

#include <algorithm>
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

bool VXGLVF_ClearBox(const uint8_t* pixels, uint32_t width, uint32_t height, size_t rowBytes, int32_t box[4])
{
    if (!pixels || !width || !height || rowBytes < 4 * static_cast<size_t>(width))
        return false;
    // Copying the four bytes into an integer tests them at once and needs no alignment of the row.
    const auto set = [](const uint8_t* row, uint32_t x) {
        uint32_t v;
        std::memcpy(&v, row + 4 * static_cast<size_t>(x), sizeof v);
        return v != 0;
    };
    // A top of -1 means that no set pixel has been met yet.
    int32_t left = static_cast<int32_t>(width), right = 0, top = -1, bottom = 0;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels + y * rowBytes;
        uint32_t first = 0;
        while (first < width && !set(row, first))
            ++first;
        if (first == width)
            continue;
        uint32_t last = width - 1;
        // Needs no lower bound: the scan from the left found a set pixel, so this one stops there
        // at the latest.
        while (!set(row, last))
            --last;
        left = std::min(left, static_cast<int32_t>(first));
        // Right and bottom are exclusive: set pixels at 2 and 5 give left 2 and right 6.
        right = std::max(right, static_cast<int32_t>(last) + 1);
        if (top < 0)
            top = static_cast<int32_t>(y);
        bottom = static_cast<int32_t>(y) + 1;
    }
    if (top < 0) {
        box[0] = box[1] = box[2] = box[3] = 0;
        return true;
    }
    box[0] = left;
    box[1] = top;
    box[2] = right;
    box[3] = bottom;
    return true;
}
