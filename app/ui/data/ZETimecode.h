// Packed time codes at frame rates that need not be whole, and frame counts
// through a playback speed. Pure functions; any thread. Rates and speeds that
// are zero, negative or not numbers give zero results instead of undefined
// conversions.
#pragma once

#include <cstdint>

// {hours, minutes, seconds, frames}, shown as "%02d:%02d:%02d;%02d".
struct SZE_TIMECODE {
    uint8_t hours = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    uint8_t frames = 0;
};

// Frames per hour, per minute and per second.
struct SZE_FRAME_RATES {
    float perHour = 0;
    float perMinute = 0;
    float perSecond = 0;
};

// floor(h × per hour) + floor(m × per minute) + ceil(s × per second) + frames.
int64_t ZE_TimecodeToFrames(const SZE_TIMECODE& code, const SZE_FRAME_RATES& rates);
// Splits count into the time code; answers the frames byte.
int ZE_FramesToTimecode(SZE_TIMECODE& out, const SZE_FRAME_RATES& rates, int64_t count);
// The length from first to second, both included: sign 1 when second is not
// before first.
void ZE_TimecodeDiff(SZE_TIMECODE& out, const SZE_TIMECODE& first, const SZE_TIMECODE& second, int& sign,
                     const SZE_FRAME_RATES& rates);
// count + offset, limited to maximum, else raised to minimum; a negative sum
// gives 00:00:00;00 and answers 0, otherwise 1.
int ZE_OffsetTimecodeClamped(SZE_TIMECODE& out, const SZE_TIMECODE& code, const SZE_FRAME_RATES& rates,
                             int64_t offset, int64_t maximum, int64_t minimum);
// first + second (add) or first − second.
void ZE_AddTimecodes(SZE_TIMECODE& out, const SZE_TIMECODE& first, const SZE_TIMECODE& second, bool add,
                     const SZE_FRAME_RATES& rates);

// A source length of count frames played at ratio (1 normal, 2 twice as
// fast), at most maximum; exact leaves out the one frame of slack.
int ZE_ScaleFramesBySpeed(int count, float ratio, int maximum, bool exact);
// The inverse: the source frames that count played frames cover at ratio.
int ZE_UnscaleFramesBySpeed(int count, float ratio, int maximum);
