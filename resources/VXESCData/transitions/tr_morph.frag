// Morph: each picture flows towards the other along a field drawn from the
// other's colours while the two dissolve, so shapes seem to melt into each
// other. Other directions than 0 (not offered) flow half as far.
#include "lib/pair.glsl"

// A displacement from a colour: red against blue sideways, green against
// the rest up and down.
vec2 VXPFIX_flow(vec4 c)
{
    return vec2(c.r - c.b, c.g - 0.5 * (c.r + c.b));
}

vec4 FUNCNAME(vec2 tc)
{
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(tc, tc, from, to);
    if (!(p > 0.0))
        return from;
    if (p >= 1.0)
        return to;
    float reach = VXPFIX_u_direction_type == 0 ? 0.4 : 0.2;
    vec2 fa = VXPFIX_flow(from);
    vec2 fb = VXPFIX_flow(to);
    // Each flow dies away quadratically toward its picture's own end, so
    // little of the other's shapes is left when it stands alone.
    vec4 a, b;
    VXPFIX_pair(clamp(tc + fb * reach * p * p, 0.0, 1.0), clamp(tc - fa * reach * (1.0 - p) * (1.0 - p), 0.0, 1.0), a, b);
    return mix(a, b, smoothstep(0.25, 0.75, p));
}
