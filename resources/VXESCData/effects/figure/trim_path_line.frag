#include "lib/color.glsl"

// Trim path, line: a bar u_width x u_height of the frame with its top left
// corner at (u_center_x_pos, u_center_y_pos) (y down), turned by
// u_rotate_angle degrees about its centre, drawn in u_color1 over the input
// from u_start_pos1 to u_end_pos1 thousandths of its length.
// Coverage of the part of a path between fractions a and b of its length
// at fraction s, for a path length pixels long: one-pixel ends.
float VXPFIX_trim(float s, float a, float b, float length_px)
{
    float lo = clamp(min(a, b), 0.0, 1.0);
    float hi = clamp(max(a, b), 0.0, 1.0);
    if (hi - lo <= 0.0)
        return 0.0;
    return clamp(min(s - lo, hi - s) * length_px + 0.5, 0.0, 1.0);
}

// The stroke of colour u_color1 laid over the input with coverage c.
vec4 VXPFIX_over(vec4 below, float c)
{
    vec4 colour = vec4(VXPFIX_srgb_to_linear(clamp(VXPFIX_u_color1.rgb, 0.0, 1.0)), 1.0);
    return colour * c + below * (1.0 - c);
}
// p turned by -degrees about c (the shape turns by +degrees, clockwise on
// the screen since y runs down).
vec2 VXPFIX_unturn(vec2 p, vec2 c, float degrees)
{
    float a = radians(degrees);
    vec2 d = p - c;
    return c + vec2(cos(a) * d.x + sin(a) * d.y, -sin(a) * d.x + cos(a) * d.y);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    vec2 size_px = 1.0 / px;
    float scale = min(size_px.x, size_px.y) / 1080.0;
    // Pixels from the top left corner, y down.
    vec2 p = vec2(tc.x, 1.0 - tc.y) * size_px;
    vec4 below = INPUT(tc);
    vec2 origin = vec2(VXPFIX_u_center_x_pos, VXPFIX_u_center_y_pos) * size_px;
    vec2 box = max(vec2(VXPFIX_u_width, VXPFIX_u_height), 0.0) * size_px;
    vec2 centre = origin + 0.5 * box;
    vec2 q = VXPFIX_unturn(p, centre, VXPFIX_u_rotate_angle) - origin;
    float across = clamp(min(q.y, box.y - q.y) + 0.5, 0.0, 1.0);
    float along = box.x > 0.0 ? q.x / box.x : 0.0;
    float c = across * VXPFIX_trim(along, float(VXPFIX_u_start_pos1) / 1000.0, float(VXPFIX_u_end_pos1) / 1000.0, box.x);
    return VXPFIX_over(below, c);
}
