// Split: the old picture parts down the middle and its two halves slide off
// to either side, uncovering the new one. Direction 0 parts left and right,
// 1 up and down.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 1)
        dir = 0;
    float x = dir == 0 ? tc.x : tc.y;
    float step1 = dir == 0 ? px.x : px.y;
    float shift = 0.5 * p;
    float gap = abs(x - 0.5) - shift;
    float c = clamp(0.5 - gap / step1, 0.0, 1.0);
    float xs = x < 0.5 ? x + shift : x - shift;
    vec2 uv = dir == 0 ? vec2(xs, tc.y) : vec2(tc.x, xs);
    vec4 from, to;
    VXPFIX_pair(ends ? tc : clamp(uv, 0.0, 1.0), tc, from, to);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(from, to, c));
}
