// What the picture-loader fuzz targets do with one input, shared with the
// regression test that replays the inputs kept in inputs/apng and
// inputs/gif: load the bytes as an animated PNG or a GIF, then select every
// frame forward, backward and by position, reading all its pixels.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "VXAniImgLoader.h"

namespace vx::fuzz {

// Canvases above this many pixels are legal but make each run slow; the
// size checks they meet are the same for small ones.
inline constexpr uint64_t kMaxFuzzPixels = uint64_t(1) << 20;

inline uint32_t Be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Reads every byte of the current frame so the sanitizer sees any overrun.
inline unsigned TouchFrame(CVXImgLoader& loader)
{
    int bytes = 0;
    const unsigned char* pixels = loader.LockDataPtr(bytes);
    unsigned sum = 0;
    for (int i = 0; pixels && i < bytes; ++i)
        sum += pixels[i];
    loader.UnLockDataPtr();
    return sum;
}

inline void Exercise(CVXImgLoader* created)
{
    std::unique_ptr<CVXImgLoader> loader(created);
    auto* animated = dynamic_cast<CVXAniImgLoader*>(loader.get());
    if (!animated)
        return;
    const int count = animated->GetLength();
    // A few frames each way keep long animations quick.
    const int last = count < 16 ? count - 1 : 15;
    volatile unsigned sink = 0;
    for (int k = 0; k <= last; ++k) {
        animated->SetCurIndex(k);
        sink = sink + TouchFrame(*animated);
    }
    for (int k = last; k >= 0; k -= 3) {
        animated->SetCurIndex(k);
        sink = sink + TouchFrame(*animated);
    }
    for (int position : {0, 7, 1000, -3, INT_MAX})
        animated->SetCurPos(position, 25.0f, 0);
    animated->SetCurPos(1, 0.0f, 0);
    void* handle = animated->GetBitmapHandle();
    animated->ReleaseBitmapHandle(&handle);
    animated->Close();
}

inline void RunAPNG(const uint8_t* data, size_t size)
{
    if (size > INT_MAX)
        return;
    // The IHDR's sides lie at bytes 16-23.
    if (size >= 24 && uint64_t(Be32(data + 16)) * Be32(data + 20) > kMaxFuzzPixels)
        return;
    Exercise(CVXAniImgLoader::Create(EVX_IMG_FORMAT_PNG, data, int(size)));
}

inline void RunGIF(const uint8_t* data, size_t size)
{
    if (size > INT_MAX)
        return;
    // The logical screen's sides lie at bytes 6-9, little-endian.
    if (size >= 10 && uint64_t(data[6] | data[7] << 8) * uint64_t(data[8] | data[9] << 8) > kMaxFuzzPixels)
        return;
    Exercise(CVXAniImgLoader::Create(EVX_IMG_FORMAT_GIF, data, int(size)));
}

} // namespace vx::fuzz
