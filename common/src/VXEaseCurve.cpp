#include "VXEaseCurve.h"

#include <cmath>

// The precision is part of each curve's definition, so that rendered values
// never drift between versions or between the two entry points: single
// precision throughout, except that the sine curves take sin/cos of a double
// argument.
namespace {

constexpr double kPi = 3.141592653589793;

// t multiplied by itself, left to right.
template <int N>
float Power(float t)
{
    float result = t;
    for (int i = 1; i < N; ++i)
        result *= t;
    return result;
}

// Odd powers rise back to 1 from below, even powers fall to it from above.
template <int N>
float PowerOut(float t)
{
    const float f = Power<N>(t - 1.0f);
    return N % 2 ? f + 1.0f : 1.0f - f;
}

template <int N>
float PowerInOut(float t)
{
    const float u = 2.0f * t;
    if (u < 1.0f)
        return Power<N>(u) / 2.0f;
    const float f = Power<N>(u - 2.0f);
    return N % 2 ? (f + 2.0f) / 2.0f : -(f - 2.0f) / 2.0f;
}

float Pow2(float exponent)
{
    return std::pow(2.0f, exponent);
}

} // namespace

namespace vx::ease {

float SineOut(float t) { return static_cast<float>(std::sin(t * (kPi / 2.0))); }
float SineInOut(float t) { return (1.0f - static_cast<float>(std::cos(t * kPi))) * 0.5f; }

float QuadIn(float t) { return Power<2>(t); }
float QuadOut(float t) { return -(t - 2.0f) * t; }

float CubicIn(float t) { return Power<3>(t); }
float CubicOut(float t) { return PowerOut<3>(t); }
float CubicInOut(float t) { return PowerInOut<3>(t); }

float QuartIn(float t) { return Power<4>(t); }
float QuartOut(float t) { return PowerOut<4>(t); }
float QuartInOut(float t) { return PowerInOut<4>(t); }

float QuintIn(float t) { return Power<5>(t); }
float QuintOut(float t) { return PowerOut<5>(t); }
float QuintInOut(float t) { return PowerInOut<5>(t); }

float ExpoIn(float t) { return t == 0.0f ? 0.0f : Pow2(10.0f * (t - 1.0f)); }
float ExpoOut(float t) { return t == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * t); }

float CircIn(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

float BounceOut(float t)
{
    constexpr float k = 7.5625f;
    if (t < 0.36363637f)
        return k * t * t;
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return k * t * t + 0.75f;
    }
    if (t < 0.90909094f) {
        t -= 0.8181818f;
        return k * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return k * t * t + 0.984375f;
}

float BounceInOut(float t)
{
    if (t < 0.5f)
        return (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f;
    return BounceOut(2.0f * t - 1.0f) / 2.0f + 0.5f;
}

} // namespace vx::ease
