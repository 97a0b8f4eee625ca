#include "VXGLVFBlurTaps.h"

#include <algorithm>
#include <cmath>

namespace {

// The Gaussian of deviation sigma over the picture as linear filtering
// reads it between texel centres: the kernel's weight at whole texel j is
// the Gaussian times the tent of the texel's filter, integrated.
class TentGaussian {
public:
    explicit TentGaussian(double sigma) : m_sigma(sigma) {}
    double At(double j) const
    {
        const double left = (1.0 - j) * (Cdf(j) - Cdf(j - 1)) + Moment(j) - Moment(j - 1);
        const double right = (1.0 + j) * (Cdf(j + 1) - Cdf(j)) - (Moment(j + 1) - Moment(j));
        return left + right;
    }

private:
    double Cdf(double t) const { return 0.5 * std::erfc(-t / (m_sigma * std::sqrt(2.0))); }
    // The integral of x times the density up to t.
    double Moment(double t) const
    {
        return -m_sigma / std::sqrt(2.0 * 3.14159265358979323846) * std::exp(-t * t / (2.0 * m_sigma * m_sigma));
    }
    double m_sigma;
};

} // namespace

float VXGLVF_BlurDeviation(int32_t intensity, const float resolution[2], const uint32_t drawn[2], int axis)
{
    const float k = static_cast<float>(std::clamp(intensity, 0, 100)) * 0.01f;
    float width = resolution[0], height = resolution[1];
    if (!(std::min(width, height) >= 1.0f)) {
        width = static_cast<float>(drawn[0]);
        height = static_cast<float>(drawn[1]);
    }
    const float frame = axis == 0 ? width : height;
    const float sigma = 15.0f * k * std::min(width, height) / 1080.0f * static_cast<float>(drawn[axis]) / frame;
    return std::isfinite(sigma) && sigma > 0.0f ? sigma : 0.0f;
}

void VXGLVF_HalvedBlurDeviations(float sigma, float deviations[2])
{
    // Variances in texels of the whole picture, r = 2 texels to a halved
    // one: the full-size blur spreads by sigma^2 + 1/6 (the tent of linear
    // filtering); the halved one by the horizontal pass's s0^2 + 1/6 and the
    // enlargement's r^2/6 across, by the box of r rows, (r^2 - 1)/12, the
    // vertical pass's r^2 (s1^2 + 1/6) and the enlargement's r^2/6 down.
    const double full = double(sigma) * sigma + 1.0 / 6.0;
    const double across = full - 1.0 / 6.0 - 4.0 / 6.0;
    const double down = (full - 3.0 / 12.0 - 4.0 / 6.0) / 4.0 - 1.0 / 6.0;
    deviations[0] = static_cast<float>(std::sqrt(std::max(across, 0.0)));
    deviations[1] = static_cast<float>(std::sqrt(std::max(down, 0.0)));
}

void VXGLVF_QuarteredBlurDeviations(float sigma, float deviations[2], bool quarterInput)
{
    // Variances in texels of the whole picture, r = 4 texels to a quarter's
    // one. Across: the input's two-column box, (2^2 - 1)/12, the horizontal
    // pass's 2^2 (s0^2 + 1/6) in texels of the halved input, the
    // enlargement's r^2/6. Down: the boxes of the input's two rows and of the
    // two halved rows the horizontal pass reads between, together one of r
    // rows, (r^2 - 1)/12, the vertical pass's r^2 (s1^2 + 1/6), the
    // enlargement's r^2/6. A quarter input has that box across too.
    const double full = double(sigma) * sigma + 1.0 / 6.0;
    const double down = (full - 15.0 / 12.0 - 16.0 / 6.0) / 16.0 - 1.0 / 6.0;
    const double across = quarterInput ? down : (full - 3.0 / 12.0 - 16.0 / 6.0) / 4.0 - 1.0 / 6.0;
    deviations[0] = static_cast<float>(std::sqrt(std::max(across, 0.0)));
    deviations[1] = static_cast<float>(std::sqrt(std::max(down, 0.0)));
}

void VXGLVF_BlurTaps(float sigma, STVXGLVF_BLUR_TAPS& taps, bool betweenTexels, bool oneATexel)
{
    constexpr int kMaxPairs = STVXGLVF_BLUR_TAPS::kMaxPairs;
    taps = {};
    if (!(sigma >= 1.0e-3f))
        return;
    // Past 4096 texels of radius a frame is all one colour anyway.
    const double deviation = std::min(double(sigma), 4096.0 / 3.0);
    const int radius = static_cast<int>(std::ceil(3.0 * deviation)) + 1;
    taps.wholeTexels = oneATexel && !betweenTexels && radius <= kMaxPairs;
    const int span = taps.wholeTexels ? 1 : std::max(2, (radius + kMaxPairs - 1) / kMaxPairs);
    const TentGaussian kernel(deviation);
    // Between texels the nearest texels lie half a texel away on either
    // side: they pair with their neighbours like the others, and the centre
    // has no weight of its own. Pairs read about the centre texel instead
    // would land on every other texel there.
    // Either way the texels read lie within the radius of the pixel: between
    // texels the last sits half a texel inside it (one more, at most 0.04 %
    // of the weight on each side, would cost a fetch of its own).
    const double shift = betweenTexels ? 0.5 : 0.0;
    const int nearest = betweenTexels ? 0 : 1;
    const int last = betweenTexels ? radius - 1 : radius;
    const double centre = betweenTexels ? 0.0 : kernel.At(0);
    double total = centre;
    for (int j = nearest; j <= last; ++j)
        total += 2.0 * kernel.At(j + shift);
    taps.values[0] = static_cast<float>(centre / total);
    for (int first = nearest; first <= last; first += span) {
        double sum = 0.0, moment = 0.0;
        for (int j = first; j < first + span && j <= last; ++j) {
            sum += kernel.At(j + shift);
            moment += (j + shift) * kernel.At(j + shift);
        }
        if (!(sum > 0.0))
            break;
        taps.values[1 + 2 * taps.count] = static_cast<float>(moment / sum);
        taps.values[2 + 2 * taps.count] = static_cast<float>(sum / total);
        ++taps.count;
    }
}
