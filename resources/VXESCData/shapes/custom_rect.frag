// Free quadrilateral through the corners u_left_top, u_right_top,
// u_right_bottom and u_left_bottom (frame fractions): filled with u_color1
// unless u_transparency, outlined in u_color2 u_line_width design pixels
// wide (0 none), the whole at u_opacity (0-1).
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float unit = VXPFIX_gen_unit(frame);
    vec2 px = tc * frame;
    vec2 lt = clamp(VXPFIX_u_left_top, -10.0, 10.0) * frame;
    vec2 rt = clamp(VXPFIX_u_right_top, -10.0, 10.0) * frame;
    vec2 rb = clamp(VXPFIX_u_right_bottom, -10.0, 10.0) * frame;
    vec2 lb = clamp(VXPFIX_u_left_bottom, -10.0, 10.0) * frame;
    float d = VXPFIX_gen_sd_quad(px, lt, rt, rb, lb);
    float opacity = clamp(VXPFIX_u_opacity, 0.0, 1.0);
    float line = clamp(VXPFIX_u_line_width, 0.0, 1000.0) * unit;
    vec4 result = base;
    if (!VXPFIX_u_transparency)
        result = VXPFIX_gen_over(result, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), VXPFIX_gen_cover(d) * opacity);
    if (line > 0.0)
        result = VXPFIX_gen_over(result, VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb),
                                 VXPFIX_gen_band(d, line * 0.5) * min(line * 2.0, 1.0) * opacity);
    return result;
}
