// Spiral galaxy turning slowly in a field of stars: two arms of glowing dust
// round a bright core, u_speed (0-100) the turn, u_exposure (-100..100) the
// brightness.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    vec2 p = (tc - 0.5) * vec2(res.x / max(res.y, 1.0), 1.0);
    float pxSize = 1.0 / max(res.y, 1.0);
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.002;
    // The disc seen at a slant.
    vec2 g = vec2(p.x * 0.8 + p.y * 0.35, (p.y * 1.9 - p.x * 0.5));
    float r = length(g);
    float a = atan(g.y, g.x) - t;
    // Two logarithmic arms.
    float arm = cos(2.0 * (a - log(max(r, 1.0e-3)) * 2.6));
    float dust = VXPFIX_fbm(vec2(a * 2.0, r * 8.0) + 3.0, 5);
    float density = exp(-r * 3.2) * (0.45 + 0.55 * smoothstep(-0.2, 1.0, arm)) * (0.5 + dust);
    vec3 c = mix(vec3(0.35, 0.45, 1.0), vec3(1.0, 0.75, 0.5), exp(-r * 6.0)) * density * 1.4;
    c += vec3(1.0, 0.9, 0.75) * exp(-r * r * 180.0) * 1.5;
    // Dark lanes along the arms.
    c *= 1.0 - 0.45 * smoothstep(0.55, 0.9, VXPFIX_fbm(vec2(a * 3.0, r * 14.0) + 9.0, 4)) * smoothstep(0.05, 0.2, r);
    // Background stars.
    vec2 q = p * 24.0;
    vec2 id = floor(q);
    float h = VXPFIX_hash2(id);
    if (h > 0.55) {
        vec2 star = id + 0.2 + 0.6 * VXPFIX_hash22(id + 5.0);
        float d = length(q - star) / 24.0;
        float size = pxSize * (0.5 + 1.0 * VXPFIX_hash2(id + 1.0));
        // Kept well inside its cell, so no cell edge cuts a glow.
        c += vec3(0.9, 0.92, 1.0) * exp(-d * d / (size * size)) * smoothstep(0.25 / 24.0, 0.1 / 24.0, d) * (h - 0.55) * 2.2;
    }
    c *= exp2(clamp(float(VXPFIX_u_exposure), -100.0, 100.0) / 40.0);
    return vec4(c / (1.0 + max(c - 1.0, 0.0)), 1.0);
}
