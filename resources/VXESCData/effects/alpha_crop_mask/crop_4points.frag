// Crop to the quadrilateral of four corner points (frame fractions, (0, 0)
// top left): the outside becomes transparent with a one-pixel anti-aliased
// edge; the four frame corners give the picture unchanged. Coverage
// multiplies all four channels.

// Signed distance in pixels to a closed polygon of four points (negative
// inside); works for any simple quadrilateral, convex or not.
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
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    vec2 pts[4];
    pts[0] = VXPFIX_u_left_top * size;
    pts[1] = VXPFIX_u_left_bottom * size;
    pts[2] = VXPFIX_u_right_bottom * size;
    pts[3] = VXPFIX_u_right_top * size;
    float d = VXPFIX_quad_distance(st * size, pts);
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    return c * coverage;
}
