// Line: a bar as long as the box (u_width of the frame width) and as thick
// as it is high (u_height of the frame height), the box's top left at
// (u_center_x_pos, u_center_y_pos), turned by u_rotate_angle about its
// centre. It grows from its left end over the enter time and leaves
// towards its right end over the out time.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    vec2 size = clamp(vec2(VXPFIX_u_width, VXPFIX_u_height), 0.0, 10.0) * frame;
    vec2 centre = vec2(VXPFIX_u_center_x_pos, VXPFIX_u_center_y_pos) * frame + size * 0.5;
    vec2 p = VXPFIX_gen_rotate(tc * frame - centre, -mod(float(VXPFIX_u_rotate_angle), 360.0));
    // How far the shape has come in and how far it is from gone, eased: the
    // effect class works both out once per draw (VXPFIX_u_derived[0], [1]).
    float head = VXPFIX_u_derived[0];
    float tail = 1.0 - VXPFIX_u_derived[1];
    float x0 = -size.x * 0.5 + size.x * tail;
    float x1 = -size.x * 0.5 + size.x * head;
    float cover = 0.0;
    if (x1 > x0) {
        vec2 halfBox = vec2((x1 - x0) * 0.5, max(size.y * 0.5, 0.5));
        cover = VXPFIX_gen_cover(VXPFIX_gen_sd_box(p - vec2((x0 + x1) * 0.5, 0.0), halfBox));
        cover *= clamp((x1 - x0) * 2.0, 0.0, 1.0);
    }
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return VXPFIX_gen_over(base, colour, cover);
}
