// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Cel shading without lines: the picture smoothed into flat patches and its
// colours reduced to u_color_level (1..100) steps of brightness (1..100
// mapped to 2..12 steps per channel, fewer for lower values), like a
// painted animation background.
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

// An edge-aware average (a small bilateral filter) of the sRGB-encoded
// picture: flattens texture inside regions, keeps their borders.
vec3 VXPFIX_smooth(vec2 tc, vec2 unit, float radius)
{
    vec3 s0 = VXPFIX_linear_to_srgb(VXPFIX_input_td(tc).rgb);
    vec3 sum = s0;
    float total = 1.0;
    for (int i = 0; i < 16; ++i) {
        float r = sqrt((float(i) + 0.5) / 16.0);
        float a = float(i) * 2.39996323;
        vec3 s = VXPFIX_linear_to_srgb(VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * radius * unit).rgb);
        vec3 d = s - s0;
        float w = exp(-dot(d, d) * 40.0);
        sum += s * w;
        total += w;
    }
    return sum / total;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec3 s = VXPFIX_smooth(tc, unit, 8.0);
    float steps = floor(mix(2.0, 12.0, clamp(float(VXPFIX_u_color_level), 1.0, 100.0) * 0.01));
    vec3 hsv = VXPFIX_rgb_to_hsv(s);
    float v = hsv.z * steps;
    v = floor(v) + smoothstep(0.4, 0.6, fract(v));
    hsv.z = clamp(v / steps, 0.0, 1.0);
    hsv.y = floor(hsv.y * steps * 0.5 + 0.5) / (steps * 0.5);
    vec3 t = VXPFIX_hsv_to_rgb(clamp(hsv, 0.0, 1.0));
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
