// The taps of the blur's one-dimensional passes (VXGLVFBlurPasses.h): the
// Gaussian of the picture as linear filtering reconstructs it between texel
// centres, weighed at whole texels out to three deviations and one texel;
// each two neighbouring texels are read as one linearly filtered fetch
// between them at their weights' centre, so a pass needs about half the
// reads of its texels, or, where the pixel drawn sits on a texel centre and
// the kernel fits the taps, each texel by an unfiltered fetch of its own. At
// deviations well under a texel the picture still softens by the filter's
// tent, as the blur always did. Pure arithmetic, any thread.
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
    // Each fetch reads one texel, at a whole number of texels from the
    // centre: the input can be read unfiltered.
    bool wholeTexels = false;
};

// The blur's deviation in texels along one axis of a picture drawn `drawn`
// texels long on that axis: intensity 0..100 gives up to 15 pixels at a
// shorter side of 1080 of the frame (resolution, its width and height); a
// frame size under one pixel takes the drawn picture's own.
float VXGLVF_BlurDeviation(int32_t intensity, const float resolution[2], const uint32_t drawn[2], int axis);

// From this deviation (texels of the drawn picture, on its shorter axis) up
// the blur runs on half the picture's size: the horizontal pass reads every
// other column and averages each two rows, the vertical pass blurs that, and
// its consumer enlarges it by linear filtering. A fifth of the fetches on a
// quarter of the pixels; below it the halving's box and the enlargement's
// tent would soften the picture more than the deviation asks for.
inline constexpr float kVXGLVF_BlurHalveFrom = 3.5f;

// A preview's blur halves from this deviation up: a preview is drawn at a
// fraction of the export's size, where the export's blur would draw on the
// whole (smaller) picture, and on a software renderer its two passes then
// cost more than the rest of the clip's chain. The halving keeps the blur's
// spread (its passes' deviations make up for the box and the enlargement)
// and only its shape strays, within a few levels at hard edges.
inline constexpr float kVXGLVF_PreviewBlurHalveFrom = 2.0f;

// From twice that deviation up, and when the blur's input is drawn halved,
// the horizontal pass halves the halved picture again: the blur runs on a
// quarter of the picture's size, each pass with a deviation of at least
// about 1.75 texels again, and its consumer enlarges it by four. A sixteenth
// of the pixels of the whole for about the same taps a pixel.
inline constexpr float kVXGLVF_BlurQuarterFrom = 2.0f * kVXGLVF_BlurHalveFrom;

// The deviations of the passes of a blur of deviation sigma texels drawn on
// half the picture's size: [0] the horizontal pass's, in texels of the whole
// picture, [1] the vertical pass's, in texels of the halved one. Each is
// less than sigma by what the halving's two-row box and the enlargement's
// tent add, so the whole spreads by sqrt(sigma^2 + 1/6) texels as the blur
// at full size does.
void VXGLVF_HalvedBlurDeviations(float sigma, float deviations[2]);

// The same for a blur drawn on a quarter of the size from an input drawn
// halved (2 x 2 means): [0] the horizontal pass's, in texels of the halved
// input it reads between every two columns and rows, [1] the vertical
// pass's, in texels of the quarter. quarterInput: the input is drawn at a
// quarter (4 x 4 means), which the horizontal pass reads at its texels, as
// the vertical pass does the quarter: both take [1].
void VXGLVF_QuarteredBlurDeviations(float sigma, float deviations[2], bool quarterInput = false);

// The taps of a Gaussian of deviation sigma texels; none (the centre at
// weight 1) below a thousandth of a texel. betweenTexels: the pixel drawn
// sits on the line between two texels (the halving horizontal pass reads
// the whole picture at every other column's right edge). oneATexel: where
// the kernel's texels fit the taps, a fetch each (taps.wholeTexels) rather
// than a filtered fetch of two: llvmpipe reads four texels for every
// filtered fetch, one for an unfiltered one.
void VXGLVF_BlurTaps(float sigma, STVXGLVF_BLUR_TAPS& taps, bool betweenTexels = false, bool oneATexel = false);
