// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Screen flicker: the brightness jumps irregularly like an old film
// projector or a failing screen, a new level every frame (iTime, seconds,
// at 25 levels a second; the same time gives the same level), with now and
// then a deeper dip. u_intensity (0..10) sets the depth (0 gives the input).
// With u_show_transparency the picture flickers in coverage instead (all
// four channels scaled together).
#include "lib/noise.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 10.0) * 0.1;
    if (k <= 0.0)
        return c;
    float frame = floor(mod(VXPFIX_iTime, 10000.0) * 25.0 + 0.5);
    float level = VXPFIX_hash1(frame * 7.0 + 3.0);
    float dip = step(0.85, VXPFIX_hash1(frame * 13.0 + 5.0));
    float f = 1.0 - k * (0.45 * level + 0.45 * dip);
    if (VXPFIX_u_show_transparency)
        return c * f;
    return vec4(c.rgb * f, c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
