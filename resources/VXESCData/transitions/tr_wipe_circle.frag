// Clock wipe: a hand turning about the centre from twelve o'clock sweeps the
// new picture in. Direction 0 clockwise, 1 counter-clockwise.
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
    float aspect = px.y / px.x;
    vec2 d = (tc - 0.5) * vec2(aspect, 1.0);
    if (dir == 1)
        d.x = -d.x;
    // Angle from twelve o'clock, clockwise on the screen (tc.y runs up).
    float angle = atan(d.x, d.y);
    if (angle < 0.0)
        angle += 6.2831853;
    float sweep = p * 6.2831853;
    // Angular distance to the nearer edge of the swept part, times the
    // radius in pixels: a one-pixel edge on both the hand and twelve o'clock.
    float r = max(length(d) / px.y, 1.0);
    float inside = angle < sweep ? min(angle, sweep - angle) : -min(angle - sweep, 6.2831853 - angle);
    float c = clamp(0.5 + inside * r, 0.0, 1.0);
    return mix(from, to, c);
}
