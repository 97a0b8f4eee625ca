// Pin wheel: four blades turning clockwise about the centre sweep the new
// picture in. Other directions than 0 (not offered) turn counter-clockwise.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(tc, tc, from, to);
    if (!(p > 0.0))
        return from;
    if (p >= 1.0)
        return to;
    float aspect = px.y / px.x;
    vec2 d = (tc - 0.5) * vec2(aspect, 1.0);
    if (VXPFIX_u_direction_type != 0)
        d.x = -d.x;
    float angle = atan(d.x, d.y);
    if (angle < 0.0)
        angle += 6.2831853;
    const float blade = 1.5707963;
    float local = mod(angle, blade);
    float r = max(length(d) / px.y, 1.0);
    float sweep = p * blade;
    float inside = local < sweep ? min(local, sweep - local) : -min(local - sweep, blade - local);
    float c = clamp(0.5 + inside * r, 0.0, 1.0);
    return mix(from, to, c);
}
