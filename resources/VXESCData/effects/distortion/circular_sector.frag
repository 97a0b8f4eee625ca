// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Circular sector: the picture bent onto a ring segment, like a rainbow.
// The ring's centre sits at the frame centre moved by (u_pos_x, u_pos_y)
// (frame fractions); its outer radius is u_size (0..5) times half the frame
// height, its inner radius u_inner_radius (0..100) percent of that. The arc
// starts at u_rotate_angle (degrees, clockwise from the right, so -90 is
// straight up) and spans u_arc_length (0..360) degrees. The picture's top
// lies on the outer edge, its left side at the start of the arc; u_image_flip
// mirrors it along the arc. Outside is transparent.
vec4 VXPFIX_top_down(vec2 tc)
{
    vec2 res = VXPFIX_u_resolution;
    float aspect = min(res.x, res.y) >= 1.0 ? res.x / res.y : 16.0 / 9.0;
    vec2 centre = vec2(0.5) + clamp(vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y), -5.0, 5.0);
    vec2 d = (tc - centre) * vec2(aspect, 1.0); // units of the frame height
    float outer = clamp(VXPFIX_u_size, 0.0, 5.0) * 0.5;
    float inner = outer * clamp(VXPFIX_u_inner_radius, 0.0, 100.0) * 0.01;
    float arc = clamp(VXPFIX_u_arc_length, 0.0, 360.0);
    if (outer <= 0.0 || arc <= 0.0)
        return vec4(0.0);
    float r = length(d);
    float a = degrees(atan(d.y, d.x));
    float from = mod(VXPFIX_u_rotate_angle, 360.0);
    float along = mod(a - from + 720.0, 360.0);
    float u = along / arc;
    float v = (outer - r) / max(outer - inner, 1.0e-4);
    if (VXPFIX_u_image_flip)
        u = 1.0 - u;
    // Anti-aliased edges in pixels of the frame height.
    float px = max(fwidth(r), 1.0e-5);
    float radial = clamp((outer - r) / px + 0.5, 0.0, 1.0) * clamp((r - inner) / px + 0.5, 0.0, 1.0);
    float pxa = max(fwidth(along), 1.0e-4);
    float angular = arc >= 360.0 ? 1.0 : clamp(along / pxa + 0.5, 0.0, 1.0) * clamp((arc - along) / pxa + 0.5, 0.0, 1.0);
    if (along > arc + 2.0 * pxa && arc < 360.0)
        return vec4(0.0);
    return VXPFIX_input_td(clamp(vec2(u, v), 0.0, 1.0)) * radial * angular;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
