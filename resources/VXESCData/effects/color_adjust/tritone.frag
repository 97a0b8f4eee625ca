// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Tritone: three colours by brightness, u_color3 for the shadows, u_color2
// for the midtones and u_color1 for the highlights. u_threshold (0..100)
// places the midtone on the sRGB-encoded luma; u_max_white_threshold and
// u_max_black_threshold (0..100) widen the ranges that take the pure
// highlight and shadow colour.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float mid = clamp(float(VXPFIX_u_threshold), 1.0, 99.0) * 0.01;
    float wt = clamp(float(VXPFIX_u_max_white_threshold), 0.0, 100.0) * 0.01;
    float bt = clamp(float(VXPFIX_u_max_black_threshold), 0.0, 100.0) * 0.01;
    float lo = min(mid * bt, mid - 0.005);
    float hi = max(1.0 - (1.0 - mid) * wt, mid + 0.005);
    vec3 shadow = clamp(VXPFIX_u_color3.rgb, 0.0, 1.0);
    vec3 middle = clamp(VXPFIX_u_color2.rgb, 0.0, 1.0);
    vec3 light = clamp(VXPFIX_u_color1.rgb, 0.0, 1.0);
    vec3 t = y < mid ? mix(shadow, middle, smoothstep(lo, mid, y)) : mix(middle, light, smoothstep(mid, hi, y));
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
