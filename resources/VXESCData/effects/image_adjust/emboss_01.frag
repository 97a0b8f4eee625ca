// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Emboss: the picture becomes a relief lit from the top left, in grey
// tinted by u_color1, then blended over the input with u_blend_type (the
// panels' 28 modes, 0 normal). u_intensity (1..100) sets the depth of the
// relief, u_light_intensity (1..100) its brightness; u_invert lights it from
// the other side.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

// The 28 blend modes of the effect panels on sRGB-encoded colours, top over
// base: 0 normal, 1 average, 2 darken, 3 multiply, 4 colour burn, 5 linear
// burn, 6 darker colour, 7 lighten, 8 screen, 9 colour dodge, 10 linear
// dodge, 11 lighter colour, 12 overlay, 13 soft light, 14 hard light,
// 15 vivid light, 16 linear light, 17 pin light, 18 hard mix, 19 difference,
// 20 exclusion, 21 subtract, 22 divide, 23 reflect, 24 luminosity, 25 hue,
// 26 saturation, 27 colour; other values normal.
float VXPFIX_bl_lum(vec3 c)
{
    return dot(c, vec3(0.3, 0.59, 0.11));
}

vec3 VXPFIX_bl_setlum(vec3 c, float l)
{
    c += l - VXPFIX_bl_lum(c);
    float y = VXPFIX_bl_lum(c);
    float lo = min(min(c.r, c.g), c.b);
    float hi = max(max(c.r, c.g), c.b);
    if (lo < 0.0)
        c = y + (c - y) * y / max(y - lo, 1.0e-6);
    if (hi > 1.0)
        c = y + (c - y) * (1.0 - y) / max(hi - y, 1.0e-6);
    return c;
}

vec3 VXPFIX_bl_setsat(vec3 c, float s)
{
    float lo = min(min(c.r, c.g), c.b);
    float hi = max(max(c.r, c.g), c.b);
    return hi > lo ? (c - lo) * s / (hi - lo) : vec3(0.0);
}

float VXPFIX_bl_sat(vec3 c)
{
    return max(max(c.r, c.g), c.b) - min(min(c.r, c.g), c.b);
}

vec3 VXPFIX_blend(vec3 b, vec3 t, int mode)
{
    b = clamp(b, 0.0, 1.0);
    t = clamp(t, 0.0, 1.0);
    const float e = 1.0e-5;
    vec3 r = t;
    if (mode == 1) r = (b + t) * 0.5;
    else if (mode == 2) r = min(b, t);
    else if (mode == 3) r = b * t;
    else if (mode == 4) r = 1.0 - min(vec3(1.0), (1.0 - b) / max(t, e));
    else if (mode == 5) r = b + t - 1.0;
    else if (mode == 6) r = VXPFIX_bl_lum(t) < VXPFIX_bl_lum(b) ? t : b;
    else if (mode == 7) r = max(b, t);
    else if (mode == 8) r = 1.0 - (1.0 - b) * (1.0 - t);
    else if (mode == 9) r = min(vec3(1.0), b / max(1.0 - t, e));
    else if (mode == 10) r = b + t;
    else if (mode == 11) r = VXPFIX_bl_lum(t) > VXPFIX_bl_lum(b) ? t : b;
    else if (mode == 12) r = mix(2.0 * b * t, 1.0 - 2.0 * (1.0 - b) * (1.0 - t), step(0.5, b));
    else if (mode == 13) r = mix(b - (1.0 - 2.0 * t) * b * (1.0 - b), b + (2.0 * t - 1.0) * (sqrt(b) - b), step(0.5, t));
    else if (mode == 14) r = mix(2.0 * b * t, 1.0 - 2.0 * (1.0 - b) * (1.0 - t), step(0.5, t));
    else if (mode == 15) r = mix(1.0 - min(vec3(1.0), (1.0 - b) / max(2.0 * t, e)), min(vec3(1.0), b / max(2.0 * (1.0 - t), e)), step(0.5, t));
    else if (mode == 16) r = b + 2.0 * t - 1.0;
    else if (mode == 17) r = mix(min(b, 2.0 * t), max(b, 2.0 * t - 1.0), step(0.5, t));
    else if (mode == 18) r = step(1.0, b + t);
    else if (mode == 19) r = abs(b - t);
    else if (mode == 20) r = b + t - 2.0 * b * t;
    else if (mode == 21) r = b - t;
    else if (mode == 22) r = min(vec3(1.0), b / max(t, e));
    else if (mode == 23) r = min(vec3(1.0), b * b / max(1.0 - t, e));
    else if (mode == 24) r = VXPFIX_bl_setlum(b, VXPFIX_bl_lum(t));
    else if (mode == 25) r = VXPFIX_bl_setlum(VXPFIX_bl_setsat(t, VXPFIX_bl_sat(b)), VXPFIX_bl_lum(b));
    else if (mode == 26) r = VXPFIX_bl_setlum(VXPFIX_bl_setsat(b, VXPFIX_bl_sat(t)), VXPFIX_bl_lum(b));
    else if (mode == 27) r = VXPFIX_bl_setlum(t, VXPFIX_bl_lum(b));
    return clamp(r, 0.0, 1.0);
}

float VXPFIX_h(vec2 p)
{
    return dot(VXPFIX_linear_to_srgb(VXPFIX_input_td(p).rgb), vec3(0.2126, 0.7152, 0.0722));
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 d = VXPFIX_unit(tc) * 1.5;
    float depth = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.06;
    float light = clamp(float(VXPFIX_u_light_intensity), 0.0, 100.0) * 0.01;
    float diff = (VXPFIX_h(tc - d) - VXPFIX_h(tc + d)) * 0.75
        + (VXPFIX_h(tc - vec2(d.x, 0.0)) - VXPFIX_h(tc + vec2(d.x, 0.0))) * 0.25
        + (VXPFIX_h(tc - vec2(0.0, d.y)) - VXPFIX_h(tc + vec2(0.0, d.y))) * 0.25;
    if (VXPFIX_u_invert)
        diff = -diff;
    float relief = clamp(0.25 + 0.5 * light + diff * depth, 0.0, 1.0);
    vec3 top = relief * clamp(VXPFIX_u_color1.rgb, 0.0, 1.0);
    vec3 base = VXPFIX_linear_to_srgb(c.rgb);
    vec3 t = VXPFIX_blend(base, top, VXPFIX_u_blend_type);
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
