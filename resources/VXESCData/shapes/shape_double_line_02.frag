// Caption lines opening from the middle: two lines along the top (u_color1)
// and bottom (u_color2) of the box at (u_pos_x, u_pos_y) of u_width x
// u_height frame fractions grow from its centre to both ends, where short
// end ticks close them; turned by u_rotate_angle, u_header_width design
// pixels wide. Enter and out times draw and undraw them.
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
    vec2 p = VXPFIX_gen_rotate(tc * frame - centre, -mod(float(VXPFIX_u_rotate_angle), 360.0));
    float line = clamp(float(VXPFIX_u_header_width), 1.0, 100.0) * unit;
    // How far the shape has come in and how far it is from gone, eased: the
    // effect class works both out once per draw (VXPFIX_u_derived[0], [1]).
    float k = VXPFIX_u_derived[0] * VXPFIX_u_derived[1];
    float open = clamp(k / 0.8, 0.0, 1.0);
    float ticks = clamp((k - 0.8) / 0.2, 0.0, 1.0);
    float reach = b.x * open;
    float top = 1.0e3, bottom = 1.0e3;
    if (reach > 0.01) {
        top = VXPFIX_gen_sd_box(p - vec2(0.0, -b.y + line * 0.5), vec2(reach, line * 0.5));
        bottom = VXPFIX_gen_sd_box(p - vec2(0.0, b.y - line * 0.5), vec2(reach, line * 0.5));
    }
    if (ticks > 0.0) {
        float tick = b.y * 0.5 * ticks;
        vec2 q = vec2(abs(p.x) - (b.x - line * 0.5), p.y);
        top = min(top, VXPFIX_gen_sd_box(q - vec2(0.0, -b.y + tick * 0.5), vec2(line * 0.5, tick * 0.5)));
        bottom = min(bottom, VXPFIX_gen_sd_box(q - vec2(0.0, b.y - tick * 0.5), vec2(line * 0.5, tick * 0.5)));
    }
    vec4 result = VXPFIX_gen_over(base, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), VXPFIX_gen_cover(top));
    return VXPFIX_gen_over(result, VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb), VXPFIX_gen_cover(bottom));
}
