// Morph: each picture flows towards the other along a field drawn from the
// other's colours while the two dissolve, so shapes seem to melt into each
// other. Other directions than 0 (not offered) flow half as far.
vec4 VXPFIX_from(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT1(uv) : INPUT2(uv);
}

vec4 VXPFIX_to(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT2(uv) : INPUT1(uv);
}

// A displacement from a colour: red against blue sideways, green against
// the rest up and down.
vec2 VXPFIX_flow(vec4 c)
{
    return vec2(c.r - c.b, c.g - 0.5 * (c.r + c.b));
}

vec4 FUNCNAME(vec2 tc)
{
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    if (!(p > 0.0))
        return VXPFIX_from(tc);
    if (p >= 1.0)
        return VXPFIX_to(tc);
    float reach = VXPFIX_u_direction_type == 0 ? 0.4 : 0.2;
    vec2 fa = VXPFIX_flow(VXPFIX_from(tc));
    vec2 fb = VXPFIX_flow(VXPFIX_to(tc));
    // Each flow dies away quadratically toward its picture's own end, so
    // little of the other's shapes is left when it stands alone.
    vec4 a = VXPFIX_from(clamp(tc + fb * reach * p * p, 0.0, 1.0));
    vec4 b = VXPFIX_to(clamp(tc - fa * reach * (1.0 - p) * (1.0 - p), 0.0, 1.0));
    return mix(a, b, smoothstep(0.25, 0.75, p));
}
