// Spark circle: a ring (u_color1) bursts out from the centre of the square
// box at (u_pos_x, u_pos_y) of u_size frame heights, thinning as it grows,
// with an inner ring (u_color2) u_inner_line_delay_pct percent behind and
// eight sparks flying ahead of it; the motion takes the effect time with
// the easing. u_show_last keeps the final thin rings instead of letting
// them vanish.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

float VXPFIX_spark_ring(vec2 p, float radius, float k, bool keep)
{
    float r = radius * mix(0.08, 0.92, k);
    float width = radius * 0.22 * (1.0 - k) + (keep ? radius * 0.02 : 0.0);
    if (k <= 0.0 || width <= 0.05)
        return 0.0;
    return VXPFIX_gen_band(length(p) - r, width * 0.5);
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float radius = clamp(VXPFIX_u_size, 0.0, 10.0) * frame.y * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + radius;
    vec2 p = tc * frame - centre;
    float duration = max(VXPFIX_u_effect_duration, 1.0e-3);
    float t = clamp(VXPFIX_iTime / duration, 0.0, 1.0);
    // The whole clip ends the burst too, when the effect time is longer.
    if (VXPFIX_u_duration > 0.0 && VXPFIX_iTime > VXPFIX_u_duration)
        t = 1.0;
    // The rings eased over t, the inner one delay behind: the effect class
    // works both out once per draw (VXPFIX_u_derived[0], [1]).
    float outer = VXPFIX_u_derived[0];
    float inner = VXPFIX_u_derived[1];
    bool keep = VXPFIX_u_show_last;
    float a1 = VXPFIX_spark_ring(p, radius, outer, keep);
    float a2 = VXPFIX_spark_ring(p, radius * 0.7, inner, keep);
    // Sparks: short dashes on eight rays, just outside the outer ring.
    float n = 8.0;
    float k = floor(VXPFIX_gen_turn(p) * n + 0.5);
    float a = (k + 0.5) / n * 6.2831853 - 3.14159265 / n;
    vec2 dir = vec2(sin(a), -cos(a));
    float r = radius * mix(0.15, 1.0, outer);
    float len = radius * 0.12 * (1.0 - outer);
    float sparks = 0.0;
    if (outer > 0.0 && len > 0.5)
        sparks = VXPFIX_gen_cover(VXPFIX_gen_sd_segment(p, dir * r, dir * (r + len)) - radius * 0.02);
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    vec4 result = VXPFIX_gen_over(base, c2, a2);
    result = VXPFIX_gen_over(result, c1, sparks);
    return VXPFIX_gen_over(result, c1, a1);
}
