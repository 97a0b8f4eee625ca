// Rectangle outline u_line_width design pixels wide along the box at
// (u_pos_x, u_pos_y) of u_rect_width x u_rect_height frame fractions, turned
// by u_rotate_angle. Stroke types: 1 shown at once; 2 drawn clockwise from
// the top-left corner; 3 drawn from the top-left and bottom-right corners
// at once; 4 grown from the middle of each side to the corners (others as
// 2). It draws over the enter time and undraws over the out time.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float unit = VXPFIX_gen_unit(frame);
    vec2 size = clamp(vec2(VXPFIX_u_rect_width, VXPFIX_u_rect_height), 0.0, 10.0) * frame;
    vec2 b = size * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + b;
    vec2 p = VXPFIX_gen_rotate(tc * frame - centre, -mod(float(VXPFIX_u_rotate_angle), 360.0));
    float width = clamp(float(VXPFIX_u_line_width), 1.0, 500.0) * unit;
    // The outline runs along the box's edge, inside it.
    vec2 inner = max(b - width * 0.5, vec2(0.0));
    float band = VXPFIX_gen_band(VXPFIX_gen_sd_box(p, inner), width * 0.5);
    int type = VXPFIX_u_stroke_type >= 1 && VXPFIX_u_stroke_type <= 4 ? VXPFIX_u_stroke_type : 2;
    // How far the shape has come in and how far it is from gone, eased: the
    // effect class works both out once per draw (VXPFIX_u_derived[0], [1]).
    float shown = VXPFIX_u_derived[0] * VXPFIX_u_derived[1];
    // Where the pixel lies along the outline: side k (0 top, 1 right,
    // 2 bottom, 3 left, clockwise) and u along it, 0..1 clockwise.
    vec2 q = clamp(p, -inner, inner);
    vec2 gap = inner - abs(q);
    int side;
    float u;
    if (gap.y <= gap.x) {
        side = p.y < 0.0 ? 0 : 2;
        u = side == 0 ? (q.x + inner.x) : (inner.x - q.x);
        u /= max(2.0 * inner.x, 1.0e-3);
    } else {
        side = p.x > 0.0 ? 1 : 3;
        u = side == 1 ? (q.y + inner.y) : (inner.y - q.y);
        u /= max(2.0 * inner.y, 1.0e-3);
    }
    float sideLength = (side == 0 || side == 2) ? 2.0 * inner.x : 2.0 * inner.y;
    float perimeter = max(4.0 * (inner.x + inner.y), 1.0e-3);
    float before = side == 0 ? 0.0 : (side == 1 ? 2.0 * inner.x : (side == 2 ? 2.0 * (inner.x + inner.y)
                                                                             : 4.0 * inner.x + 2.0 * inner.y));
    float s = before + u * sideLength; // clockwise from the top-left corner, pixels
    float reach; // pixels of outline drawn past this pixel's start point
    if (type == 1) {
        reach = 1.0e6;
    } else if (type == 3) {
        float halfway = perimeter * 0.5;
        reach = shown * halfway - mod(s, halfway);
    } else if (type == 4) {
        reach = shown * sideLength * 0.5 - abs(u - 0.5) * sideLength;
    } else {
        reach = shown * perimeter - s;
    }
    float drawn = shown <= 0.0 ? 0.0 : clamp(reach + 0.5 + width * 0.5 * step(0.9999, shown), 0.0, 1.0);
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return VXPFIX_gen_over(base, colour, band * drawn);
}
