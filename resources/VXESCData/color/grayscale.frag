// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Grayscale: replaces colour by a grey of the pixel's brightness.
// u_type: 0 luma of linear light (Rec. 709), 1 luma of the sRGB-encoded
// values (perceptual, the default), 2 average of the channels, 3 the
// brightest channel (value), 4 the mean of brightest and darkest (lightness);
// other values use 1. u_intensity 0..100 mixes from the input to the grey.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float g;
    int type = VXPFIX_u_type;
    if (type == 0)
        g = VXPFIX_linear_to_srgb(vec3(VXPFIX_luma(c.rgb))).r;
    else if (type == 2)
        g = (s.r + s.g + s.b) / 3.0;
    else if (type == 3)
        g = max(max(s.r, s.g), s.b);
    else if (type == 4)
        g = 0.5 * (max(max(s.r, s.g), s.b) + min(min(s.r, s.g), s.b));
    else
        g = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    vec3 grey = VXPFIX_srgb_to_linear(vec3(clamp(g, 0.0, 1.0)));
    return vec4(mix(c.rgb, grey, k), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
