#include "lib/ease.glsl"

// Doorway: the clip opens like a pair of dark doors parting at u_pos_x
// (thousandths of the width) over its first u_enter_effect_duration
// seconds, from a slit u_space_width thousandths wide with light spilling
// through, and closes the same way over its last u_out_effect_duration
// seconds. Between the two windows the input is unchanged.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float aspect = px.y / px.x;
    vec4 c = INPUT(tc);
    float enter = VXPFIX_u_enter_effect_duration > 0.0 ? clamp(VXPFIX_iTime / VXPFIX_u_enter_effect_duration, 0.0, 1.0) : 1.0;
    float out_window = VXPFIX_u_out_effect_duration;
    float leave = out_window > 0.0 ? clamp((VXPFIX_iTime - (VXPFIX_u_duration - out_window)) / out_window, 0.0, 1.0) : 0.0;
    float open = min(enter, 1.0 - leave);
    if (open >= 1.0)
        return c;
    float centre = clamp(float(VXPFIX_u_pos_x) / 1000.0, 0.0, 1.0);
    float slit = clamp(float(VXPFIX_u_space_width) / 1000.0, 0.0, 1.0);
    float reach = max(centre, 1.0 - centre);
    float gap = mix(0.5 * slit, reach + px.x, VXPFIX_ease(9, open));
    float d = abs(tc.x - centre);
    float inside = clamp((gap - d) / px.x + 0.5, 0.0, 1.0);
    // Doors: dark panels, a little lighter towards the gap, with light
    // spilling onto them from the opening.
    float shade = 0.06 + 0.08 * (1.0 - clamp((d - gap) / 0.5, 0.0, 1.0));
    float spill = exp(-max(d - gap, 0.0) / 0.03) * 0.35 * (1.0 - open);
    vec4 door = vec4(vec3(shade + spill) * c.a, c.a);
    return mix(door, c, inside);
}
