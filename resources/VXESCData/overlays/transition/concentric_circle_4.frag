// Concentric circles: over the first u_effect_duration seconds (no longer
// than the clip, u_duration) circles in Color1 to Color4 (u_circle_counts of
// them, 1-8, the colours repeating) grow out of the frame's centre one after
// the other, each blended onto the picture with blend mode u_blend_type,
// and the last one opens onto the picture itself. Outside the first circle
// the frame is transparent with u_show_transparency (coverage multiplying
// all four channels), else the picture. From the end of the window on the
// picture is unchanged.
#include "lib/color.glsl"
// The frame's size in pixels: the bound size, or from the coordinate steps
// where none is bound.
vec2 VXPFIX_frame_size(vec2 tc)
{
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    return (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
}

// Light screened over the picture (linear, either alpha form).
vec4 VXPFIX_screen(vec4 c, vec3 light)
{
    vec3 l = clamp(light, 0.0, 1.0) * c.a;
    return vec4(c.rgb + l * (1.0 - clamp(c.rgb / max(c.a, 1.0e-6), 0.0, 1.0)), c.a);
}

// A bokeh disc at distance d from its centre: full inside, a brighter rim,
// an edge soft over soft units.
float VXPFIX_bokeh(float d, float radius, float soft)
{
    float edge = 1.0 - smoothstep(radius - soft, radius + soft * 0.25, d);
    float rim = smoothstep(radius * 0.35, radius, d);
    return edge * (0.5 + 0.5 * rim);
}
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
    float window = clamp(VXPFIX_u_effect_duration, 0.0, 3600.0);
    if (VXPFIX_u_duration > 0.0)
        window = min(window, VXPFIX_u_duration);
    float t = VXPFIX_iTime;
    if (!(t < window))
        return c;
    float p = clamp(t / window, 0.0, 1.0);
    vec2 size = VXPFIX_frame_size(tc);
    float reach = 0.5 * length(size);
    float dist = length((tc - 0.5) * size) / reach;
    int n = clamp(VXPFIX_u_circle_counts, 1, 8);
    vec3 colours[4];
    colours[0] = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    colours[1] = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    colours[2] = VXPFIX_srgb_to_linear(VXPFIX_u_color3.rgb);
    colours[3] = VXPFIX_srgb_to_linear(VXPFIX_u_color4.rgb);
    float pixel = 1.0 / reach;
    // Circle k starts at k / (n + 1) of the window; the picture's own circle last.
    float stagger = 0.6 / float(n);
    vec4 result = VXPFIX_u_show_transparency ? vec4(0.0) : c;
    for (int k = 0; k <= 8; ++k) {
        if (k > n)
            break;
        float start = float(k) * stagger;
        float q = clamp((p - start) / max(1.0 - start, 1.0e-3), 0.0, 1.0);
        float radius = (1.0 - (1.0 - q) * (1.0 - q) * (1.0 - q)) * 1.05;
        float inside = clamp((radius - dist) / pixel + 0.5, 0.0, 1.0) * step(1.0e-4, q);
        vec4 layer = k == n ? c : VXPFIX_blend_over(c, colours[k - (k / 4) * 4], 1.0, VXPFIX_u_blend_type);
        result = mix(result, layer, inside);
    }
    return result;
}
