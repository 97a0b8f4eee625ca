// Embossed noise: a stamped relief of fractal noise in u_color1, lit from
// the upper left. u_scale (1-100) the size of its features, u_strength
// (0-100) the depth, u_brightness and u_contrast (-100..100) adjust it.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float scale = clamp(float(VXPFIX_u_scale), 1.0, 100.0);
    vec2 p = tc * vec2(res.x / max(res.y, 1.0), 1.0) * (60.0 / scale);
    float e = 1.5 / 1080.0 * (60.0 / scale); // fixed in the pattern, so every frame size shows the same relief
    float h = VXPFIX_fbm(p, 6);
    float hx = VXPFIX_fbm(p + vec2(e, 0.0), 6);
    float hy = VXPFIX_fbm(p + vec2(0.0, e), 6);
    float strength = clamp(float(VXPFIX_u_strength), 0.0, 100.0) / 100.0;
    vec2 slope = vec2(hx - h, hy - h) / max(e, 1.0e-6) * 0.08 * strength;
    float light = 0.62 + dot(slope, vec2(-0.7071, -0.7071)) * 2.0;
    vec3 c = VXPFIX_u_color1.rgb * clamp(light, 0.0, 1.5);
    float contrast = 1.0 + clamp(float(VXPFIX_u_contrast), -100.0, 100.0) / 100.0;
    c = (c - 0.5) * contrast + 0.5 + clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 200.0;
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
