// Mask of the quadrilateral of four corner points (frame fractions, (0, 0)
// top left) with a soft two-pixel edge (at 1080 lines); invert keeps the
// outside instead. Coverage multiplies all four channels.

float VXPFIX_quad_distance(vec2 p, vec2 v[4])
{
    float d = dot(p - v[0], p - v[0]);
    float s = 1.0;
    for (int i = 0; i < 4; ++i) {
        vec2 a = v[i];
        vec2 b = v[(i + 3) % 4];
        vec2 e = b - a;
        vec2 w = p - a;
        vec2 q = w - e * clamp(dot(w, e) / max(dot(e, e), 1.0e-8), 0.0, 1.0);
        d = min(d, dot(q, q));
        bvec3 cond = bvec3(p.y >= a.y, p.y < b.y, e.x * w.y > e.y * w.x);
        if (all(cond) || all(not(cond)))
            s = -s;
    }
    return s * sqrt(d);
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 pts[4];
    pts[0] = VXPFIX_u_left_top * size;
    pts[1] = VXPFIX_u_left_bottom * size;
    pts[2] = VXPFIX_u_right_bottom * size;
    pts[3] = VXPFIX_u_right_top * size;
    float d = VXPFIX_quad_distance(st * size, pts);
    // A soft edge of 2 px at 1080 lines (never under one pixel) that runs
    // outward from the outline, so a frame-sized mask keeps every pixel.
    float feather = max(2.0 * min(size.x, size.y) / 1080.0, 1.0);
    float coverage = clamp((feather - 0.5 - d) / feather, 0.0, 1.0);
    if (VXPFIX_u_invert)
        coverage = 1.0 - coverage;
    return c * coverage;
}
