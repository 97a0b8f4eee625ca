#include "VXMIEase.h"

#include <cmath>
#include <iterator>

#include "VXEaseCurve.h"
#include "VXIFDKFrameInfo.h"

// The precision is part of each curve's definition, so that rendered values
// never drift between versions: single precision throughout, except that the
// sine, back and elastic in-out curves take sin/cos of a double argument. The
// curves the GL transitions define alike come from the base library
// (VXEaseCurve.h); the ones here are this layer's own.
namespace {

using EaseFunc = float (*)(float);
namespace ease = vx::ease;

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

// The back curve's own shape, shared by its three forms.
float BackIn(float f)
{
    return f * f * f - f * DSin(f * kPi);
}

float Linear(float t)
{
    return t;
}

// Indexed by EVX_KEYFRM_TYPE, one above the GL transitions' ids (hold has no
// GL id). Rows of its own where the two define a curve differently: sine in,
// quad in-out, expo in-out, circ out and in-out by other formulas that round
// otherwise; back and elastic by other shapes.
constexpr EaseFunc kCurves[] = {
    Linear, // linear
    Linear, // hold: the caller keeps the earlier value itself
    [](float t) { return DSin((t - 1.0f) * kHalfPi) + 1.0f; },
    ease::SineOut,
    ease::SineInOut,
    ease::QuadIn,
    ease::QuadOut,
    [](float t) { return t < 0.5f ? 2.0f * t * t : 4.0f * t - 2.0f * t * t - 1.0f; },
    ease::CubicIn,
    ease::CubicOut,
    ease::CubicInOut,
    ease::QuartIn,
    ease::QuartOut,
    ease::QuartInOut,
    ease::QuintIn,
    ease::QuintOut,
    ease::QuintInOut,
    ease::ExpoIn,
    ease::ExpoOut,
    [](float t) {
        if (t == 0.0f || t == 1.0f)
            return t;
        if (t < 0.5f)
            return 0.5f * Pow2(20.0f * t - 10.0f);
        return 1.0f - 0.5f * Pow2(10.0f - 20.0f * t);
    },
    ease::CircIn,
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
    ease::BounceIn,
    ease::BounceOut,
    ease::BounceInOut,
};
static_assert(std::size(kCurves) == EVX_KEYFRM_BOUNCE_INOUT + 1);

} // namespace

float Ease(int type, float t)
{
    if (type < 0 || type >= static_cast<int>(std::size(kCurves)))
        return t;
    return kCurves[type](t);
}
