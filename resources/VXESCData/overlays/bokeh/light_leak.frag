// Light leak: glowing blotches of fractal noise in Color1 (u_random_color:
// in hues that wander through the noise), laid over the picture with blend
// mode u_blend_type. The noise: u_noise_type 0 blocky, 1 linear, 2 smooth,
// 3 (and others) gradient; u_fractal_type 0 plain, 1 turbulent, 2 ridged,
// 3 billowy, 4 (and others) soft; u_complexity octaves (1-8); u_scale pixels
// (at 1080 lines) per feature, stretched by u_transform_scale_width and
// _height percent; u_evolution (degrees) and iTime evolve it along the
// direction u_evolution_angle; u_random_seed picks another pattern.
// u_contrast (percent) and u_brightness (-100 to 100) shape it, u_invert
// flips it, u_overflow says what happens beyond white (0 clip, 1 wrap
// around, 2 soft roll-off); u_light_intensity (percent) is its strength.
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

float VXPFIX_base_noise(vec2 p, int type)
{
    if (type == 0)
        return VXPFIX_hash2(p);
    if (type == 1) {
        vec2 i = floor(p), f = fract(p);
        return mix(mix(VXPFIX_hash2(i), VXPFIX_hash2(i + vec2(1, 0)), f.x),
                   mix(VXPFIX_hash2(i + vec2(0, 1)), VXPFIX_hash2(i + vec2(1, 1)), f.x), f.y);
    }
    if (type == 2)
        return VXPFIX_value_noise(p);
    return VXPFIX_gradient_noise(p) * 0.5 + 0.5;
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    vec2 p = (vec2(tc.x, 1.0 - tc.y) - 0.5) * size / unit;
    float scale = max(clamp(float(VXPFIX_u_scale), 4.0, 5000.0) / 1080.0, 0.004);
    vec2 stretch = max(clamp(vec2(float(VXPFIX_u_transform_scale_width), float(VXPFIX_u_transform_scale_height)), 1.0, 1000.0) / 100.0, vec2(0.01));
    vec2 q = p / (scale * stretch);
    float ea = radians(mod(float(VXPFIX_u_evolution_angle), 360.0));
    float evolve = radians(mod(float(VXPFIX_u_evolution), 36000.0)) * 0.3 + VXPFIX_iTime * 0.15;
    q += vec2(cos(ea), sin(ea)) * evolve;
    q += vec2(float(VXPFIX_u_random_seed % 1000) * 17.31, float(VXPFIX_u_random_seed % 997) * 9.17);
    int octaves = int(clamp(1.0 + VXPFIX_u_complexity * 2.0, 1.0, 8.0));
    int ntype = VXPFIX_u_noise_type;
    int ftype = VXPFIX_u_fractal_type;
    float sum = 0.0, amp = 0.5, total = 0.0;
    for (int i = 0; i < 8; ++i) {
        if (i >= octaves)
            break;
        float n = VXPFIX_base_noise(q + vec2(evolve * float(i) * 0.2, 0.0), ntype);
        if (ftype == 1)
            n = abs(n * 2.0 - 1.0);
        else if (ftype == 2)
            n = 1.0 - abs(n * 2.0 - 1.0), n *= n;
        else if (ftype == 3)
            n = sqrt(abs(n * 2.0 - 1.0));
        sum += n * amp;
        total += amp;
        amp *= ftype == 0 ? 0.5 : 0.55;
        q = mat2(1.6, 1.2, -1.2, 1.6) * q + vec2(3.1, 1.7);
    }
    // Spread the fractal sum, which bunches around the middle, over 0..1.
    float n = clamp((sum / max(total, 1.0e-6) - 0.5) * 2.2 + 0.5, 0.0, 1.0);
    if (VXPFIX_u_invert)
        n = 1.0 - n;
    n = (n - 0.5) * clamp(float(VXPFIX_u_contrast), 0.0, 1000.0) / 100.0 + 0.5 + clamp(float(VXPFIX_u_brightness), -200.0, 200.0) / 200.0;
    int overflow = VXPFIX_u_overflow;
    if (overflow == 1)
        n = fract(max(n, 0.0));
    else if (overflow == 2)
        n = 1.0 - exp(-max(n, 0.0) * 1.5);
    n = clamp(n, 0.0, 1.0);
    vec3 colour = VXPFIX_u_color1.rgb;
    if (VXPFIX_u_random_color)
        colour = VXPFIX_hsv_to_rgb(vec3(fract(VXPFIX_value_noise(q * 0.05 + 3.0) * 1.5), 0.75, 1.0));
    float strength = clamp(float(VXPFIX_u_light_intensity), 0.0, 400.0) / 100.0;
    vec3 layer = colour * n;
    return VXPFIX_blend_over(c, VXPFIX_srgb_to_linear(layer), clamp(strength, 0.0, 1.0) * (0.5 + 0.5 * n), VXPFIX_u_blend_type);
}
