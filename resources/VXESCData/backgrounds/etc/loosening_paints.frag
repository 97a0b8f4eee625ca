// Loosening paints: swirls of paint flowing into each other (domain-warped
// noise) through a colour map. u_intensity (0-100) how strongly the paint
// swirls, u_speed (0-100) how fast it flows, u_complexity (0-100) how fine
// the detail; u_colormap_type 0 (and any other) sunset, 1 ocean, 2 forest,
// 3 candy, 4 ink.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec3 VXPFIX_paint_map(int type, float x)
{
    vec3 c0, c1, c2, c3;
    if (type == 1) { c0 = vec3(0.02, 0.06, 0.2); c1 = vec3(0.0, 0.35, 0.55); c2 = vec3(0.2, 0.75, 0.8); c3 = vec3(0.92, 0.98, 1.0); }
    else if (type == 2) { c0 = vec3(0.05, 0.12, 0.05); c1 = vec3(0.2, 0.4, 0.12); c2 = vec3(0.6, 0.7, 0.25); c3 = vec3(0.95, 0.9, 0.6); }
    else if (type == 3) { c0 = vec3(0.55, 0.75, 1.0); c1 = vec3(1.0, 0.6, 0.8); c2 = vec3(1.0, 0.9, 0.6); c3 = vec3(0.7, 1.0, 0.85); }
    else if (type == 4) { c0 = vec3(0.03); c1 = vec3(0.25, 0.25, 0.3); c2 = vec3(0.7, 0.7, 0.72); c3 = vec3(0.97, 0.96, 0.93); }
    else { c0 = vec3(0.2, 0.02, 0.25); c1 = vec3(0.85, 0.15, 0.4); c2 = vec3(1.0, 0.55, 0.15); c3 = vec3(1.0, 0.92, 0.55); }
    x = clamp(x, 0.0, 1.0) * 3.0;
    if (x < 1.0) return mix(c0, c1, smoothstep(0.0, 1.0, x));
    if (x < 2.0) return mix(c1, c2, smoothstep(0.0, 1.0, x - 1.0));
    return mix(c2, c3, smoothstep(0.0, 1.0, x - 2.0));
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.02;
    float detail = clamp(float(VXPFIX_u_complexity), 0.0, 100.0) / 100.0;
    float swirl = 0.6 + clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0 * 5.0;
    int octaves = 2 + int(detail * 4.0);
    vec2 p = tc * vec2(16.0 / 9.0, 1.0) * (1.5 + detail * 2.0);
    vec2 q = vec2(VXPFIX_fbm(p + vec2(0.0, t), octaves), VXPFIX_fbm(p + vec2(5.2, 1.3 - t * 0.7), octaves));
    vec2 r = vec2(VXPFIX_fbm(p + swirl * q + vec2(1.7, 9.2) + t * 0.3, octaves),
                  VXPFIX_fbm(p + swirl * q + vec2(8.3, 2.8) - t * 0.2, octaves));
    float f = VXPFIX_fbm(p + swirl * r, octaves);
    float x = clamp((f - 0.25) * 1.9 + 0.15 * (r.x - 0.5), 0.0, 1.0);
    vec3 c = VXPFIX_paint_map(VXPFIX_u_colormap_type, x);
    // Paint sheen where the flow folds.
    c *= 0.85 + 0.3 * smoothstep(0.3, 0.8, length(q));
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
