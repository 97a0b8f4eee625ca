// Zoom. Direction 0: the old picture zooms in towards the viewer and
// dissolves into the new one settling from slightly larger; 1 the old
// picture shrinks into the centre over the new one; 2 the new picture grows
// out of the centre over the old one (eased linearly by its service); 3 the
// new picture drops in from large over the old one, fading in.
vec4 VXPFIX_from(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT1(uv) : INPUT2(uv);
}

vec4 VXPFIX_to(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT2(uv) : INPUT1(uv);
}

vec4 VXPFIX_scaled(bool to, vec2 tc, float scale)
{
    vec2 uv = clamp(0.5 + (tc - 0.5) / scale, 0.0, 1.0);
    return to ? VXPFIX_to(uv) : VXPFIX_from(uv);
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
    if (dir < 0 || dir > 3)
        dir = 0;
    if (dir == 0) {
        vec4 a = VXPFIX_scaled(false, tc, 1.0 + 2.0 * p * p);
        vec4 b = VXPFIX_scaled(true, tc, 1.0 + 0.3 * (1.0 - p) * (1.0 - p));
        return mix(a, b, smoothstep(0.2, 0.8, p));
    }
    if (dir == 3) {
        vec4 b = VXPFIX_scaled(true, tc, 1.0 + 2.0 * (1.0 - p) * (1.0 - p));
        return mix(VXPFIX_from(tc), b, smoothstep(0.0, 0.7, p));
    }
    bool incoming = dir == 2;
    float scale = max(incoming ? p : 1.0 - p, 1.0e-4);
    vec2 e = (vec2(0.5 * scale) - abs(tc - 0.5)) / px;
    float cover = clamp(e.x + 0.5, 0.0, 1.0) * clamp(e.y + 0.5, 0.0, 1.0);
    vec4 card = VXPFIX_scaled(incoming, tc, scale);
    vec4 back = incoming ? VXPFIX_from(tc) : VXPFIX_to(tc);
    return mix(back, card, cover);
}
