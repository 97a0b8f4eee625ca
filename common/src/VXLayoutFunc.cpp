// Size fitting, re-timing, angles, random values and window sizes of
// VXImageFunc.h.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "VXImageFunc.h"

namespace {

bool HasArea(ST_SIZE s) { return s.width > 0 && s.height > 0; }

// The smaller of the two ratios target / source; both sizes have area.
double FitScale(ST_SIZE source, ST_SIZE target)
{
    const double rw = double(target.width) / source.width;
    const double rh = double(target.height) / source.height;
    return rh > rw ? rw : rh;
}

ST_POINT Centre(ST_SIZE result, ST_SIZE target)
{
    return {(target.width - result.width) / 2, (target.height - result.height) / 2};
}

// A position without a fitted picture: the centre of the target, or 0 on a
// side that has no length.
ST_POINT EmptyCentre(ST_SIZE target)
{
    return {target.width > 0 ? target.width / 2 : 0, target.height > 0 ? target.height / 2 : 0};
}

// Both sides are at most the target's, so the casts below stay in range.
ST_SIZE Fit(ST_SIZE source, ST_SIZE target)
{
    const double s = FitScale(source, target);
    return {int32_t(std::round(source.width * s)), int32_t(std::round(source.height * s))};
}

ST_SIZE FitAligned(ST_SIZE source, ST_SIZE target)
{
    const double s = FitScale(source, target);
    int32_t width = int32_t(source.width * s);
    int32_t height = int32_t(source.height * s);
    int64_t aligned = (int64_t(width) + 3) & ~int64_t(3);
    if (aligned > target.width)
        aligned = width & ~3;
    if (aligned != width) {
        width = int32_t(aligned);
        // In 64 bits: the 32-bit product of a wide picture would overflow.
        height = int32_t(double(int64_t(width) * source.height) / source.width);
    }
    return {width, height & ~1};
}

// A position in frames at one rate as a position at another, through whole
// microseconds; 0 when it does not fit in 32 bits.
int32_t NearestFrame(double microseconds, double toRate)
{
    const double frame = std::nearbyint(microseconds / 1000000.0 * toRate);
    if (!(frame >= double(INT32_MIN) && frame <= double(INT32_MAX)))
        return 0;
    return int32_t(frame);
}

// Whole microseconds of a frame position, or NaN when they pass 64 bits (the
// frame that follows is then out of range too).
double FrameMicroseconds(int32_t frame, double fromRate)
{
    const double us = std::trunc(frame / fromRate * 1000000.0);
    if (!(us >= -9.2e18 && us <= 9.2e18))
        return std::numeric_limits<double>::quiet_NaN();
    return double(int64_t(us));
}

int32_t Retime(int32_t frame, double fromRate, double toRate)
{
    return NearestFrame(FrameMicroseconds(frame, fromRate), toRate);
}

bool UsableRates(double fromRate, double toRate)
{
    return std::isfinite(fromRate) && std::isfinite(toRate) && fromRate != 0.0 && toRate != 0.0;
}

std::mt19937& RandomEngine()
{
    thread_local std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace

void VXI_GetMaxSize(ST_SIZE source, ST_SIZE target, ST_SIZE& result)
{
    ST_POINT unused;
    VXI_GetMaxSize(source, target, unused, result);
}

void VXI_GetMaxSize(ST_SIZE source, ST_SIZE target, ST_POINT& position, ST_SIZE& result)
{
    if (!HasArea(source) || !HasArea(target)) {
        result = {};
        position = EmptyCentre(target);
        return;
    }
    result = Fit(source, target);
    position = Centre(result, target);
}

void VXI_GetMaxSizeWAlign(ST_SIZE source, ST_SIZE target, ST_SIZE& result)
{
    ST_POINT unused;
    VXI_GetMaxSizeWAlign(source, target, unused, result);
}

void VXI_GetMaxSizeWAlign(ST_SIZE source, ST_SIZE target, ST_POINT& position, ST_SIZE& result)
{
    if (!HasArea(source) || !HasArea(target)) {
        result = {};
        position = EmptyCentre(target);
        return;
    }
    result = FitAligned(source, target);
    position = Centre(result, target);
}

void VXI_ReCalcSection(ST_SECTION& section, double fromRate, double toRate, int64_t outMicroseconds)
{
    if (!UsableRates(fromRate, toRate))
        return;
    if (section.in != 0)
        section.in = Retime(section.in, fromRate, toRate);
    const double outUs = outMicroseconds == -1 ? FrameMicroseconds(section.out, fromRate) : double(outMicroseconds);
    section.out = NearestFrame(outUs, toRate);
}

void VXI_ReCalcRange(CVXRange& range, double fromRate, double toRate)
{
    if (!UsableRates(fromRate, toRate))
        return;
    if (range.start != 0)
        range.start = Retime(range.start, fromRate, toRate);
    range.end = Retime(range.end, fromRate, toRate);
}

float VXI_GetArcPointToDegree(const ST_FPOINT& centre, const ST_FPOINT& point)
{
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r == 0.0f)
        return std::numeric_limits<float>::quiet_NaN();
    // Degrees from radians with pi at single precision, as stored angles were made.
    const double a = double(std::acos(std::fabs(dx) / r)) * 180.0 / double(3.14159265f);
    double degrees;
    if (dx >= 0)
        degrees = dy >= 0 ? a : 360.0 - a;
    else
        degrees = dy < 0 ? 180.0 + a : 180.0 - a;
    return float(degrees);
}

float VXI_RandomValue(int positive)
{
    std::uniform_real_distribution<float> value(positive ? 0.0f : -1.0f, 1.0f);
    return value(RandomEngine());
}

ST_SIZE VXI_GetDeviceSize(void* window)
{
    // No window stand-in can be asked for its rectangle yet.
    (void)window;
    return {};
}
