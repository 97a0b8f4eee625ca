#include "lib/noise.glsl"

// Melting screen: the old picture falls away downwards in narrow columns,
// each setting off a little after its neighbour at random, uncovering the new
// picture from the top.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    // Columns about 24 pixels wide at a shorter side of 1080 (80 across a
    // 16:9 frame), never narrower than a pixel.
    float short_side = min(1.0 / px.x, 1.0 / px.y);
    float columns = clamp(floor(1.0 / (px.x * max(24.0 * short_side / 1080.0, 1.0))), 8.0, 1.0 / px.x);
    // The direction (only 0 offered) seeds the columns.
    float column = floor(tc.x * columns) + float(VXPFIX_u_direction_type) * 389.0;
    // A delay that wanders from column to column, as the classic melt does.
    float delay = 0.35 * VXPFIX_value_noise(vec2(column * 0.25, 3.0)) + 0.03 * VXPFIX_hash1(column + 11.0);
    // Each column starts slowly and speeds up; all are gone by the end.
    float t = clamp(p * 1.45 - delay, 0.0, 1.0);
    float drop = t * (0.4 + 0.6 * t);
    // The old picture drawn lower by the drop (tc.y runs up the frame).
    float y = tc.y + drop;
    float c = clamp((y - 1.0) / px.y + 0.5, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(ends ? tc : vec2(tc.x, clamp(y, 0.0, 1.0)), tc, from, to);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(from, to, c));
}
