/*
 * Converts packed time codes to frame counts and back, and does its arithmetic on the counts.
 * Differences, offsets and sums all turn codes into frames, calculate there and split the result
 * again. The two conversions must round each part the same way, or a code would not survive the
 * round trip. The speed functions work on plain counts and share only the rate check and the
 * clamped rounding.
 */
#include "ZETimecode.h"

#include <cmath>
#include <limits>

namespace {

bool IsRate(float rate) { return std::isfinite(rate) && rate > 0.0f; }
bool AreRates(const SZE_FRAME_RATES& r) { return IsRate(r.perHour) && IsRate(r.perMinute) && IsRate(r.perSecond); }

// Truncation toward zero without leaving the range of the target.
int64_t ToInt64(double v)
{
    if (std::isnan(v))
        return 0;
    // The limit lies just below 2^63, so the cast at the end stays in range.
    if (v >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(v);
}

// lrintf (nearest, halves to even) clamped into int.
int RoundToInt(float v)
{
    if (std::isnan(v))
        return 0;
    // This is the largest float below 2^31; the next one no longer fits an int.
    if (v >= 2147483520.0f)
        return std::numeric_limits<int>::max();
    if (v <= -2147483520.0f)
        return std::numeric_limits<int>::min();
    return int(lrintf(v));
}

} // namespace

int64_t ZE_TimecodeToFrames(const SZE_TIMECODE& code, const SZE_FRAME_RATES& rates)
{
    // Without usable rates only the frames byte counts.
    if (!AreRates(rates))
        return code.frames;
    // At 107892, 1798.2 and 29.97 frames, 01:01:01;05 gives 107892 + 1798 + 30 + 5 = 109725.
    return ToInt64(std::floor(code.hours * double(rates.perHour))) +
           ToInt64(std::floor(code.minutes * double(rates.perMinute))) +
           ToInt64(std::ceil(code.seconds * double(rates.perSecond))) + code.frames;
}

int ZE_FramesToTimecode(SZE_TIMECODE& out, const SZE_FRAME_RATES& rates, int64_t count)
{
    out = SZE_TIMECODE();
    if (!AreRates(rates))
        return 0;
    // Each step takes off the part with the rounding used in ZE_TimecodeToFrames. At the same
    // rates, 109725 leaves 1833 after one hour, 35 after one minute and 5 after one second, where
    // 29.97 rounds up to 30.
    const double hours = double(ToInt64(double(count) / rates.perHour));
    const double r1 = double(count) - std::floor(hours * rates.perHour);
    const double minutes = double(ToInt64(r1 / rates.perMinute));
    const double r2 = r1 - std::floor(minutes * rates.perMinute);
    const double seconds = double(ToInt64(r2 / rates.perSecond));
    const int64_t frames = ToInt64(r2 - std::ceil(seconds * rates.perSecond));
    // Each part keeps its low byte, as the packed record does.
    out.hours = uint8_t(ToInt64(hours));
    out.minutes = uint8_t(ToInt64(minutes));
    out.seconds = uint8_t(ToInt64(seconds));
    out.frames = uint8_t(frames);
    return out.frames;
}

void ZE_TimecodeDiff(SZE_TIMECODE& out, const SZE_TIMECODE& first, const SZE_TIMECODE& second, int& sign,
                     const SZE_FRAME_RATES& rates)
{
    const int64_t a = ZE_TimecodeToFrames(first, rates);
    // The added frame makes the end inclusive: two equal codes are one frame long.
    const int64_t b = ZE_TimecodeToFrames(second, rates) + 1;
    if (a == b) {
        out = SZE_TIMECODE();
        sign = 1;
        return;
    }
    sign = a < b ? 1 : 0;
    ZE_FramesToTimecode(out, rates, a < b ? b - a : a - b);
}

int ZE_OffsetTimecodeClamped(SZE_TIMECODE& out, const SZE_TIMECODE& code, const SZE_FRAME_RATES& rates,
                             int64_t offset, int64_t maximum, int64_t minimum)
{
    int64_t v = ZE_TimecodeToFrames(code, rates) + offset;
    // This comes before the limits, so a negative sum is not raised to minimum.
    if (v < 0) {
        out = SZE_TIMECODE();
        return 0;
    }
    if (v > maximum)
        v = maximum;
    else if (v < minimum)
        v = minimum;
    ZE_FramesToTimecode(out, rates, v);
    return 1;
}

void ZE_AddTimecodes(SZE_TIMECODE& out, const SZE_TIMECODE& first, const SZE_TIMECODE& second, bool add,
                     const SZE_FRAME_RATES& rates)
{
    const int64_t a = ZE_TimecodeToFrames(first, rates);
    const int64_t b = ZE_TimecodeToFrames(second, rates);
    ZE_FramesToTimecode(out, rates, add ? a + b : a - b);
}

int ZE_ScaleFramesBySpeed(int count, float ratio, int maximum, bool exact)
{
    if (!IsRate(ratio))
        return 0;
    if (count == 0 && (exact || ratio <= 1.0f))
        return 0;
    if (ratio == 1.0f)
        return count;
    // The slack is added before scaling: 10 frames at ratio 2 give 22, or 20 when exact. The
    // 64-bit sum keeps the largest int from overflowing.
    const int64_t n = (ratio > 1.0f && !exact) ? int64_t(count) + 1 : count;
    const int scaled = RoundToInt(float(n) * ratio);
    return scaled < maximum ? scaled : maximum;
}

int ZE_UnscaleFramesBySpeed(int count, float ratio, int maximum)
{
    if (!IsRate(ratio) || count == 0)
        return 0;
    if (ratio == 1.0f)
        return count;
    if (ratio < 1.0f) {
        const int v = RoundToInt(float(count) / ratio);
        return v < maximum ? v : maximum;
    }
    // Looks for the largest d whose scaled, rounded length still fits in count. The division is
    // only a first guess, corrected by one step either way. For count 2 at ratio 2.5 it gives 0,
    // but one frame scales to 2.5, which rounds to 2, so the answer is 1.
    int64_t d = ToInt64(std::floor(float(count) / ratio));
    if (RoundToInt(float(d) * ratio) > count)
        --d;
    if (RoundToInt(float(d + 1) * ratio) <= count)
        ++d;
    return d < maximum ? int(d) : maximum;
}
