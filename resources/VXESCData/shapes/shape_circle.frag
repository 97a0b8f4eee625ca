// Circle: a ring (u_line_width thousandths of the radius thick, 1000 a disc)
// inside the square box at (u_pos_x, u_pos_y) of u_size frame heights,
// drawn clockwise from u_rotate_angle over the enter time and taken back
// over the out time at the end of the clip.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float side = clamp(VXPFIX_u_size, 0.0, 10.0) * frame.y;
    float radius = side * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + radius;
    vec2 p = VXPFIX_gen_rotate(tc * frame - centre, -mod(float(VXPFIX_u_rotate_angle), 360.0));
    float thickness = radius * clamp(float(VXPFIX_u_line_width), 1.0, 1000.0) / 1000.0;
    float r = length(p);
    float ring = max(r - radius, radius - thickness - r);
    // How far the shape has come in and how far it is from gone, eased: the
    // effect class works both out once per draw (VXPFIX_u_derived[0], [1]).
    float sweep = VXPFIX_u_derived[0] * VXPFIX_u_derived[1];
    float along = VXPFIX_gen_turn(p);
    float arc = sweep >= 0.9999 ? 1.0 : clamp(min(along, sweep - along) * 6.2831853 * max(r, 1.0) + 0.5, 0.0, 1.0);
    if (sweep <= 0.0)
        arc = 0.0;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return VXPFIX_gen_over(base, colour, VXPFIX_gen_cover(ring) * arc);
}
