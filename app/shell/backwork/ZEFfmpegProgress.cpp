/*
 * Collects ffmpeg's output into lines across calls and, at each line end, takes the number after
 * "frame=". Where the input is cut between calls does not matter, as the partial line stays in
 * m_line.
 */
#include "ZEFfmpegProgress.h"

namespace {
constexpr size_t kLongestLine = 4096;
constexpr long long kLargestFrame = 1LL << 40; // far beyond any video
} // namespace

void CZEFfmpegProgress::Feed(const char* data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            ReadLine();
            m_line.clear();
        } else if (m_line.size() < kLongestLine) {
            m_line.push_back(c);
        }
    }
}

void CZEFfmpegProgress::ReadLine()
{
    const size_t at = m_line.find("frame=");
    if (at == std::string::npos)
        return;
    // 6 is the length of "frame=": "frame=  120 fps" gives 120.
    size_t i = at + 6;
    while (i < m_line.size() && m_line[i] == ' ')
        ++i;
    long long number = 0;
    bool digits = false;
    while (i < m_line.size() && m_line[i] >= '0' && m_line[i] <= '9') {
        number = number * 10 + (m_line[i] - '0');
        digits = true;
        // Checked after every digit, so the product above cannot overflow; the previous frame
        // number stays.
        if (number > kLargestFrame)
            return; // noise, not a frame number
        ++i;
    }
    if (digits)
        m_lastFrame = number;
}
