// Star mask: keeps a star of u_vertex_count points (3 to 64) inscribed in the
// box (top-left u_pos_x, u_pos_y; size u_width, u_height; frame fractions),
// its inner corners pulled in by u_indent percent of the radius and all
// corners rounded by u_curvature percent; the rest becomes transparent
// (invert: the other way round). An outline of u_line_width pixels (at 1080
// lines) in a gradient from Color1 to Color2 lines the kept side of the edge
// (direction types 0-7 across the box in 45 degree steps, 8 and others
// around the centre). Coverage multiplies all four channels.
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

// Signed distance to a star of n points, outer radius 1 and inner radius
// ri, first point straight up.
float VXPFIX_star(vec2 p, float n, float ri)
{
    float sector = 3.14159265 / n;
    float a = atan(p.x, -p.y);
    a = mod(a + sector, 2.0 * sector) - sector;
    vec2 q = length(p) * vec2(abs(sin(a)), cos(a));
    vec2 tip = vec2(0.0, 1.0);
    vec2 inner = ri * vec2(sin(sector), cos(sector));
    vec2 e = inner - tip;
    vec2 w = q - tip;
    vec2 h = w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
    float side = e.x * w.y - e.y * w.x;
    return length(h) * (side > 0.0 ? 1.0 : -1.0);
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    vec2 hs = max(abs(vec2(VXPFIX_u_width, VXPFIX_u_height)) * size * 0.5, vec2(1.0e-3));
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * size + hs;
    vec2 local = (st * size - centre) / hs;
    float n = float(clamp(VXPFIX_u_vertex_count, 3, 64));
    float ri = 1.0 - clamp(VXPFIX_u_indent, 0.0, 95.0) / 100.0;
    float round = clamp(VXPFIX_u_curvature, 0.0, 100.0) / 100.0 * 0.3 * ri;
    // Rounding shrinks the star first so it keeps its size.
    float dn = VXPFIX_star(local * (1.0 + round), n, ri) - round;
    // Box-space distance to pixels through its screen-space slope.
    float d = dn / max(length(vec2(dFdx(dn), dFdy(dn))), 1.0e-6);
    float inside = clamp(0.5 - d, 0.0, 1.0);
    float coverage = VXPFIX_u_invert ? 1.0 - inside : inside;
    vec4 result = c * coverage;
    float width = clamp(VXPFIX_u_line_width, 0.0, 2000.0) * min(size.x, size.y) / 1080.0;
    if (width > 0.0) {
        float band = VXPFIX_u_invert ? clamp(width + 0.5 - d, 0.0, 1.0) * clamp(d + 0.5, 0.0, 1.0)
                                    : clamp(d + width + 0.5, 0.0, 1.0) * inside;
        vec3 line = VXPFIX_outline_colour(local, VXPFIX_u_direction_type);
        result = vec4(mix(result.rgb, line, band), mix(result.a, 1.0, band));
    }
    return result;
}
