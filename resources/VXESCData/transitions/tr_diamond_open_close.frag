// Diamond iris: a square turned by 45 degrees opens from the centre onto the
// new picture (direction 0) or closes on the old one (direction 1).
#include "lib/sdf.glsl"

#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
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
    // Centred frame units, y up, the shorter side 1 long.
    float aspect = px.y / px.x;
    vec2 q = vec2((tc.x - 0.5) * aspect, tc.y - 0.5);
    if (aspect < 1.0)
        q /= aspect;
    float pixel = aspect >= 1.0 ? px.y : px.x;
    vec2 half_size = aspect >= 1.0 ? vec2(0.5 * aspect, 0.5) : vec2(0.5, 0.5 / aspect);
    // Open: the new picture inside a growing shape; close: the old picture
    // inside a shrinking one.
    float k = dir == 0 ? p : 1.0 - p;
    float r = k * (half_size.x + half_size.y + 2.0 * pixel);
    float d = VXPFIX_sdf_diamond(q, vec2(r));
    float inside = VXPFIX_sdf_fill(d, pixel);
    if (dir == 0)
        return mix(from, to, inside);
    return mix(to, from, inside);
}
