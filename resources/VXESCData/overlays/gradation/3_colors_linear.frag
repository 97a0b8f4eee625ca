// Three-colour linear gradient over the picture in the direction u_angle
// (degrees; 0 left to right, 90 top to bottom): Color1 turning into Color2
// up to the nearer of u_position1 and u_position2 (thousandths of the way),
// Color2 between them, turning into Color3 after the farther. u_vibrance and
// u_saturation (-100 to 100) strengthen or mute the layer's colours (vibrance
// the dull ones most), which is laid on with blend mode u_blend_type.
#include "lib/color.glsl"
// Blend modes in the order of the effect panels' list: 0 Normal, 1 Average,
// 2 Darken, 3 Multiply, 4 Colour Burn, 5 Linear Burn, 6 Darker Colour,
// 7 Lighten, 8 Screen, 9 Colour Dodge, 10 Linear Dodge, 11 Lighter Colour,
// 12 Overlay, 13 Soft Light, 14 Hard Light, 15 Vivid Light, 16 Linear Light,
// 17 Pin Light, 18 Hard Mix, 19 Difference, 20 Exclusion, 21 Subtract,
// 22 Divide, 23 Reflect, 24 Luminosity, 25 Hue, 26 Saturation, 27 Colour;
// any other value blends as Normal. b is the picture, s the layer, both
// sRGB encoded in 0..1.
float VXPFIX_blend_lum(vec3 c)
{
    return dot(c, vec3(0.3, 0.59, 0.11));
}

vec3 VXPFIX_blend_clip(vec3 c)
{
    float l = VXPFIX_blend_lum(c);
    float n = min(c.r, min(c.g, c.b));
    float x = max(c.r, max(c.g, c.b));
    if (n < 0.0)
        c = l + (c - l) * l / max(l - n, 1.0e-6);
    if (x > 1.0)
        c = l + (c - l) * (1.0 - l) / max(x - l, 1.0e-6);
    return c;
}

vec3 VXPFIX_blend_set_lum(vec3 c, float l)
{
    return VXPFIX_blend_clip(c + (l - VXPFIX_blend_lum(c)));
}

vec3 VXPFIX_blend_set_sat(vec3 c, float s)
{
    float n = min(c.r, min(c.g, c.b));
    float x = max(c.r, max(c.g, c.b));
    return x > n ? (c - n) * s / (x - n) : vec3(0.0);
}

