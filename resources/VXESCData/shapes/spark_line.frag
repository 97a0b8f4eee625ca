// Spark lines: u_line_count (1-60) lines burst outward from the centre of
// the square box at (u_pos_x, u_pos_y) of u_size frame heights, long and
// short in turn, u_line_thickness design pixels wide (x 2), shaded from
// u_color2 at their inner end to u_color1 at the outer. Each line's head
// shoots out over the effect time with the easing; its tail follows
// u_inner_line_delay_pct percent later, so the burst ends empty.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float unit = VXPFIX_gen_unit(frame);
    float radius = clamp(VXPFIX_u_size, 0.0, 10.0) * frame.y * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + radius;
    vec2 p = tc * frame - centre;
    int count = clamp(VXPFIX_u_line_count, 1, 60);
    float n = float(count);
    float width = clamp(float(VXPFIX_u_line_thickness), 1.0, 50.0) * 2.0 * unit;
    float duration = max(VXPFIX_u_effect_duration, 1.0e-3);
    float t = clamp(VXPFIX_iTime / duration, 0.0, 1.0);
    // The head eased over t / span and the tail delay behind: the effect
    // class works both out once per draw (VXPFIX_u_derived[0], [1]).
    float head = VXPFIX_u_derived[0];
    float tail = VXPFIX_u_derived[1];
    float k = floor(VXPFIX_gen_turn(p) * n + 0.5);
    float a = k / n * 6.2831853;
    vec2 dir = vec2(sin(a), -cos(a));
    float reachOut = mod(k, 2.0) < 0.5 ? 1.0 : 0.72;
    float r0 = radius * (0.3 + (reachOut - 0.3) * tail);
    float r1 = radius * (0.3 + (reachOut - 0.3) * head);
    float d = 1.0e3;
    if (r1 - r0 > 0.01 && t < 1.0)
        d = VXPFIX_gen_sd_segment(p, dir * r0, dir * r1) - width * 0.5;
    float shade = clamp((dot(p, dir) - radius * 0.3) / max(radius * (reachOut - 0.3), 1.0), 0.0, 1.0);
    vec3 colour = mix(VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb), VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), shade);
    // Nothing past the end of the clip.
    float fade = VXPFIX_u_duration > 0.0 && VXPFIX_iTime > VXPFIX_u_duration ? 0.0 : 1.0;
    return VXPFIX_gen_over(base, colour, VXPFIX_gen_cover(d) * fade);
}
