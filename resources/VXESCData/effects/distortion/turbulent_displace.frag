// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Turbulent displacement: the picture pushed around by smooth fractal
// noise, like heat haze or water. u_amount (0..1000, pixels at a shorter
// side of 1080) sets how far, u_size (1..1000 pixels) the size
// of the swirls, u_speed (0..1000) how fast they evolve over iTime
// (seconds); u_stop_motion steps the motion at 6 frames a second;
// u_horizontal and u_vertical choose the directions pushed (neither: both);
// u_random_seed another pattern. Past the frame edge the picture wraps
// around with u_wrap, otherwise the edge pixels repeat.
#include "lib/noise.glsl"

// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float amount = clamp(VXPFIX_u_amount, 0.0, 1000.0);
    if (!(amount > 0.0))
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 px = tc / unit;
    float size = clamp(VXPFIX_u_size, 1.0, 1000.0);
    float t = mod(VXPFIX_iTime, 10000.0);
    if (VXPFIX_u_stop_motion)
        t = floor(t * 6.0) / 6.0;
    float z = t * clamp(VXPFIX_u_speed, 0.0, 1000.0) * 0.02;
    float seed = mod(float(VXPFIX_u_random_seed), 1000.0) * 13.7;
    vec2 q = px / size + seed;
    vec2 flow = vec2(VXPFIX_fbm(q + vec2(0.0, z), 4), VXPFIX_fbm(q + vec2(31.4, 17.9 - z), 4)) - 0.5;
    bool h = VXPFIX_u_horizontal, v = VXPFIX_u_vertical;
    if (!h && !v)
        h = v = true;
    vec2 offset = flow * 2.0 * amount * vec2(h ? 1.0 : 0.0, v ? 1.0 : 0.0);
    vec2 uv = tc + offset * unit;
    uv = VXPFIX_u_wrap ? fract(uv) : clamp(uv, 0.0, 1.0);
    return VXPFIX_input_td(uv);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
