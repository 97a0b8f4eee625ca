// Rounded rectangle of u_width x u_height frame fractions with its top left
// at (u_pos_x, u_pos_y), turned by u_rotate_angle degrees about its centre;
// u_curvature rounds the top-left, top-right, bottom-right and bottom-left
// corners (x, y, z, w: 0 square .. 1 a half of the shorter side). Filled
// with u_color1 unless u_transparency, outlined in u_color2 u_line_width
// design pixels wide, the whole at u_opacity (0-1).
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float unit = VXPFIX_gen_unit(frame);
    vec2 size = clamp(vec2(VXPFIX_u_width, VXPFIX_u_height), 0.0, 10.0) * frame;
    vec2 b = size * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + b;
    vec2 p = VXPFIX_gen_rotate(tc * frame - centre, -mod(clamp(VXPFIX_u_rotate_angle, -1.0e6, 1.0e6), 360.0));
    vec4 radii = clamp(VXPFIX_u_curvature, 0.0, 1.0) * min(b.x, b.y);
    float d = VXPFIX_gen_sd_round_box(p, b, radii);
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
