// Circle crop: keeps the ellipse inscribed in the box (top-left corner
// u_center, size u_rect_size, frame fractions) and makes the outside
// transparent, with a feathered edge of u_feather pixels (at 1080 lines)
// running inward; a one-pixel anti-aliased edge at feather 0. Coverage
// multiplies all four channels.

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 boxSize = max(abs(VXPFIX_u_rect_size), vec2(1.0e-6)) * size;
    vec2 centre = VXPFIX_u_center * size + boxSize * 0.5;
    vec2 radius = boxSize * 0.5;
    vec2 q = (st * size - centre) / radius;
    float len = length(q);
    // Distance in pixels from the ellipse (first-order estimate).
    float grad = length(q / max(len, 1.0e-6) / radius);
    float d = (len - 1.0) / max(grad, 1.0e-6);
    float feather = clamp(float(VXPFIX_u_feather), 0.0, 1000.0) * min(size.x, size.y) / 1080.0;
    float coverage = feather > 0.5 ? smoothstep(0.0, 1.0, clamp(-d / feather, 0.0, 1.0))
                                   : clamp(0.5 - d, 0.0, 1.0);
    return c * coverage;
}
