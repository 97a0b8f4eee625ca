// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Posterize: each channel of the sRGB-encoded picture reduced to u_level
// (2..16) evenly spaced values, black and white included.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float levels = float(clamp(VXPFIX_u_level, 2, 16));
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 q = min(floor(s * levels), levels - 1.0) / (levels - 1.0);
    return vec4(VXPFIX_srgb_to_linear(q), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
