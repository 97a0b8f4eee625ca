// Gaussian blur, one axis a pass: the chain draws the class as a horizontal
// and a vertical pass of this source (plugins/glvfilter/effects/
// VXGLVFBlurPasses.h), whose product is the two-dimensional kernel.
// u_intensity 0..100 sets the standard deviation, up to 15 pixels at a
// shorter side of 1080; the pass works out its taps on the CPU from it:
// u_taps[0] is the centre's weight, then u_count pairs of an offset in
// texels and the weight of each of the two fetches at + and - that offset
// (linearly filtered between two texels, so one fetch reads both, or at a
// whole number of texels from an input the chain binds unfiltered). u_step
// is one input texel along the pass's axis in texture coordinates. The
// kernel is symmetric, so the chain's upward rows need no flip. The pass
// defines BLUR_PAIRS, u_count as a constant, before this text: a loop of
// known length unrolls, which llvmpipe runs far faster than a loop on a
// uniform; BLUR_CENTRE 0 leaves out the centre's fetch where it has no
// weight (a pass reading between texels).
#ifndef BLUR_PAIRS
#define BLUR_PAIRS VXPFIX_u_count
#endif
#ifndef BLUR_CENTRE
#define BLUR_CENTRE 1
#endif
vec4 FUNCNAME(vec2 tc)
{
#if BLUR_CENTRE
    vec4 sum = INPUT(tc) * VXPFIX_u_taps[0];
#else
    vec4 sum = vec4(0.0);
#endif
    for (int i = 0; i < BLUR_PAIRS; ++i) {
        vec2 offset = VXPFIX_u_step * VXPFIX_u_taps[2 * i + 1];
        sum += (INPUT(tc + offset) + INPUT(tc - offset)) * VXPFIX_u_taps[2 * i + 2];
    }
    return sum;
}
#undef BLUR_PAIRS
#undef BLUR_CENTRE
