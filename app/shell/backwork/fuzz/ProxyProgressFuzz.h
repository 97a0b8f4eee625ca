// What the ffmpeg-output fuzz target does with one input, shared with the
// test that replays the inputs kept in inputs/: the bytes fed to the
// "frame=" reader whole and again in pieces cut at the input's own bytes;
// both must give the same frame number, never below -1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ZEFfmpegProgress.h"

namespace vx::fuzz {

inline long long RunProxyProgress(const uint8_t* data, size_t size)
{
    CZEFfmpegProgress whole, pieces;
    whole.Feed(reinterpret_cast<const char*>(data), size);
    for (size_t at = 0; at < size;) {
        const size_t piece = 1 + data[at] % 17;
        const size_t take = piece < size - at ? piece : size - at;
        pieces.Feed(reinterpret_cast<const char*>(data + at), take);
        at += take;
    }
    if (whole.LastFrame() != pieces.LastFrame() || whole.LastFrame() < -1)
        std::abort();
    return whole.LastFrame();
}

} // namespace vx::fuzz
