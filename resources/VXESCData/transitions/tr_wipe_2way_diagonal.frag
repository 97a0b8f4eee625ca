// Two-way diagonal wipe. Direction 0: the new picture comes in from the top
// left and bottom right corners and meets on the other diagonal; 1 the same
// from the top right and bottom left; 2 and 3 open from a diagonal out to
// the corners.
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
    if (dir < 0 || dir > 3)
        dir = 0;
    bool second = dir == 1 || dir == 3;
    // 0 on the diagonal, 1 in the two far corners (tc.y runs up: x = y is
    // the diagonal from the bottom left to the top right).
    float d = second ? abs(tc.x + tc.y - 1.0) : abs(tc.x - tc.y);
    float w = px.x + px.y;
    float c = dir < 2 ? clamp((d - (1.0 - p)) / w + 0.5, 0.0, 1.0) : clamp((p - d) / w + 0.5, 0.0, 1.0);
    return mix(from, to, c);
}
