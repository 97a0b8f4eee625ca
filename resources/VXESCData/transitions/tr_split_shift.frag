// Split: the old picture parts down the middle and its two halves slide off
// to either side, uncovering the new one. Direction 0 parts left and right,
// 1 up and down.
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
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    if (!(p > 0.0))
        return VXPFIX_from(tc);
    if (p >= 1.0)
        return VXPFIX_to(tc);
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 1)
        dir = 0;
    float x = dir == 0 ? tc.x : tc.y;
    float step1 = dir == 0 ? px.x : px.y;
    float shift = 0.5 * p;
    float gap = abs(x - 0.5) - shift;
    float c = clamp(0.5 - gap / step1, 0.0, 1.0);
    float xs = x < 0.5 ? x + shift : x - shift;
    vec2 uv = dir == 0 ? vec2(xs, tc.y) : vec2(tc.x, xs);
    return mix(VXPFIX_from(clamp(uv, 0.0, 1.0)), VXPFIX_to(tc), c);
}
