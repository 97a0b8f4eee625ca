// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Zoom window: a rectangular (u_shape_type 1) or oval (2; others 1) area
// with its top left corner at (u_pos_x, u_pos_y) and u_width x u_height of
// the frame (fractions; a u_height of 0 makes it square) is magnified by 1 + u_zoom / 100
// (u_zoom 0..1000). u_fixed_pos_type says where the magnified view appears:
// 0 in place, 1 top left, 2 top right, 3 bottom right, 4 bottom left,
// 5 centre (others 3), at the same size as the area. u_show_border outlines
// the area and the view in white.
// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

float VXPFIX_shape(vec2 q, bool round_)
{
    return round_ ? length(q) : max(abs(q.x), abs(q.y));
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 aspect = unit.y / unit; // frame fractions to frame-height units
    float w = clamp(VXPFIX_u_width, 0.0, 1.0);
    if (w <= 0.0)
        return c;
    bool round_ = VXPFIX_u_shape_type == 2;
    float h = clamp(VXPFIX_u_height, 0.0, 1.0);
    vec2 half_ = vec2(w * 0.5, h > 0.0 ? h * 0.5 : w * 0.5 * aspect.x / aspect.y);
    vec2 centre = clamp(vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y), 0.0, 1.0) + half_;
    float zoom = 1.0 + clamp(float(VXPFIX_u_zoom), 0.0, 1000.0) * 0.01;
    int place = VXPFIX_u_fixed_pos_type;
    vec2 margin = vec2(0.03) * vec2(1.0, aspect.x / aspect.y);
    vec2 view = centre;
    if (place == 1)
        view = margin + half_;
    else if (place == 2)
        view = vec2(1.0 - margin.x - half_.x, margin.y + half_.y);
    else if (place == 4)
        view = vec2(margin.x + half_.x, 1.0 - margin.y - half_.y);
    else if (place == 5)
        view = vec2(0.5);
    else if (place != 0)
        view = 1.0 - margin - half_;
    vec2 q = (tc - view) / half_;
    float d = VXPFIX_shape(q, round_);
    float px = length(fwidth(q));
    float inside = 1.0 - smoothstep(1.0 - px, 1.0 + px, d);
    vec4 magnified = VXPFIX_input_td(clamp(centre + (tc - view) / zoom, 0.0, 1.0));
    vec4 result = mix(c, magnified, inside);
    if (VXPFIX_u_show_border) {
        float line = 1.0 - smoothstep(px * 1.0, px * 2.5, abs(d - 1.0));
        if (place != 0) {
            vec2 qa = (tc - centre) / half_;
            float da = VXPFIX_shape(qa, round_);
            float pxa = length(fwidth(qa));
            line = max(line, (1.0 - smoothstep(pxa, pxa * 2.5, abs(da - 1.0))) * 0.7);
        }
        result = mix(result, vec4(1.0), line);
    }
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
