// Value-to-pixel arithmetic of the bars and sliders: single-precision
// floating point, results taken to the nearest integer with halves going to
// the even one. An empty range (maximum <= minimum) or an empty pixel span
// never divides: the fraction is 0, so everything sits at the low end and
// every point maps to the minimum. Free functions; any thread.
#pragma once

#include <cmath>
#include <cstdint>

// The integer nearest to x, halves to even; saturates outside int's range
// (a float that does not fit would be undefined to convert).
inline int ZE_NearestEven(float x)
{
    if (!(x == x))
        return 0;
    const float r = std::nearbyint(x); // the default rounding mode: to nearest, ties to even
    if (r >= 2147483520.0f)
        return INT32_MAX;
    if (r <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int>(r);
}

// (value − minimum) / (maximum − minimum) in float; 0 for an empty range.
inline float ZE_ValueFraction(int value, int minimum, int maximum)
{
    if (maximum <= minimum)
        return 0.0f;
    return static_cast<float>(value - minimum) / static_cast<float>(maximum - minimum);
}

// The pixel offset of a value along a span of length pixels.
inline int ZE_ValueToOffset(int value, int minimum, int maximum, int length)
{
    return ZE_NearestEven(static_cast<float>(length) * ZE_ValueFraction(value, minimum, maximum));
}

// The value steps above the minimum of an offset along a span of length
// pixels: nearest(offset / length × (maximum − minimum)); 0 for an empty span
// or range.
inline int ZE_OffsetToSteps(int offset, int length, int minimum, int maximum)
{
    if (length <= 0 || maximum <= minimum)
        return 0;
    return ZE_NearestEven(static_cast<float>(offset) / static_cast<float>(length) *
                          static_cast<float>(maximum - minimum));
}
