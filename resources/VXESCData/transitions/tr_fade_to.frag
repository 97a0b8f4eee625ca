// Dip to a colour: the old picture fades to black (direction 0) or white
// (direction 1), which then fades to the new one; halfway the frame is the
// colour alone.
vec4 VXPFIX_from(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT1(uv) : INPUT2(uv);
}

vec4 VXPFIX_to(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT2(uv) : INPUT1(uv);
}

vec4 FUNCNAME(vec2 tc)
{
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    if (!(p > 0.0))
        return VXPFIX_from(tc);
    if (p >= 1.0)
        return VXPFIX_to(tc);
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 1)
        dir = 0;
    vec4 colour = dir == 1 ? vec4(1.0) : vec4(0.0, 0.0, 0.0, 1.0);
    if (p <= 0.5)
        return mix(VXPFIX_from(tc), colour, p * 2.0);
    return mix(colour, VXPFIX_to(tc), p * 2.0 - 1.0);
}
