// Clip progress bar: a straight bar of u_bar_width x u_bar_height frame
// fractions at (u_pos_x, u_pos_y) fills with u_color1 in step with the clip,
// from empty at its start to full at its end (iTime over u_duration), over
// a faint u_color2 track; u_show_border outlines it in u_color2 and puts a
// round knob on the fill's edge.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float unit = VXPFIX_gen_unit(frame);
    vec2 size = clamp(vec2(VXPFIX_u_bar_width, VXPFIX_u_bar_height), 0.0, 10.0) * frame;
    vec2 b = size * 0.5;
    vec2 p = tc * frame - (vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + b);
    float k = VXPFIX_u_duration > 0.0 ? clamp(VXPFIX_iTime / VXPFIX_u_duration, 0.0, 1.0) : 1.0;
    float track = VXPFIX_gen_sd_box(p, b);
    float edge = -b.x + size.x * k;
    float fill = max(track, p.x - edge);
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    vec4 result = VXPFIX_gen_over(base, c2, 0.3 * VXPFIX_gen_cover(track));
    if (k > 0.0)
        result = VXPFIX_gen_over(result, c1, VXPFIX_gen_cover(fill));
    if (VXPFIX_u_show_border) {
        float border = max(1.5 * unit, 1.0);
        result = VXPFIX_gen_over(result, c2, VXPFIX_gen_band(VXPFIX_gen_sd_box(p, b + border * 0.5), border * 0.5));
        float knob = length(p - vec2(edge, 0.0)) - max(b.y * 1.6, 2.0);
        result = VXPFIX_gen_over(result, c1, VXPFIX_gen_cover(knob));
    }
    return result;
}
