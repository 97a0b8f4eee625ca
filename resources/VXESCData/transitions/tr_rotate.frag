// Spin: the old picture spins away into the centre, uncovering the new one
// (direction 0 clockwise, 1 counter-clockwise), or the new picture spins in
// from the centre over the old one (2 clockwise, 3 counter-clockwise).
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 3)
        dir = 0;
    float aspect = px.y / px.x;
    bool incoming = dir >= 2;
    float k = incoming ? 1.0 - p : p;
    float scale = max(1.0 - k, 1.0e-4);
    // Half a turn on the way; clockwise on the screen for 0 and 2.
    float angle = k * 3.1415927 * ((dir == 0 || dir == 2) ? 1.0 : -1.0);
    if (incoming)
        angle = -angle;
    vec2 q = (tc - 0.5) * vec2(aspect, 1.0);
    float c = cos(angle);
    float s = sin(angle);
    vec2 local = vec2(c * q.x - s * q.y, s * q.x + c * q.y) / scale;
    vec2 half_size = vec2(0.5 * aspect, 0.5);
    vec2 e = (half_size - abs(local)) * scale / px.y;
    float cover = clamp(e.x + 0.5, 0.0, 1.0) * clamp(e.y + 0.5, 0.0, 1.0);
    vec2 uv = clamp(local / (2.0 * half_size) + 0.5, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(ends || incoming ? tc : uv, ends || !incoming ? tc : uv, from, to);
    vec4 card = incoming ? to : from;
    vec4 back = incoming ? from : to;
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(back, card, cover));
}
