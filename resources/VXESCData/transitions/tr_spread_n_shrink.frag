// Spread and shrink: the new picture spreads out from the middle while the
// old one is squeezed to the sides (direction 0 horizontally, 1 vertically),
// or the old picture shrinks into the middle while the new one spreads in
// from the sides (2 horizontally, 3 vertically).
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 3)
        dir = 0;
    bool horizontal = dir == 0 || dir == 2;
    float x = horizontal ? tc.x : tc.y;
    float step1 = horizontal ? px.x : px.y;
    // The middle part has width m, the two side parts (1 - m) / 2 each.
    float m = dir < 2 ? p : 1.0 - p;
    float centre = 0.5 + (x - 0.5) / max(m, 1.0e-4);
    float side = x < 0.5 ? x / max(1.0 - m, 1.0e-4) : 1.0 - (1.0 - x) / max(1.0 - m, 1.0e-4);
    float inside = clamp((0.5 * m - abs(x - 0.5)) / step1 + 0.5, 0.0, 1.0);
    vec2 uc = horizontal ? vec2(centre, tc.y) : vec2(tc.x, centre);
    vec2 us = horizontal ? vec2(side, tc.y) : vec2(tc.x, side);
    uc = clamp(uc, 0.0, 1.0);
    us = clamp(us, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(ends ? tc : (dir < 2 ? us : uc), ends ? tc : (dir < 2 ? uc : us), from, to);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : (dir < 2 ? mix(from, to, inside) : mix(to, from, inside)));
}
