// Bow tie: two wedges grow from the middles of opposite sides, points first,
// and meet in the centre. Direction 0 from the left and right, 1 from the
// top and bottom.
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
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 1)
        dir = 0;
    vec2 q = dir == 0 ? tc : tc.yx;
    vec2 step2 = dir == 0 ? px : px.yx;
    // u: 0 at the sides the wedges start from, 1 in the centre; v: 0 on the
    // centre line, 1 at the other sides.
    float u = 1.0 - 2.0 * abs(q.x - 0.5);
    float v = 2.0 * abs(q.y - 0.5);
    float f = u + 0.5 * v;
    float w = 2.0 * step2.x + step2.y;
    float c = clamp((1.5 * p - f) / w + 0.5, 0.0, 1.0);
    return mix(from, to, c);
}
