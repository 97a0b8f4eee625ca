// Caption lines: a header bar (u_color1) rises along the left edge of the
// box at (u_pos_x, u_pos_y) of u_width x u_height frame fractions, then two
// lines (u_color2) run from it along the box's top and bottom, turned by
// u_rotate_angle. u_header_width sets the line width in design pixels (the
// bar is four times as wide); u_reverse puts the bar on the right and runs
// the lines leftwards. Enter and out times draw and undraw it.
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
    if (VXPFIX_u_reverse)
        p.x = -p.x;
    float line = clamp(float(VXPFIX_u_header_width), 1.0, 100.0) * unit;
    float bar = line * 4.0;
    // How far the shape has come in and how far it is from gone, eased: the
    // effect class works both out once per draw (VXPFIX_u_derived[0], [1]).
    float k = VXPFIX_u_derived[0] * VXPFIX_u_derived[1];
    // The bar takes the first 40 % of the motion, the lines the rest.
    float rise = clamp(k / 0.4, 0.0, 1.0);
    float run = clamp((k - 0.4) / 0.6, 0.0, 1.0);
    float barHalf = b.y * rise;
    float barCover = rise > 0.0 ? VXPFIX_gen_cover(VXPFIX_gen_sd_box(p - vec2(-b.x + bar * 0.5, 0.0), vec2(bar * 0.5, barHalf))) : 0.0;
    float x0 = -b.x + bar;
    float x1 = x0 + (size.x - bar) * run;
    float lines = 0.0;
    if (x1 > x0 + 0.01) {
        vec2 halfLine = vec2((x1 - x0) * 0.5, line * 0.5);
        vec2 mid = vec2((x0 + x1) * 0.5, 0.0);
        float top = VXPFIX_gen_sd_box(p - mid - vec2(0.0, -b.y + line * 0.5), halfLine);
        float bottom = VXPFIX_gen_sd_box(p - mid - vec2(0.0, b.y - line * 0.5), halfLine);
        lines = VXPFIX_gen_cover(min(top, bottom));
    }
    vec4 result = VXPFIX_gen_over(base, VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb), lines);
    return VXPFIX_gen_over(result, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), barCover);
}
