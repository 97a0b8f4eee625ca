#include "VXGLVFEase.h"

#include <cmath>
#include <iterator>

// Single precision throughout, as the transitions were tuned with it; sine
// and cosine arguments and the elastic products are doubles rounded at the end.
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f;

float Pow2(float exponent)
{
    return std::pow(2.0f, exponent);
}

float Power(float x, int n)
{
    float result = 1.0f;
    for (int i = 0; i < n; ++i)
        result *= x;
    return result;
}

// The polynomial families (quad to quint) differ only in their power.
template <int N>
float PolyIn(float x)
{
    return Power(x, N);
}

template <int N>
float PolyOut(float x)
{
    // Odd powers rise back to 1 from below; even powers fall from above.
    return N % 2 ? Power(x - 1.0f, N) + 1.0f : 1.0f - Power(x - 1.0f, N);
}

template <int N>
float PolyInOut(float x)
{
    const float t = 2.0f * x;
    if (t < 1.0f)
        return Power(t, N) / 2.0f;
    return N % 2 ? (Power(t - 2.0f, N) + 2.0f) / 2.0f : -(Power(t - 2.0f, N) - 2.0f) / 2.0f;
}

float QuadInOut(float x)
{
    const float t = 2.0f * x;
    if (t < 1.0f)
        return t * t / 2.0f;
    return -((t - 1.0f) * (t - 3.0f) - 1.0f) / 2.0f;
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

// Indexed by id - 1.
constexpr Curve kCurves[] = {
    [](float x) { return 1.0f - static_cast<float>(std::cos(x * kPi / 2.0)); },
    [](float x) { return static_cast<float>(std::sin(x * kPi / 2.0)); },
    [](float x) { return (1.0f - static_cast<float>(std::cos(kPi * x))) / 2.0f; },
    PolyIn<2>,
    [](float x) { return -x * (x - 2.0f); },
    QuadInOut,
    PolyIn<3>,
    PolyOut<3>,
    PolyInOut<3>,
    PolyIn<4>,
    PolyOut<4>,
    PolyInOut<4>,
    PolyIn<5>,
    PolyOut<5>,
    PolyInOut<5>,
    [](float x) { return x == 0.0f ? 0.0f : Pow2(10.0f * (x - 1.0f)); },
    [](float x) { return x == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * x); },
    [](float x) {
        if (x == 0.0f || x == 1.0f)
            return x;
        const float t = 2.0f * x;
        if (t < 1.0f)
            return Pow2(10.0f * (t - 1.0f)) / 2.0f;
        return (2.0f - Pow2(-10.0f * (t - 1.0f))) / 2.0f;
    },
    [](float x) { return 1.0f - std::sqrt(1.0f - x * x); },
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
    [](float x) { return 1.0f - VXGLVF_BounceOut(1.0f - x); },
    VXGLVF_BounceOut,
    [](float x) {
        if (x < 0.5f)
            return (1.0f - VXGLVF_BounceOut(1.0f - 2.0f * x)) / 2.0f;
        return VXGLVF_BounceOut(2.0f * x - 1.0f) / 2.0f + 0.5f;
    },
};
static_assert(std::size(kCurves) == 30);

} // namespace

float VXGLVF_Ease(int id, float x)
{
    const unsigned index = static_cast<unsigned>(id) - 1u;
    return index < std::size(kCurves) ? kCurves[index](x) : x;
}

float VXGLVF_BounceOut(float x)
{
    constexpr float k = 7.5625f;
    if (x < 0.36363637f)
        return k * x * x;
    if (x < 0.72727275f) {
        x -= 0.54545456f;
        return k * x * x + 0.75f;
    }
    if (x < 0.90909094f) {
        x -= 0.8181818f;
        return k * x * x + 0.9375f;
    }
    x -= 0.95454544f;
    return k * x * x + 0.984375f;
}
