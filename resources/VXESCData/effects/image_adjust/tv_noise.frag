// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// TV noise: analogue television static over the picture, new every frame
// (iTime, seconds; deterministic). u_intensity (0..100) mixes in the snow
// (0 gives the input); u_noise_size (1..100) sets its grain, from single
// pixels to coarse blocks (pixels at a shorter side of 1080 divided by 10).
// A faint rolling bar and scan lines come with it; with u_glitch some lines
// tear sideways. With u_alpha_applied the snow also thins the picture's
// coverage, all four channels scaled together.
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

vec4 VXPFIX_top_down(vec2 tc)
{
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    if (k <= 0.0)
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    float t = mod(VXPFIX_iTime, 1000.0);
    float frame = floor(t * 25.0 + 0.5);
    vec2 uv = tc;
    if (VXPFIX_u_glitch) {
        float row = floor(tc.y / unit.y / 6.0);
        float tear = step(0.93, VXPFIX_hash2(vec2(row, frame)));
        float band = step(0.85, VXPFIX_value_noise(vec2(tc.y * 8.0, t * 3.0)));
        uv.x += (VXPFIX_hash2(vec2(row, frame + 7.0)) - 0.5) * 0.08 * k * max(tear, band);
    }
    vec4 c = VXPFIX_input_td(uv);
    float grain = max(float(VXPFIX_u_noise_size), 1.0) * 0.1 + 1.0;
    vec2 cell = floor(tc / unit / grain);
    float snow = VXPFIX_hash3(vec3(cell, frame));
    float lines = 0.9 + 0.1 * sin(tc.y / unit.y * 1.7);
    float roll = 1.0 + 0.12 * smoothstep(0.0, 0.1, 0.1 - abs(fract(tc.y - t * 0.23) - 0.5 + 0.45));
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 tv = mix(s, vec3(snow), k * 0.75) * mix(1.0, lines * roll, k);
    vec4 result = vec4(VXPFIX_srgb_to_linear(clamp(tv, 0.0, 1.0)), c.a);
    if (VXPFIX_u_alpha_applied)
        result *= 1.0 - k * 0.6 * snow;
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
