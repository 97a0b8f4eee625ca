// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// White balance from a colour. With u_color_pick_mode the picked u_color1 is
// a colour of the picture that should be grey: each channel is scaled so it
// becomes grey. Without it u_color1 is the colour white should take: the
// channels are scaled towards it (brightness kept). u_WB_tint_Q and
// u_WB_tint_I (-100..100) add green-magenta and blue-orange tint (YIQ axes);
// u_contrast (-100..100) scales around mid grey. White, 0, 0, 0 gives the
// input.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 ref = VXPFIX_srgb_to_linear(clamp(VXPFIX_u_color1.rgb, 0.0, 1.0));
    float q = clamp(VXPFIX_u_WB_tint_Q, -100.0, 100.0) * 0.01;
    float i = clamp(VXPFIX_u_WB_tint_I, -100.0, 100.0) * 0.01;
    float k = clamp(VXPFIX_u_contrast, -100.0, 100.0) * 0.01;
    ref = max(ref, vec3(1.0e-3));
    vec3 gains = VXPFIX_u_color_pick_mode ? vec3(VXPFIX_luma(ref)) / ref : ref / VXPFIX_luma(ref);
    gains = clamp(gains, 0.0, 8.0);
    if (all(equal(gains, vec3(1.0))) && q == 0.0 && i == 0.0 && k == 0.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb * gains);
    s += i * 0.12 * vec3(0.956, -0.272, -1.106) + q * 0.12 * vec3(0.621, -0.647, 1.703);
    float f = k >= 0.0 ? 1.0 / max(1.0 - k * 0.9, 0.1) : 1.0 + k;
    s = (s - 0.5) * f + 0.5;
    return vec4(VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
