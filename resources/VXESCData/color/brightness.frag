// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Brightness: moves every channel of the sRGB-encoded picture by the same
// amount. u_brightness runs from -100 (half the range down) to 100 (half the
// range up); 0 gives the input unchanged. Alpha is kept.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float b = clamp(VXPFIX_u_brightness, -100.0, 100.0) * 0.005;
    if (abs(b) < 1.0e-5)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    // A gentle shoulder keeps the extremes from clipping flat.
    vec3 t = s + b;
    t = b > 0.0 ? mix(t, 1.0 - (1.0 - s) * (1.0 - b), 0.35) : mix(t, s * (1.0 + b), 0.35);
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
