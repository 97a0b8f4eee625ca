// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Invert: the photographic negative of the sRGB-encoded picture (red becomes
// cyan). With u_gray the picture becomes a grey negative: its inverted luma.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 t = 1.0 - s;
    if (VXPFIX_u_gray)
        t = vec3(1.0 - dot(s, vec3(0.2126, 0.7152, 0.0722)));
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
