// Sliding bands: the new picture comes in as eight bands that slide in from
// alternate sides. Direction 0 horizontal bands sliding in from the left and
// right, 1 vertical bands sliding in from the top and bottom.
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
    const float bands = 8.0;
    float across = dir == 0 ? tc.y : tc.x;
    float x = dir == 0 ? tc.x : tc.y;
    float step1 = dir == 0 ? px.x : px.y;
    bool odd = mod(floor(across * bands), 2.0) > 0.5;
    float s = odd ? 1.0 - x : x;
    float c = clamp((p - s) / step1 + 0.5, 0.0, 1.0);
    float xs = odd ? x - (1.0 - p) : x + (1.0 - p);
    vec2 uv = dir == 0 ? vec2(xs, tc.y) : vec2(tc.x, xs);
    return mix(VXPFIX_from(tc), VXPFIX_to(clamp(uv, 0.0, 1.0)), c);
}
