// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Brightness and contrast on the sRGB-encoded picture. u_brightness -100..100
// shifts the levels by up to half the range; u_contrast -100..100 scales them
// around mid grey (-100 flat grey, 100 nearly a threshold). 0, 0 gives the
// input.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float b = clamp(float(VXPFIX_u_brightness), -100.0, 100.0) * 0.005;
    float k = clamp(float(VXPFIX_u_contrast), -100.0, 100.0) * 0.01;
    if (b == 0.0 && k == 0.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float f = k >= 0.0 ? 1.0 / max(1.0 - k * 0.97, 0.03) : 1.0 + k;
    s = (s - 0.5) * f + 0.5 + b;
    return vec4(VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
