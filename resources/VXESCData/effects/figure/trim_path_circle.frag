#include "lib/color.glsl"

// Trim path, circle: a ring u_size frame heights across whose bounding box
// has its top left corner at (u_pos_x, u_pos_y) (y down), its stroke
// u_line_width tenths of a pixel wide (at a shorter side of 1080) inside
// the ring's edge, drawn in u_color1 over the input from u_start_pos1 to
// u_end_pos1 thousandths of the way round, clockwise from twelve o'clock
// turned by u_rotate_angle degrees.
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
    float diameter = max(VXPFIX_u_size, 0.0) * size_px.y;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * size_px + 0.5 * diameter;
    float width = clamp(float(VXPFIX_u_line_width), 0.0, 10000.0) / 10.0 * scale;
    float outer = 0.5 * diameter;
    float inner = max(outer - width, 0.0);
    vec2 d = p - centre;
    float r = length(d);
    float ring = clamp(min(outer - r, r - inner) + 0.5, 0.0, 1.0);
    // Clockwise from twelve o'clock (y down).
    float angle = atan(d.x, -d.y) - radians(VXPFIX_u_rotate_angle);
    float s = fract(angle / 6.2831853);
    float mid = 0.5 * (outer + inner);
    float c = ring * VXPFIX_trim(s, float(VXPFIX_u_start_pos1) / 1000.0, float(VXPFIX_u_end_pos1) / 1000.0,
        6.2831853 * max(mid, 1.0));
    return VXPFIX_over(below, c);
}
