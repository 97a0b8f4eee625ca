// The taps of the blur's one-dimensional passes (VXGLVFBlurPasses.h): the
// Gaussian of the picture as linear filtering reconstructs it between texel
// centres, weighed at whole texels out to three deviations and one texel;
// each two neighbouring texels are read as one linearly filtered fetch
// between them at their weights' centre, so a pass needs about half the
// reads of its texels. At deviations well under a texel the picture still
// softens by the filter's tent, as the blur always did. Pure arithmetic,
// any thread.
#pragma once

#include <cstdint>

struct STVXGLVF_BLUR_TAPS {
    // Pairs of fetches on both sides of the centre, at most kMaxPairs (wider
    // kernels join more than two texels into a fetch).
    static constexpr int kMaxPairs = 24;
    int32_t count = 0;
    // [0] the centre texel's weight, then per pair its offset in texels and
    // the weight of each of its two fetches (at + and - offset); the weights
    // add up to 1.
    float values[1 + 2 * kMaxPairs] = {1.0f};
};

// The blur's deviation in texels along one axis of a picture drawn `drawn`
// texels long on that axis: intensity 0..100 gives up to 15 pixels at a
// shorter side of 1080 of the frame (resolution, its width and height); a
// frame size under one pixel takes the drawn picture's own.
float VXGLVF_BlurDeviation(int32_t intensity, const float resolution[2], const uint32_t drawn[2], int axis);

// The taps of a Gaussian of deviation sigma texels; none (the centre at
// weight 1) below a thousandth of a texel.
void VXGLVF_BlurTaps(float sigma, STVXGLVF_BLUR_TAPS& taps);
