#include "lib/noise.glsl"

// Flying lines: sharp, bright streaks of random thickness shoot across the
// frame from left to right, each drawing a strip of the new picture behind
// it. Other directions than 0 (not offered) shuffle the streaks.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(tc, tc, from, to);
    if (!(p > 0.0))
        return from;
    if (p >= 1.0)
        return to;
    // Streaks of random thickness on a grid of 36 rows.
    float rows = 36.0;
    // The direction (only 0 offered) seeds the rows.
    float row = floor(tc.y * rows) + float(VXPFIX_u_direction_type) * 101.0;
    // Rows go in threes; a three is one streak, or split into thinner ones.
    float three = floor(row / 3.0);
    float split = floor(VXPFIX_hash1(three) * 3.0);
    float streak = split < 1.0 ? three * 3.0 : row;
    float seed = VXPFIX_hash1(streak * 7.0 + 5.0);
    float delay = 0.6 * seed;
    float speed = 1.0 + 0.6 * VXPFIX_hash1(streak * 3.0 + 1.0);
    // The front of each streak: past the right edge (with its trail) by the end.
    float front = clamp((p - delay) / (1.0 - delay), 0.0, 1.0) * (1.35 + 0.15 * speed) - 0.05;
    float c = clamp((front - tc.x) / px.x + 0.5, 0.0, 1.0);
    vec4 result = mix(from, to, c);
    // The streak: a bright trail just behind the front, fading backwards.
    float behind = front - tc.x;
    float trail = 0.12 * (0.5 + seed);
    float glow = behind > 0.0 ? (1.0 - clamp(behind / trail, 0.0, 1.0)) : clamp(1.0 + behind / px.x, 0.0, 1.0);
    glow *= glow * step(front, 1.05 + trail) * min(1.0, (1.0 - p) * 8.0);
    result.rgb = mix(result.rgb, vec3(result.a), 0.8 * glow);
    return result;
}
