// Star of u_vertex_count points (3-50) in the square box at (u_pos_x,
// u_pos_y) of u_size frame heights, one point up; u_indent (0-100) sinks the
// valleys towards the centre, u_curvature (0-100) rounds points and
// valleys. Filled with u_color1 unless u_transparency, outlined in u_color2
// u_line_width design pixels wide, the whole at u_opacity (0-1).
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
    int n = clamp(VXPFIX_u_vertex_count, 3, 50);
    float inner = 1.0 - clamp(VXPFIX_u_indent, 0.0, 100.0) / 100.0 * 0.85;
    float round01 = clamp(VXPFIX_u_curvature, 0.0, 100.0) / 100.0;
    float rounding = radius * 0.25 * round01;
    // Rounding eats into the star; it grows back by the same amount.
    float d = VXPFIX_gen_sd_star(p, radius - rounding * 1.6, n, inner) - rounding;
    float opacity = clamp(VXPFIX_u_opacity, 0.0, 1.0);
    float line = clamp(VXPFIX_u_line_width, 0.0, 1000.0) * unit;
    vec4 result = base;
    if (!VXPFIX_u_transparency)
        result = VXPFIX_gen_over(result, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), VXPFIX_gen_cover(d) * opacity);
    if (line > 0.0)
        result = VXPFIX_gen_over(result, VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb),
                                 VXPFIX_gen_band(d + line * 0.5, line * 0.5) * min(line * 2.0, 1.0) * opacity);
    return result;
}
