// Ellipse mask: keeps the ellipse inscribed in the box (top-left u_pos_x,
// u_pos_y; size u_width, u_height; frame fractions) and makes the rest
// transparent (invert: the other way round). An outline of u_line_thickness
// pixels (at 1080 lines) runs along the inside of the edge in a gradient from
// Color1 to Color2: direction types 0-7 run across the box in 45 degree steps
// clockwise from left-to-right, 8 (and any other value) sweeps around the
// centre. Coverage multiplies all four channels.
#include "lib/color.glsl"

vec3 VXPFIX_outline_colour(vec2 q, int type)
{
    float t;
    if (type >= 0 && type < 8) {
        float angle = float(type) * 0.78539816;
        vec2 dir = vec2(cos(angle), sin(angle));
        t = clamp(dot(q, dir) / (abs(dir.x) + abs(dir.y)) * 0.5 + 0.5, 0.0, 1.0);
    } else {
        t = abs(fract(atan(q.y, q.x) / 6.2831853 + 0.25) * 2.0 - 1.0);
    }
    return mix(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb), t);
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    vec2 boxSize = max(abs(vec2(VXPFIX_u_width, VXPFIX_u_height)), vec2(1.0e-6)) * size;
    vec2 radius = boxSize * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * size + radius;
    vec2 q = (st * size - centre) / radius;
    float len = length(q);
    float grad = length(q / max(len, 1.0e-6) / radius);
    float d = (len - 1.0) / max(grad, 1.0e-6);
    float inside = clamp(0.5 - d, 0.0, 1.0);
    float coverage = VXPFIX_u_invert ? 1.0 - inside : inside;
    vec4 result = c * coverage;
    float thickness = clamp(float(VXPFIX_u_line_thickness), 0.0, 2000.0) * min(size.x, size.y) / 1080.0;
    if (thickness > 0.0) {
        // The band from the edge inward (outward when inverted).
        float band = VXPFIX_u_invert ? clamp(thickness + 0.5 - d, 0.0, 1.0) * clamp(d + 0.5, 0.0, 1.0)
                                    : clamp(d + thickness + 0.5, 0.0, 1.0) * inside;
        vec3 line = VXPFIX_outline_colour(q, VXPFIX_u_direction_type);
        result = vec4(mix(result.rgb, line, band), mix(result.a, 1.0, band));
    }
    return result;
}
