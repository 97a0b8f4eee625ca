// Sliding bands: the new picture comes in as eight bands that slide in from
// alternate sides. Direction 0 horizontal bands sliding in from the left and
// right, 1 vertical bands sliding in from the top and bottom.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 1)
        dir = 0;
    const float bands = 8.0;
    float across = dir == 0 ? tc.y : tc.x;
    float x = dir == 0 ? tc.x : tc.y;
    float step1 = dir == 0 ? px.x : px.y;
    bool odd = mod(floor(across * bands), 2.0) > 0.5;
    float s = odd ? 1.0 - x : x;
    float c = clamp((p - s) / step1 + 0.5, 0.0, 1.0);
    float xs = odd ? x - (1.0 - p) : x + (1.0 - p);
    vec2 uv = dir == 0 ? vec2(xs, tc.y) : vec2(tc.x, xs);
    vec4 from, to;
    VXPFIX_pair(tc, ends ? tc : clamp(uv, 0.0, 1.0), from, to);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(from, to, c));
}
