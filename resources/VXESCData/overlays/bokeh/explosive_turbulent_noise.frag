// Explosive turbulence: billowing turbulent noise that bursts outward from
// the frame's centre, in colours from Color1 (thin parts) to Color2 (dense
// parts), laid over the picture with blend mode u_blend_type. u_scale (pixels
// at 1080 lines) sizes its billows, u_persistence (0-100) how much fine
// detail they carry, u_brightness and u_contrast (-100 to 100) and
// u_exposure (-100 to 100, stops tenths) shape the layer, u_speed (0-100)
// how fast it churns. Smooth in iTime.
#include "lib/color.glsl"
#include "lib/noise.glsl"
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
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    vec2 d = (tc - 0.5) * size / unit;
    float scale = max(clamp(float(VXPFIX_u_scale), 4.0, 2000.0) / 1080.0, 0.004);
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.01;
    // Coordinates that stream outward from the centre as time goes on.
    float rad = length(d);
    vec2 q = d / scale;
    q -= normalize(d + 1.0e-5) * t * 2.0;
    float persistence = mix(0.3, 0.75, clamp(float(VXPFIX_u_persistence), 0.0, 100.0) / 100.0);
    float sum = 0.0, amp = 0.5, total = 0.0;
    for (int i = 0; i < 6; ++i) {
        sum += amp * abs(VXPFIX_gradient_noise(q + vec2(float(i) * 7.3, t * (1.0 + float(i) * 0.3))));
        total += amp;
        amp *= persistence;
        q = mat2(1.7, 1.1, -1.1, 1.7) * q;
    }
    float n = sum / total * 1.8;
    n *= exp2(clamp(float(VXPFIX_u_exposure), -100.0, 100.0) / 30.0);
    float k = clamp(float(VXPFIX_u_contrast), -100.0, 100.0) / 100.0;
    n = (n - 0.5) * (1.0 + k) + 0.5 + clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 100.0;
    n = clamp(n, 0.0, 1.0) * smoothstep(0.7, 0.05, rad);
    vec3 layer = mix(VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, smoothstep(0.2, 0.9, n)) * n;
    return VXPFIX_blend_over(c, VXPFIX_srgb_to_linear(layer), 0.6, VXPFIX_u_blend_type);
}
