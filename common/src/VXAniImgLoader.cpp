/*
 * Chooses a PNG or GIF loader and keeps the frame clock that animated loaders share. SetTiming
 * turns per-frame delays into running end times in m_timing and derives the length, average frame
 * rate and duration from them. SetCurPos then maps a playback position to a frame by searching
 * those end times, so it returns 0 until SetTiming has supplied some. Close puts these fields back
 * to their unloaded values.
 */
#include "VXAniImgLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>

int CVXAniImgLoader::IsSteamLoader() const { return 1; }

int64_t CVXAniImgLoader::GetDuration() const { return m_nDuration; }

void CVXAniImgLoader::Close()
{
    CVXImgLoader::Close();
    m_nCurIndex = -1;
    m_nLength = 0;
    m_fFPS = 0.0f;
    m_nDuration = -1;
    m_timing.clear(); // the storage stays for the next load
}

int CVXAniImgLoader::SetCurPos(int position, float fps, int /*flag*/)
{
    const int count = int(m_timing.size());
    if (count == 0 || !(fps > 0.0f) || !std::isfinite(fps))
        return 0;
    // Position counts ticks at the caller's rate: with 1000 units per second, fps 10 and position
    // 2, t is 200. End times {100, 300} then give frame 1, while t = 100 still gives frame 0. A t
    // at or past the last end time stays on the last frame.
    const double t = double(m_nUnitsPerSecond) / fps * position;
    int k = count - 1;
    if (double(m_timing[size_t(count - 1)]) > t) {
        // Playing on searches forward from the current frame, a jump back
        // from the start; either search ends, as the last end time passes t.
        const int c = m_nCurIndex < 0 ? 0 : m_nCurIndex;
        k = t > double(m_timing[size_t(c)]) ? c + 1 : 0;
        while (double(m_timing[size_t(k)]) < t)
            ++k;
    }
    return SetCurIndex(k);
}

void CVXAniImgLoader::SetTiming(const std::vector<uint32_t>& delays)
{
    uint64_t total = 0;
    for (uint32_t delay : delays)
        total += delay;
    // If the delays are all zero, each frame gets UniformStep() instead, as the end times would
    // otherwise all coincide.
    const bool uniform = total == 0;
    m_timing.clear();
    m_timing.reserve(delays.size());
    total = 0;
    for (uint32_t delay : delays) {
        total += uniform ? UniformStep() : delay;
        // Delays of hours on end could pass 32 bits; such frames end together.
        m_timing.push_back(uint32_t(std::min<uint64_t>(total, std::numeric_limits<uint32_t>::max())));
    }
    m_nLength = int32_t(delays.size());
    if (m_nLength == 0 || total == 0)
        return;
    // Delays {100, 300} at 1000 units per second average 200, so 5 fps, and the duration is 400 *
    // 1000 = 400000 microseconds.
    m_fFPS = float(double(m_nUnitsPerSecond) / (double(total) / m_nLength));
    m_nDuration = int64_t(total) * (1000000 / m_nUnitsPerSecond);
}

CVXImgLoader* CVXAniImgLoader::Create(const VXWChar* path, SVX_IMG_INFO& info)
{
    return Create(VXI_GetImgFormatByName(path), path, info);
}

CVXImgLoader* CVXAniImgLoader::Create(EVX_IMG_FORMAT format, const VXWChar* path, SVX_IMG_INFO& info)
{
    switch (format) {
    case EVX_IMG_FORMAT_PNG: return CreatePNGLoader(path, info);
    case EVX_IMG_FORMAT_GIF: return CreateGIFLoader(path, info);
    default: return nullptr;
    }
}

CVXImgLoader* CVXAniImgLoader::Create(EVX_IMG_FORMAT format, const unsigned char* bytes, int length)
{
    switch (format) {
    case EVX_IMG_FORMAT_PNG: return CreatePNGLoader(bytes, length);
    case EVX_IMG_FORMAT_GIF: return CreateGIFLoader(bytes, length);
    default: return nullptr;
    }
}
