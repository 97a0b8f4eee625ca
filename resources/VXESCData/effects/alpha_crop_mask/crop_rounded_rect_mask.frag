// Rounded-rectangle mask: keeps the box (top-left u_pos_x, u_pos_y; size
// u_width, u_height; frame fractions) turned by u_rotate_angle degrees about
// its centre, each corner rounded by its own share of half the shorter side
// (u_curvature: top left, top right, bottom right, bottom left; 0 square,
// 1 fully round). The rest becomes transparent (invert: the other way round).
// An outline of u_line_width pixels (at 1080 lines) lines the kept side of
// the edge in a gradient from Color1 to Color2 (direction types 0-7 across the
// box in 45 degree steps, 8 and others around the centre). Coverage
// multiplies all four channels.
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
    vec2 hs = abs(vec2(VXPFIX_u_width, VXPFIX_u_height)) * size * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * size + hs;
    float angle = radians(mod(VXPFIX_u_rotate_angle, 360.0));
    mat2 turn = mat2(cos(angle), -sin(angle), sin(angle), cos(angle));
    vec2 local = turn * (st * size - centre);
    vec4 k = clamp(VXPFIX_u_curvature, 0.0, 1.0) * min(hs.x, hs.y);
    // The corner's own radius: x top left, y top right, z bottom right, w bottom left.
    float radius = local.y < 0.0 ? (local.x < 0.0 ? k.x : k.y) : (local.x < 0.0 ? k.w : k.z);
    vec2 p = abs(local) - hs + radius;
    float d = length(max(p, 0.0)) + min(max(p.x, p.y), 0.0) - radius;
    float inside = clamp(0.5 - d, 0.0, 1.0);
    float coverage = VXPFIX_u_invert ? 1.0 - inside : inside;
    vec4 result = c * coverage;
    float width = clamp(VXPFIX_u_line_width, 0.0, 2000.0) * min(size.x, size.y) / 1080.0;
    if (width > 0.0) {
        float band = VXPFIX_u_invert ? clamp(width + 0.5 - d, 0.0, 1.0) * clamp(d + 0.5, 0.0, 1.0)
                                    : clamp(d + width + 0.5, 0.0, 1.0) * inside;
        vec3 line = VXPFIX_outline_colour(local / max(hs, vec2(1.0e-6)), VXPFIX_u_direction_type);
        result = vec4(mix(result.rgb, line, band), mix(result.a, 1.0, band));
    }
    return result;
}
