// Rectangle mask: keeps the box (top-left u_pos_x, u_pos_y; size u_width,
// u_height; frame fractions) turned by u_rotate_angle degrees about its
// centre, corners rounded by u_curvature percent of hs its shorter side;
// the rest becomes transparent (invert: the other way round). Coverage
// multiplies all four channels.

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    vec2 hs = abs(vec2(VXPFIX_u_width, VXPFIX_u_height)) * size * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * size + hs;
    float angle = radians(mod(VXPFIX_u_rotate_angle, 360.0));
    mat2 turn = mat2(cos(angle), -sin(angle), sin(angle), cos(angle));
    vec2 local = turn * (st * size - centre);
    float radius = clamp(float(VXPFIX_u_curvature), 0.0, 100.0) * 0.01 * min(hs.x, hs.y);
    vec2 p = abs(local) - hs + radius;
    float d = length(max(p, 0.0)) + min(max(p.x, p.y), 0.0) - radius;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    if (VXPFIX_u_invert)
        coverage = 1.0 - coverage;
    return c * coverage;
}
