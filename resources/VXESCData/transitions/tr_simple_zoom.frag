// Zoom. Direction 0: the old picture zooms in towards the viewer and
// dissolves into the new one settling from slightly larger; 1 the old
// picture shrinks into the centre over the new one; 2 the new picture grows
// out of the centre over the old one (eased linearly by its service); 3 the
// new picture drops in from large over the old one, fading in.
#include "lib/pair.glsl"

vec2 VXPFIX_scaled(vec2 tc, float scale)
{
    return clamp(0.5 + (tc - 0.5) / scale, 0.0, 1.0);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 3)
        dir = 0;
    // 0 both pictures zoom, 3 the new one alone; 1 and 2 a card (the old
    // picture shrinking, the new one growing) over the other picture.
    bool incoming = dir == 2;
    float scale = max(incoming ? p : 1.0 - p, 1.0e-4);
    vec2 e = (vec2(0.5 * scale) - abs(tc - 0.5)) / px;
    float cover = clamp(e.x + 0.5, 0.0, 1.0) * clamp(e.y + 0.5, 0.0, 1.0);
    vec2 at_from = tc;
    vec2 at_to = tc;
    if (dir == 0) {
        at_from = VXPFIX_scaled(tc, 1.0 + 2.0 * p * p);
        at_to = VXPFIX_scaled(tc, 1.0 + 0.3 * (1.0 - p) * (1.0 - p));
    } else if (dir == 3) {
        at_to = VXPFIX_scaled(tc, 1.0 + 2.0 * (1.0 - p) * (1.0 - p));
    } else if (incoming) {
        at_to = VXPFIX_scaled(tc, scale);
    } else {
        at_from = VXPFIX_scaled(tc, scale);
    }
    vec4 from, to;
    VXPFIX_pair(ends ? tc : at_from, ends ? tc : at_to, from, to);
    vec4 mid = incoming ? mix(from, to, cover) : mix(to, from, cover);
    if (dir == 0)
        mid = mix(from, to, smoothstep(0.2, 0.8, p));
    else if (dir == 3)
        mid = mix(from, to, smoothstep(0.0, 0.7, p));
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mid);
}
