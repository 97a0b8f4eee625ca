// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Film grain: fine, clumped grain that is strongest in the midtones and
// changes every frame (iTime, seconds; the same time gives the same grain).
// u_intensity (0..100) sets its strength, u_opacity (0..100) mixes it in
// (0 gives the input). u_blend_mode: 0 overlay, 1 soft light, 2 add
// (light grain), 3 multiply (dark grain), 4 colour grain (per channel);
// others 0.
#include "lib/color.glsl"
#include "lib/noise.glsl"

float VXPFIX_grain(vec2 p, float seed)
{
    // Two octaves of value noise at pixel scale: round, slightly clumped.
    return (VXPFIX_value_noise(p + seed) - 0.5) * 0.7 + (VXPFIX_value_noise(p * 2.3 + seed * 1.7) - 0.5) * 0.45;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01 * clamp(float(VXPFIX_u_opacity), 0.0, 100.0) * 0.01;
    if (k <= 0.0)
        return c;
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 p = tc * size * (1080.0 / min(size.x, size.y)) / 1.6;
    float frame = floor(VXPFIX_iTime * 25.0 + 0.5);
    float seed = mod(frame, 997.0) * 37.0;
    float g = VXPFIX_grain(p, seed);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float mid = 0.35 + 0.65 * (1.0 - abs(2.0 * y - 1.0));
    float a = g * k * mid * 0.6;
    int mode = VXPFIX_u_blend_mode;
    vec3 t;
    if (mode == 1)
        t = s + a * (a > 0.0 ? (sqrt(s) - s) : s) * 2.0;
    else if (mode == 2)
        t = s + max(a, 0.0) * 1.5;
    else if (mode == 3)
        t = s * (1.0 + min(a, 0.0) * 1.5);
    else if (mode == 4)
        t = s + vec3(a, VXPFIX_grain(p, seed + 11.0), VXPFIX_grain(p, seed + 23.0)) * vec3(1.0, k * mid * 0.6, k * mid * 0.6);
    else
        t = s + a * (1.0 - abs(2.0 * s - 1.0) * 0.5);
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
