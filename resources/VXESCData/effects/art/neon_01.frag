// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Neon: the picture's edges become glowing tubes whose colour runs through
// the hues across the frame and over time (iTime, seconds). u_threshold
// (0..100) sets how strong an edge must be to light up, u_intensity
// (0..100) the brightness and width of the glow. The tubes glow on black,
// or with u_show_org over a darkened original.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

// Sobel gradient magnitude of the sRGB-encoded luma, taps d apart (at
// least one output pixel, so small pictures keep their lines).
float VXPFIX_lum(vec2 p)
{
    return dot(VXPFIX_linear_to_srgb(VXPFIX_input_td(p).rgb), vec3(0.2126, 0.7152, 0.0722));
}

float VXPFIX_edge(vec2 tc, vec2 d)
{
    d = max(d, max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6))); // at least one output pixel
    float tl = VXPFIX_lum(tc + vec2(-d.x, -d.y)), t = VXPFIX_lum(tc + vec2(0.0, -d.y)), tr = VXPFIX_lum(tc + vec2(d.x, -d.y));
    float l = VXPFIX_lum(tc + vec2(-d.x, 0.0)), r = VXPFIX_lum(tc + vec2(d.x, 0.0));
    float bl = VXPFIX_lum(tc + vec2(-d.x, d.y)), b = VXPFIX_lum(tc + vec2(0.0, d.y)), br = VXPFIX_lum(tc + vec2(d.x, d.y));
    float gx = (tr + 2.0 * r + br) - (tl + 2.0 * l + bl);
    float gy = (bl + 2.0 * b + br) - (tl + 2.0 * t + tr);
    return sqrt(gx * gx + gy * gy);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    float thr = clamp(float(VXPFIX_u_threshold), 0.0, 100.0) * 0.01;
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    float lo = mix(0.05, 1.2, thr);
    float core = smoothstep(lo, lo + 0.2, VXPFIX_edge(tc, unit * 1.5));
    float glow = smoothstep(lo * 0.8, lo + 0.4, VXPFIX_edge(tc, unit * (3.0 + 6.0 * k))) * 0.6
        + smoothstep(lo * 0.7, lo + 0.6, VXPFIX_edge(tc, unit * (6.0 + 12.0 * k))) * 0.35;
    float hue = fract(tc.x * 0.6 + tc.y * 0.3 + mod(VXPFIX_iTime, 100.0) * 0.1);
    vec3 tube = VXPFIX_hsv_to_rgb(vec3(hue, 0.85, 1.0));
    float gain = 0.6 + 1.4 * k;
    vec3 light = VXPFIX_srgb_to_linear(tube) * (glow * gain) + mix(VXPFIX_srgb_to_linear(tube), vec3(1.0), 0.5) * core * gain;
    vec3 base = VXPFIX_u_show_org ? c.rgb * 0.35 : vec3(0.0);
    vec3 t = base + light;
    return vec4(t / (1.0 + max(t - 1.0, 0.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