vec3 VXPFIX_blend(vec3 b, vec3 s, int mode)
{
    b = clamp(b, 0.0, 1.0);
    s = clamp(s, 0.0, 1.0);
    const float e = 1.0e-5;
    if (mode == 1) return (b + s) * 0.5;
    if (mode == 2) return min(b, s);
    if (mode == 3) return b * s;
    if (mode == 4) return 1.0 - min(vec3(1.0), (1.0 - b) / max(s, e));
    if (mode == 5) return max(b + s - 1.0, 0.0);
    if (mode == 6) return VXPFIX_blend_lum(s) < VXPFIX_blend_lum(b) ? s : b;
    if (mode == 7) return max(b, s);
    if (mode == 8) return 1.0 - (1.0 - b) * (1.0 - s);
    if (mode == 9) return min(vec3(1.0), b / max(1.0 - s, e));
    if (mode == 10) return min(b + s, 1.0);
    if (mode == 11) return VXPFIX_blend_lum(s) > VXPFIX_blend_lum(b) ? s : b;
    if (mode == 12) return mix(2.0 * b * s, 1.0 - 2.0 * (1.0 - b) * (1.0 - s), step(0.5, b));
    if (mode == 13) {
        vec3 d = mix(((16.0 * b - 12.0) * b + 4.0) * b, sqrt(b), step(0.25, b));
        return mix(b - (1.0 - 2.0 * s) * b * (1.0 - b), b + (2.0 * s - 1.0) * (d - b), step(0.5, s));
    }
    if (mode == 14) return mix(2.0 * b * s, 1.0 - 2.0 * (1.0 - b) * (1.0 - s), step(0.5, s));
    if (mode == 15) {
        vec3 burn = 1.0 - min(vec3(1.0), (1.0 - b) / max(2.0 * s, e));
        vec3 dodge = min(vec3(1.0), b / max(2.0 * (1.0 - s), e));
        return mix(burn, dodge, step(0.5, s));
    }
    if (mode == 16) return clamp(b + 2.0 * s - 1.0, 0.0, 1.0);
    if (mode == 17) return mix(min(b, 2.0 * s), max(b, 2.0 * s - 1.0), step(0.5, s));
    if (mode == 18) return step(1.0, b + s);
    if (mode == 19) return abs(b - s);
    if (mode == 20) return b + s - 2.0 * b * s;
    if (mode == 21) return max(b - s, 0.0);
    if (mode == 22) return min(vec3(1.0), b / max(s, e));
    if (mode == 23) return min(vec3(1.0), b * b / max(1.0 - s, e));
    if (mode == 24) return VXPFIX_blend_set_lum(b, VXPFIX_blend_lum(s));
    if (mode == 25) return VXPFIX_blend_set_lum(VXPFIX_blend_set_sat(s, max(b.r, max(b.g, b.b)) - min(b.r, min(b.g, b.b))), VXPFIX_blend_lum(b));
    if (mode == 26) return VXPFIX_blend_set_lum(VXPFIX_blend_set_sat(b, max(s.r, max(s.g, s.b)) - min(s.r, min(s.g, s.b))), VXPFIX_blend_lum(b));
    if (mode == 27) return VXPFIX_blend_set_lum(s, VXPFIX_blend_lum(b));
    return s;
}

// The layer s (linear light) with coverage a blended over the picture c
// (linear, either alpha form) in sRGB terms; alpha stays the picture's.
vec4 VXPFIX_blend_over(vec4 c, vec3 s, float a, int mode)
{
    vec3 straight = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    vec3 b = VXPFIX_linear_to_srgb(straight);
    vec3 mixed = VXPFIX_blend(b, VXPFIX_linear_to_srgb(s), mode);
    vec3 result = VXPFIX_srgb_to_linear(mix(b, mixed, clamp(a, 0.0, 1.0)));
    return vec4(result * c.a, c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    vec2 dir = vec2(cos(a), sin(a));
    vec2 p = (st - 0.5) * size;
    float reach = 0.5 * (abs(dir.x) * size.x + abs(dir.y) * size.y);
    float t = clamp(dot(p, dir) / max(reach, 1.0) * 0.5 + 0.5, 0.0, 1.0);
    float p1 = clamp(float(VXPFIX_u_position1), 0.0, 1000.0) / 1000.0;
    float p2 = clamp(float(VXPFIX_u_position2), 0.0, 1000.0) / 1000.0;
    float lo = min(p1, p2), hi = max(p1, p2);
    vec3 layer;
    if (t < lo)
        layer = mix(VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, smoothstep(0.0, 1.0, t / max(lo, 1.0e-4)));
    else if (t <= hi)
        layer = VXPFIX_u_color2.rgb;
    else
        layer = mix(VXPFIX_u_color2.rgb, VXPFIX_u_color3.rgb, smoothstep(0.0, 1.0, (t - hi) / max(1.0 - hi, 1.0e-4)));
    vec3 hsv = VXPFIX_rgb_to_hsv(layer);
    float sat = clamp(float(VXPFIX_u_saturation), -100.0, 100.0) / 100.0;
    float vib = clamp(float(VXPFIX_u_vibrance), -100.0, 100.0) / 100.0;
    hsv.y = clamp(hsv.y * (1.0 + sat) + vib * (1.0 - hsv.y) * hsv.y * 2.0, 0.0, 1.0);
    layer = VXPFIX_hsv_to_rgb(hsv);
    return VXPFIX_blend_over(c, VXPFIX_srgb_to_linear(layer), 1.0, VXPFIX_u_blend_type);
}
