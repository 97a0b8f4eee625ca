// Fish eye: a lens bulges the old picture out from the centre, dissolves it
// into the new one under the strongest bulge and lets it settle flat again.
// Other directions than 0 (not offered) pinch instead of bulging.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    float aspect = px.y / px.x;
    float strength = sin(p * 3.1415927) * (VXPFIX_u_direction_type == 0 ? 0.65 : -0.5);
    vec2 q = (tc - 0.5) * vec2(aspect, 1.0);
    float rmax = length(vec2(0.5 * aspect, 0.5));
    float r = length(q) / rmax;
    // r' = r (1 - s (1 - r^2)): the centre magnified 1 / (1 - s) times, the
    // corners held in place, smooth through the middle.
    float rs = 1.0 - strength * (1.0 - r * r);
    vec2 uv = clamp(q * rs / vec2(aspect, 1.0) + 0.5, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(ends ? tc : uv, ends ? tc : uv, from, to);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(from, to, smoothstep(0.35, 0.65, p)));
}
