#include "lib/color.glsl"

// Trim path, rectangle with two strokes: the outline of a rectangle
// u_width x u_height of the frame with its top left corner at
// (u_center_x_pos, u_center_y_pos) (y down), turned by u_rotate_angle
// degrees about its centre, u_line_width tenths of a pixel wide (at a
// shorter side of 1080) inside its edge, drawn in u_color1 over the input
// along two parts of its outline: u_start_pos1 to u_end_pos1 and
// u_start_pos2 to u_end_pos2 thousandths of the way round, clockwise from
// the top left corner. u_stroke_type 1 solid, 2 dashed, 3 dotted, 4 a
// double line (others 1).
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
    vec2 q = VXPFIX_unturn(p, origin + 0.5 * box, VXPFIX_u_rotate_angle) - origin;
    float width = min(clamp(float(VXPFIX_u_line_width), 0.0, 10000.0) / 10.0 * scale, 0.5 * min(box.x, box.y));
    // Distance inside the outline, and the nearest side's place on it.
    float dl = q.x, dr = box.x - q.x, dt = q.y, db = box.y - q.y;
    float inside = min(min(dl, dr), min(dt, db));
    float perimeter = 2.0 * (box.x + box.y);
    float along;
    if (inside == dt)
        along = clamp(q.x, 0.0, box.x);
    else if (inside == dr)
        along = box.x + clamp(q.y, 0.0, box.y);
    else if (inside == db)
        along = box.x + box.y + clamp(box.x - q.x, 0.0, box.x);
    else
        along = 2.0 * box.x + box.y + clamp(box.y - q.y, 0.0, box.y);
    float s = perimeter > 0.0 ? along / perimeter : 0.0;
    int type = VXPFIX_u_stroke_type;
    if (type < 1 || type > 4)
        type = 1;
    float band = clamp(min(inside, width - inside) + 0.5, 0.0, 1.0);
    if (type == 4) {
        // Two lines, each a third of the width, with a third between.
        float third = width / 3.0;
        band = clamp(min(inside, third - inside) + 0.5, 0.0, 1.0) + clamp(min(inside - 2.0 * third, width - inside) + 0.5, 0.0, 1.0);
    }
    if (type == 2) {
        // Dashes three widths long with gaps of two.
        float period = 5.0 * max(width, 2.0);
        float x = mod(along, period);
        band *= clamp(min(x, 3.0 * max(width, 2.0) - x) + 0.5, 0.0, 1.0);
    } else if (type == 3) {
        // Round dots a width across, two widths apart.
        float period = 2.0 * max(width, 2.0);
        float x = mod(along, period) - 0.5 * period;
        float r = length(vec2(x, inside - 0.5 * width));
        band = clamp(0.5 * width - r + 0.5, 0.0, 1.0);
    }
    float trim = max(VXPFIX_trim(s, float(VXPFIX_u_start_pos1) / 1000.0, float(VXPFIX_u_end_pos1) / 1000.0, perimeter),
                     VXPFIX_trim(s, float(VXPFIX_u_start_pos2) / 1000.0, float(VXPFIX_u_end_pos2) / 1000.0, perimeter));
    return VXPFIX_over(below, clamp(band, 0.0, 1.0) * trim);
}
