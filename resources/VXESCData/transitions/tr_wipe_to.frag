// Wipe: a hard, anti-aliased edge crosses the frame and leaves the new
// picture behind it. Direction 0 rightwards, 1 leftwards, 2 down, 3 up.
vec4 VXPFIX_from(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT1(uv) : INPUT2(uv);
}

vec4 VXPFIX_to(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT2(uv) : INPUT1(uv);
}
// Distance from the edge the new picture comes in at, along its motion
// (0 at that edge, 1 at the opposite one): 0 rightwards, 1 leftwards, 2 down,
// 3 up (tc.y runs up the frame).
float VXPFIX_along(vec2 uv, int dir)
{
    if (dir == 1)
        return 1.0 - uv.x;
    if (dir == 2)
        return 1.0 - uv.y;
    if (dir == 3)
        return uv.y;
    return uv.x;
}

vec2 VXPFIX_motion(int dir)
{
    if (dir == 1)
        return vec2(-1.0, 0.0);
    if (dir == 2)
        return vec2(0.0, -1.0);
    if (dir == 3)
        return vec2(0.0, 1.0);
    return vec2(1.0, 0.0);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    if (!(p > 0.0))
        return VXPFIX_from(tc);
    if (p >= 1.0)
        return VXPFIX_to(tc);
    int dir = int(floor(VXPFIX_u_direction_type + 0.5));
    if (dir < 0 || dir > 3)
        dir = 0;
    float step1 = (dir < 2) ? px.x : px.y;
    float s = VXPFIX_along(tc, dir);
    float c = clamp((p - s) / step1 + 0.5, 0.0, 1.0);
    return mix(VXPFIX_from(tc), VXPFIX_to(tc), c);
}
