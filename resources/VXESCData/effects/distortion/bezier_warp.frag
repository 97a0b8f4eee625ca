// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Bezier warp: the picture's top and bottom edges bent into quadratic
// Bezier curves. Across the picture the height runs from u_left_y through
// u_height (in the middle) to u_right_y, all percent of the frame height.
// u_type: 0 both edges bend (a bulge or pinch about the middle line),
// 1 only the top edge (an arch over a flat base), 2 only the bottom edge,
// 3 the whole picture swings along the curve (a banner); others 0.
// u_size (0..5, 0 counts as 1) scales the picture's width, (u_pos_x,
// u_pos_y) move its centre in frame fractions. Outside is transparent.
// The input at uv, fading to transparent (all four channels) over one
// pixel outside the frame, so warped edges stay smooth.
vec4 VXPFIX_fetch(vec2 uv)
{
    vec2 px = max(fwidth(uv), vec2(1.0e-5));
    vec2 e = min(uv, 1.0 - uv) / px;
    float k = clamp(min(e.x, e.y) + 0.5, 0.0, 1.0);
    return VXPFIX_input_td(clamp(uv, 0.0, 1.0)) * k;
}

float VXPFIX_bezier(float t, float a, float m, float b)
{
    float c = 2.0 * m - 0.5 * (a + b); // the control point that puts m at t = 0.5
    return (1.0 - t) * (1.0 - t) * a + 2.0 * t * (1.0 - t) * c + t * t * b;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float size = VXPFIX_u_size > 0.0 ? min(VXPFIX_u_size, 5.0) : 1.0;
    vec2 centre = vec2(0.5) + clamp(vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y), -2.0, 2.0);
    float u = (tc.x - centre.x) / size + 0.5;
    float l = clamp(VXPFIX_u_left_y, 0.0, 500.0) * 0.01;
    float r = clamp(VXPFIX_u_right_y, 0.0, 500.0) * 0.01;
    float m = clamp(VXPFIX_u_height, 0.0, 500.0) * 0.01;
    float h = max(VXPFIX_bezier(clamp(u, 0.0, 1.0), l, m, r), 1.0e-3);
    float hmax = max(max(l, r), m);
    float top, bottom;
    int type = VXPFIX_u_type;
    if (type == 1) {
        bottom = centre.y + hmax * 0.5;
        top = bottom - h;
    } else if (type == 2) {
        top = centre.y - hmax * 0.5;
        bottom = top + h;
    } else if (type == 3) {
        float mid = centre.y + (VXPFIX_bezier(clamp(u, 0.0, 1.0), l, m, r) - 0.5 * (l + r)) * 0.5;
        float thick = 0.5 * (l + r) * 0.5 + 0.25 * m;
        top = mid - thick * 0.5;
        bottom = mid + thick * 0.5;
    } else {
        top = centre.y - h * 0.5;
        bottom = centre.y + h * 0.5;
    }
    float v = (tc.y - top) / max(bottom - top, 1.0e-4);
    return VXPFIX_fetch(vec2(u, v));
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
