#include "VXGLVFEase.h"

#include <cmath>
#include <iterator>

#include "VXEaseCurve.h"

// Single precision throughout, as the transitions were tuned with it; sine
// and cosine arguments and the elastic products are doubles rounded at the
// end. The curves key-frame interpolation defines alike come from the base
// library (VXEaseCurve.h); the ones here are the transitions' own.
namespace {

namespace ease = vx::ease;

constexpr double kPi = 3.14159265358979323846;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f;

float Pow2(float exponent)
{
    return std::pow(2.0f, exponent);
}

float ElasticIn(float x)
{
    if (x == 0.0f || x == 1.0f)
        return x;
    const double s = std::sin((x - 1.0 - 0.075) * 2.0 * kPi / 0.3);
    return static_cast<float>(-static_cast<double>(Pow2(10.0f * (x - 1.0f))) * s);
}

float ElasticOut(float x)
{
    if (x == 0.0f || x == 1.0f)
        return x;
    const double s = std::sin((x - 0.075) * 2.0 * kPi / 0.3);
    return static_cast<float>(static_cast<double>(Pow2(-10.0f * x)) * s + 1.0);
}

float ElasticInOut(float x)
{
    if (x == 0.0f || x == 1.0f)
        return x;
    const float t = 2.0f * x;
    const double s = std::sin((t - 1.0 - 0.1125) * 2.0 * kPi / 0.45);
    if (t < 1.0f)
        return static_cast<float>(-static_cast<double>(Pow2(10.0f * (t - 1.0f))) * s / 2.0);
    return static_cast<float>(static_cast<double>(Pow2(-10.0f * (t - 1.0f))) * s / 2.0 + 1.0);
}

using Curve = float (*)(float);

// Indexed by id - 1 (key-frame types are one above these ids). Rows of its
// own where the two define a curve differently: sine in, quad in-out, expo
// in-out, circ out and in-out by other formulas that round otherwise; back and
// elastic by other shapes.
constexpr Curve kCurves[] = {
    [](float x) { return 1.0f - static_cast<float>(std::cos(x * kPi / 2.0)); },
    ease::SineOut,
    ease::SineInOut,
    ease::QuadIn,
    ease::QuadOut,
    [](float x) {
        const float t = 2.0f * x;
        if (t < 1.0f)
            return t * t / 2.0f;
        return -((t - 1.0f) * (t - 3.0f) - 1.0f) / 2.0f;
    },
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
    [](float x) {
        if (x == 0.0f || x == 1.0f)
            return x;
        const float t = 2.0f * x;
        if (t < 1.0f)
            return Pow2(10.0f * (t - 1.0f)) / 2.0f;
        return (2.0f - Pow2(-10.0f * (t - 1.0f))) / 2.0f;
    },
    ease::CircIn,
    [](float x) { return std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f)); },
    [](float x) {
        const float t = 2.0f * x;
        if (t < 1.0f)
            return (1.0f - std::sqrt(1.0f - t * t)) / 2.0f;
        return (std::sqrt(1.0f - (t - 2.0f) * (t - 2.0f)) + 1.0f) / 2.0f;
    },
    [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); },
    [](float x) {
        const float f = x - 1.0f;
        return f * f * ((kBack + 1.0f) * f + kBack) + 1.0f;
    },
    [](float x) {
        const float t = 2.0f * x;
        if (t < 1.0f)
            return t * t * ((kBackInOut + 1.0f) * t - kBackInOut) / 2.0f;
        const float f = t - 2.0f;
        return (f * f * ((kBackInOut + 1.0f) * f + kBackInOut) + 2.0f) / 2.0f;
    },
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    ease::BounceIn,
    ease::BounceOut,
    ease::BounceInOut,
};
static_assert(std::size(kCurves) == 30);

} // namespace

float VXGLVF_Ease(int id, float x)
{
    const unsigned index = static_cast<unsigned>(id) - 1u;
    return index < std::size(kCurves) ? kCurves[index](x) : x;
}

float VXGLVF_BounceOut(float x) { return ease::BounceOut(x); }
