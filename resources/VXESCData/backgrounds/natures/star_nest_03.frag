// Nebula: glowing coloured gas drifting in front of twinkling stars,
// u_zoom (10-1000, 100 the frame) how close, u_speed (0-100) the drift,
// u_exposure (-100..100) the brightness.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float zoom = clamp(float(VXPFIX_u_zoom), 10.0, 1000.0) / 100.0;
    vec2 p = (tc - 0.5) * vec2(res.x / max(res.y, 1.0), 1.0) / zoom;
    float pxSize = 1.0 / max(res.y, 1.0) / zoom;
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.01;
    vec2 q = p * 2.2 + vec2(t * 0.4, t * 0.15);
    vec2 w = vec2(VXPFIX_fbm(q + vec2(0.0, t * 0.2), 4), VXPFIX_fbm(q + vec2(4.1, 2.3), 4));
    float gas = VXPFIX_fbm(q + w * 1.8, 6);
    float glow = smoothstep(0.3, 0.85, gas);
    vec3 c = mix(vec3(0.55, 0.05, 0.35), vec3(0.1, 0.45, 0.75), smoothstep(0.3, 0.7, w.x));
    c = mix(c, vec3(1.0, 0.65, 0.3), smoothstep(0.65, 0.95, gas) * 0.7);
    c *= glow * 0.9;
    // Dark dust in front.
    c *= 0.35 + 0.65 * smoothstep(0.25, 0.55, VXPFIX_fbm(q * 1.8 + 7.0, 5));
    // Stars that twinkle.
    vec2 s = p * 22.0;
    vec2 id = floor(s);
    float h = VXPFIX_hash2(id + 31.0);
    if (h > 0.5) {
        vec2 star = id + 0.2 + 0.6 * VXPFIX_hash22(id + 9.0);
        float d = length(s - star) / 22.0;
        float size = pxSize * (0.5 + 1.2 * VXPFIX_hash2(id + 2.0));
        float twinkle = 0.6 + 0.4 * sin(t * 40.0 + h * 60.0);
        c += vec3(1.0, 0.95, 0.9) * exp(-d * d / (size * size)) * smoothstep(0.25 / 22.0, 0.1 / 22.0, d) * twinkle * (h - 0.5) * 2.4;
    }
    c *= exp2(clamp(float(VXPFIX_u_exposure), -100.0, 100.0) / 40.0);
    return vec4(c / (1.0 + max(c - 1.0, 0.0)), 1.0);
}
