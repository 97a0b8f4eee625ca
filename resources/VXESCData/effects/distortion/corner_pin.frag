// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Four-point perspective: the picture mapped into the quadrilateral of
// u_left_top, u_right_top, u_right_bottom and u_left_bottom (frame
// fractions) by a true perspective (a homography), so straight lines stay
// straight. Outside it is transparent; u_feather (0..100 pixels at a
// shorter side of 1080) softens the edge.
// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec2 p0 = VXPFIX_u_left_top, p1 = VXPFIX_u_right_top, p2 = VXPFIX_u_right_bottom, p3 = VXPFIX_u_left_bottom;
    // The unit square to the quadrilateral (Heckbert's construction).
    float sx = p0.x - p1.x + p2.x - p3.x;
    float sy = p0.y - p1.y + p2.y - p3.y;
    float dx1 = p1.x - p2.x, dx2 = p3.x - p2.x, dy1 = p1.y - p2.y, dy2 = p3.y - p2.y;
    float den = dx1 * dy2 - dx2 * dy1;
    float g = 0.0, h = 0.0;
    if (abs(den) > 1.0e-8) {
        g = (sx * dy2 - dx2 * sy) / den;
        h = (dx1 * sy - sx * dy1) / den;
    }
    mat3 m = mat3(p1.x - p0.x + g * p1.x, p1.y - p0.y + g * p1.y, g,
                  p3.x - p0.x + h * p3.x, p3.y - p0.y + h * p3.y, h,
                  p0.x, p0.y, 1.0);
    if (abs(determinant(m)) < 1.0e-10)
        return vec4(0.0);
    vec3 q = inverse(m) * vec3(tc, 1.0);
    // Derivatives before the branch on the pixel's side of the horizon.
    vec2 uv = q.xy / (abs(q.z) > 1.0e-6 ? q.z : 1.0e-6);
    vec2 fw = max(fwidth(uv), vec2(1.0e-6));
    vec2 unit = VXPFIX_unit(tc);
    float rowHeight = max(abs(dFdy(tc.y)), 1.0e-6);
    if (q.z <= 1.0e-6)
        return vec4(0.0);
    float feather = clamp(float(VXPFIX_u_feather), 0.0, 100.0);
    // Distance to the edge in output pixels, from the map's derivatives.
    vec2 e = min(uv, 1.0 - uv) / fw;
    float edgePx = min(e.x, e.y);
    float featherPx = feather * unit.y / rowHeight;
    float k = feather > 0.0 ? smoothstep(0.0, featherPx, edgePx) : clamp(edgePx + 0.5, 0.0, 1.0);
    return VXPFIX_input_td(clamp(uv, 0.0, 1.0)) * k;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
