// Rectangle crop: keeps the box (top-left u_center_x, u_center_y; size
// u_width, u_height; frame fractions) with corners rounded by u_curvature
// percent of hs its shorter side, and makes the outside transparent. With
// u_show_border an inner border of u_line_width pixels (at 1080 lines) in
// Color1 lines the edge. A frame-sized box without border gives the picture
// unchanged. Coverage multiplies all four channels.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    vec2 hs = max(abs(vec2(VXPFIX_u_width, VXPFIX_u_height)), vec2(0.0)) * size * 0.5;
    vec2 centre = vec2(VXPFIX_u_center_x, VXPFIX_u_center_y) * size + hs;
    float radius = clamp(float(VXPFIX_u_curvature), 0.0, 100.0) * 0.01 * min(hs.x, hs.y);
    vec2 p = abs(st * size - centre) - hs + radius;
    float d = length(max(p, 0.0)) + min(max(p.x, p.y), 0.0) - radius;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    vec4 result = c * coverage;
    if (VXPFIX_u_show_border) {
        float width = clamp(float(VXPFIX_u_line_width), 0.0, 2000.0) * min(size.x, size.y) / 1080.0;
        float band = clamp(d + width + 0.5, 0.0, 1.0) * coverage;
        vec3 line = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
        result = vec4(mix(result.rgb, line * coverage, band), mix(result.a, coverage, band));
    }
    return result;
}
