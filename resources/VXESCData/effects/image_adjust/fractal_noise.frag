// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Fractal noise: a procedural cloud texture blended over the input.
// Lattice noise over (x, y, evolution) summed in u_complexity octaves
// (1..8). u_noise_type: 0 block, 1 linear, 2 soft linear, 3 spline
// interpolation. u_fractal_type: 0 basic, 1 turbulent (folded), 2 ridged,
// 3 swirly (self-warped). u_scale (10..1000, 100 about 100 pixels at a
// shorter side of 1080), u_transform_scale_width and _height (percent),
// u_transform_offset_x and _y (frame fractions), u_evolution_angle (degrees)
// place the pattern; u_evolution (percent) and iTime times u_moving_speed
// move it through its third dimension; u_random_seed picks another pattern.
// u_contrast (percent, 100 neutral) and u_brightness (-100..100) shape the
// values, u_overflow treats those beyond 0..1 (0 clip, 1 soft clip, 2 wrap
// back, 3 pass them on to the colours and the blend, which clip at the end;
// others clip); u_invert reverses them. Low values take
// u_color2, high u_color1; u_blend_type (the panels' 28 modes) and u_opacity
// (0..100) put the result over the input.
#include "lib/color.glsl"
#include "lib/noise.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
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

float VXPFIX_lattice(vec3 p, int type)
{
    vec3 i = floor(p);
    vec3 f = fract(p);
    if (type == 0)
        return VXPFIX_hash3(i);
    vec3 u = f;
    if (type == 2)
        u = f * f * (3.0 - 2.0 * f);
    else if (type >= 3)
        u = f * f * f * (f * (f * 6.0 - 15.0) + 10.0);
    float n000 = VXPFIX_hash3(i), n100 = VXPFIX_hash3(i + vec3(1, 0, 0));
    float n010 = VXPFIX_hash3(i + vec3(0, 1, 0)), n110 = VXPFIX_hash3(i + vec3(1, 1, 0));
    float n001 = VXPFIX_hash3(i + vec3(0, 0, 1)), n101 = VXPFIX_hash3(i + vec3(1, 0, 1));
    float n011 = VXPFIX_hash3(i + vec3(0, 1, 1)), n111 = VXPFIX_hash3(i + vec3(1, 1, 1));
    return mix(mix(mix(n000, n100, u.x), mix(n010, n110, u.x), u.y),
               mix(mix(n001, n101, u.x), mix(n011, n111, u.x), u.y), u.z);
}

float VXPFIX_fractal(vec3 p, int octaves, int noise, int fractal)
{
    float sum = 0.0;
    float amp = 0.5;
    float total = 0.0;
    for (int i = 0; i < 8; ++i) {
        if (i >= octaves)
            break;
        float n = VXPFIX_lattice(p, noise);
        if (fractal == 1)
            n = abs(2.0 * n - 1.0);
        else if (fractal == 2)
            n = pow(1.0 - abs(2.0 * n - 1.0), 2.0);
        sum += n * amp;
        total += amp;
        p = vec3(mat2(1.6, 1.2, -1.2, 1.6) * p.xy + vec2(13.1, 7.7), p.z * 1.5 + 3.3);
        amp *= 0.5;
    }
    return sum / max(total, 1.0e-6);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float opacity = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) * 0.01;
    vec2 unit = VXPFIX_unit(tc);
    vec2 px = tc / unit; // pixels at a shorter side of 1080
    float scale = clamp(float(VXPFIX_u_scale), 10.0, 1000.0);
    vec2 stretch = clamp(vec2(float(VXPFIX_u_transform_scale_width), float(VXPFIX_u_transform_scale_height)), 10.0, 1000.0) * 0.01;
    vec2 offset = clamp(vec2(VXPFIX_u_transform_offset_x, VXPFIX_u_transform_offset_y), -100.0, 100.0) / unit;
    float a = radians(mod(float(VXPFIX_u_evolution_angle), 360.0));
    vec2 q = mat2(cos(a), sin(a), -sin(a), cos(a)) * (px - offset - 0.5 / unit) / (scale * stretch);
    float seed = mod(float(VXPFIX_u_random_seed), 10000.0);
    q += vec2(seed * 7.31, seed * 3.17);
    float z = clamp(float(VXPFIX_u_evolution), -100000.0, 100000.0) * 0.01
        + mod(VXPFIX_iTime, 10000.0) * clamp(float(VXPFIX_u_moving_speed), -1000.0, 1000.0) * 0.02;
    int octaves = int(clamp(VXPFIX_u_complexity, 1.0, 8.0));
    int noise = clamp(VXPFIX_u_noise_type, 0, 3);
    int fractal = VXPFIX_u_fractal_type;
    vec3 p = vec3(q, z);
    if (fractal == 3) {
        vec2 w = vec2(VXPFIX_fractal(p + vec3(5.2, 1.3, 0.0), octaves, noise, 0), VXPFIX_fractal(p + vec3(1.7, 9.2, 0.0), octaves, noise, 0));
        p.xy += (w - 0.5) * 2.5;
    }
    float v = VXPFIX_fractal(p, octaves, noise, fractal);
    float contrast = clamp(float(VXPFIX_u_contrast), 0.0, 1000.0) * 0.01;
    v = (v - 0.5) * contrast * 1.6 + 0.5 + clamp(float(VXPFIX_u_brightness), -100.0, 100.0) * 0.01;
    int overflow = VXPFIX_u_overflow;
    if (overflow == 1)
        v = 1.0 / (1.0 + exp(-(v - 0.5) * 5.0));
    else if (overflow == 2)
        v = 1.0 - abs(mod(v, 2.0) - 1.0);
    else if (overflow != 3)
        v = clamp(v, 0.0, 1.0);
    if (VXPFIX_u_invert)
        v = 1.0 - v;
    vec3 top = mix(clamp(VXPFIX_u_color2.rgb, 0.0, 1.0), clamp(VXPFIX_u_color1.rgb, 0.0, 1.0), v);
    vec3 base = VXPFIX_linear_to_srgb(c.rgb);
    vec3 t = mix(base, VXPFIX_blend(base, top, VXPFIX_u_blend_type), opacity);
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
