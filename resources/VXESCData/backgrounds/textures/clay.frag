// Modelling clay: a lumpy, finger-pressed surface in u_color1 lit from the
// upper left. u_max_height (0-100) the depth of the relief, u_zoom
// (10-1000, percent) its scale, u_offset picks another surface,
// u_brightness and u_contrast (-100..100) adjust the result.
#include "lib/color.glsl"
#include "lib/noise.glsl"

float VXPFIX_clay_height(vec2 p)
{
    float h = VXPFIX_fbm(p, 5);
    // Thumb prints: smooth round dents.
    vec2 cell = floor(p * 1.5);
    vec2 f = fract(p * 1.5);
    float dents = 0.0;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            vec2 o = vec2(float(i), float(j));
            vec2 c = o + VXPFIX_hash22(cell + o);
            float d = length(f - c);
            dents += exp(-d * d * 10.0) * (0.5 + VXPFIX_hash2(cell + o + 3.0));
        }
    return h - dents * 0.18;
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float zoom = clamp(float(VXPFIX_u_zoom), 10.0, 1000.0) / 100.0;
    vec2 p = tc * vec2(res.x / max(res.y, 1.0), 1.0) * 4.0 / zoom + mod(float(VXPFIX_u_offset), 100000.0) * 0.013;
    float e = 0.01;
    float h = VXPFIX_clay_height(p);
    float hx = VXPFIX_clay_height(p + vec2(e, 0.0));
    float hy = VXPFIX_clay_height(p + vec2(0.0, e));
    float depth = clamp(float(VXPFIX_u_max_height), 0.0, 100.0) / 100.0 * 2.5;
    vec3 n = normalize(vec3(-(hx - h) / e * depth, -(hy - h) / e * depth, 1.0));
    vec3 light = normalize(vec3(-0.5, -0.6, 0.65));
    float diffuse = max(dot(n, light), 0.0);
    float spec = pow(max(dot(reflect(-light, n), vec3(0.0, 0.0, 1.0)), 0.0), 12.0) * 0.12;
    vec3 albedo = VXPFIX_u_color1.rgb * (0.92 + 0.16 * VXPFIX_fbm(p * 6.0 + 4.0, 3));
    vec3 c = albedo * (0.35 + 0.75 * diffuse) + spec;
    float contrast = 1.0 + clamp(float(VXPFIX_u_contrast), -100.0, 100.0) / 100.0;
    c = (c - 0.5) * contrast + 0.5 + clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 200.0;
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
