#include "VXMIEase.h"

#include <cmath>
#include <iterator>

#include "VXIFDKFrameInfo.h"

// The precision is part of each curve's definition, so that rendered values
// never drift between versions: single precision throughout, except that the
// sine, back and elastic in-out curves take sin/cos of a double argument.
namespace {

using EaseFunc = float (*)(float);

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2.0;

// Elastic in and out: amplitude, period / 2π and the phase that makes the
// curves meet 0 and 1 exactly at their far ends.
constexpr float kElasticA = 1.2f;
constexpr float kElasticK = 0.05570423f;
const float kElasticS = kElasticK * std::asin(0.8333333f);
// Elastic in-out: 13π/2.
constexpr double kElasticW = 20.420352248333657;

float DSin(double x)
{
    return static_cast<float>(std::sin(x));
}

float Pow2(float x)
{
    return std::pow(2.0f, x);
}

// Bounce out in four parabolas.
float Bounce(float t)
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

// The back curve's own shape, shared by its three forms.
float BackIn(float f)
{
    return f * f * f - f * DSin(f * kPi);
}

float Linear(float t)
{
    return t;
}

// Indexed by EVX_KEYFRM_TYPE.
constexpr EaseFunc kCurves[] = {
    Linear, // linear
    Linear, // hold: the caller keeps the earlier value itself
    [](float t) { return DSin((t - 1.0f) * kHalfPi) + 1.0f; },
    [](float t) { return DSin(t * kHalfPi); },
    [](float t) { return (1.0f - static_cast<float>(std::cos(t * kPi))) * 0.5f; },
    [](float t) { return t * t; },
    [](float t) { return -(t - 2.0f) * t; },
    [](float t) { return t < 0.5f ? 2.0f * t * t : 4.0f * t - 2.0f * t * t - 1.0f; },
    [](float t) { return t * t * t; },
    [](float t) {
        const float f = t - 1.0f;
        return f * f * f + 1.0f;
    },
    [](float t) {
        if (t < 0.5f)
            return 4.0f * t * t * t;
        const float f = 2.0f * t - 2.0f;
        return 0.5f * f * f * f + 1.0f;
    },
    [](float t) { return t * t * t * t; },
    [](float t) {
        const float f = t - 1.0f;
        return f * f * f * (1.0f - t) + 1.0f;
    },
    [](float t) {
        if (t < 0.5f)
            return 8.0f * t * t * t * t;
        const float f = t - 1.0f;
        return 1.0f - 8.0f * f * f * f * f;
    },
    [](float t) { return t * t * t * t * t; },
    [](float t) {
        const float f = t - 1.0f;
        return f * f * f * f * f + 1.0f;
    },
    [](float t) {
        if (t < 0.5f)
            return 16.0f * t * t * t * t * t;
        const float f = 2.0f * t - 2.0f;
        return 0.5f * f * f * f * f * f + 1.0f;
    },
    [](float t) { return t == 0.0f ? 0.0f : Pow2(10.0f * (t - 1.0f)); },
    [](float t) { return t == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * t); },
    [](float t) {
        if (t == 0.0f || t == 1.0f)
            return t;
        if (t < 0.5f)
            return 0.5f * Pow2(20.0f * t - 10.0f);
        return 1.0f - 0.5f * Pow2(10.0f - 20.0f * t);
    },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return std::sqrt((2.0f - t) * t); },
    [](float t) {
        if (t < 0.5f)
            return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
        return 0.5f * (std::sqrt((2.0f * t - 3.0f) * (1.0f - 2.0f * t)) + 1.0f);
    },
    BackIn,
    [](float t) { return 1.0f - BackIn(1.0f - t); },
    [](float t) {
        if (t < 0.5f)
            return 0.5f * BackIn(2.0f * t);
        return 0.5f * (1.0f - BackIn(1.0f - (2.0f * t - 1.0f))) + 0.5f;
    },
    [](float t) {
        return kElasticA * Pow2(10.0f * (t - 1.0f)) * std::sin((kElasticS - (t - 1.0f)) / kElasticK);
    },
    [](float t) { return 1.0f - kElasticA * Pow2(-10.0f * t) * std::sin((t + kElasticS) / kElasticK); },
    [](float t) {
        if (t < 0.5f)
            return 0.5f * DSin(kElasticW * (2.0f * t)) * Pow2(10.0f * (2.0f * t - 1.0f));
        return 0.5f * (DSin(-kElasticW * (2.0f * t)) * Pow2(-10.0f * (2.0f * t - 1.0f)) + 2.0f);
    },
    [](float t) { return 1.0f - Bounce(1.0f - t); },
    Bounce,
    [](float t) {
        const float u = 2.0f * t;
        return u <= 1.0f ? 0.5f * (1.0f - Bounce(1.0f - u)) : 0.5f * (Bounce(u - 1.0f) + 1.0f);
    },
};
static_assert(std::size(kCurves) == EVX_KEYFRM_BOUNCE_INOUT + 1);

} // namespace

float Ease(int type, float t)
{
    if (type < 0 || type >= static_cast<int>(std::size(kCurves)))
        return t;
    return kCurves[type](t);
}
