// Reads the ffmpeg program's "-stats" output as it arrives in pieces: lines
// end at "\r" (or "\n"); a line holding "frame=" gives the number after it
// (blanks skipped, digits up to the next other character). The last number
// read counts. An unfinished line is kept up to 4 KiB; beyond that it is
// noise and dropped.
#pragma once

#include <cstddef>
#include <string>

class CZEFfmpegProgress {
public:
    void Feed(const char* data, size_t size);
    // The last frame number read; -1 before any.
    long long LastFrame() const { return m_lastFrame; }

private:
    void ReadLine();

    std::string m_line;
    long long m_lastFrame = -1;
};
