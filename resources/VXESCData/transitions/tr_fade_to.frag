// Dip to a colour: the old picture fades to black (direction 0) or white
// (direction 1), which then fades to the new one; halfway the frame is the
// colour alone.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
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
    vec4 colour = dir == 1 ? vec4(1.0) : vec4(0.0, 0.0, 0.0, 1.0);
    if (p <= 0.5)
        return mix(from, colour, p * 2.0);
    return mix(colour, to, p * 2.0 - 1.0);
}
