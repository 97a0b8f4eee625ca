// Flight through a star field: layers of stars stream towards the viewer
// from the frame's centre, at u_speed (0-100); u_show_cloud adds drifting
// nebula clouds, u_exposure (-100..100) brightens or darkens the whole.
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
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.004;
    vec3 c = vec3(0.0);
    const int layers = 6;
    for (int i = 0; i < layers; ++i) {
        float z = fract(float(i) / float(layers) + t); // 0 far .. 1 near
        float scale = mix(18.0, 0.6, z);
        float fade = smoothstep(0.0, 0.25, z) * smoothstep(1.0, 0.85, z);
        vec2 q = p * scale + float(i) * 17.3;
        vec2 cell = floor(q);
        for (int j = 0; j < 4; ++j) {
            vec2 o = vec2(float(j & 1), float(j >> 1)) - 0.5 + step(0.5, fract(q));
            vec2 id = cell + o - 0.5 + 0.5;
            id = floor(id);
            float h = VXPFIX_hash2(id + float(i) * 91.0);
            if (h > 0.55)
                continue;
            vec2 star = id + VXPFIX_hash22(id + float(i) * 13.0);
            float d = length(q - star) / scale; // frame heights
            // Sizes in frame heights (as on a 1080-line frame), drawn at
            // least a pixel wide with their light kept, so every frame size
            // shows the same sky.
            float design = (0.6 + 2.2 * z * z) / 1080.0 * (0.5 + VXPFIX_hash2(id + 3.0));
            float size = max(design, pxSize * 0.7);
            float keep = (design * design) / (size * size);
            float glow = (exp(-d * d / (size * size)) + 0.08 * exp(-d / (size * 6.0))) * keep;
            vec3 tint = mix(vec3(0.7, 0.8, 1.0), vec3(1.0, 0.85, 0.7), VXPFIX_hash2(id + 7.0));
            c += tint * glow * fade * 3.0;
        }
    }
    if (VXPFIX_u_show_cloud) {
        vec2 q = p * 1.6 + vec2(t * 2.0, t * 0.5);
        float n = VXPFIX_fbm(q + VXPFIX_fbm(q * 1.7 + 3.0, 4) * 1.3, 5);
        float cloud = smoothstep(0.35, 0.8, n);
        vec3 neb = mix(vec3(0.25, 0.05, 0.35), vec3(0.05, 0.25, 0.5), VXPFIX_fbm(q * 0.7 + 11.0, 3));
        c += neb * cloud * 0.55 + vec3(0.6, 0.3, 0.7) * pow(cloud, 3.0) * 0.25;
    }
    c *= exp2(clamp(float(VXPFIX_u_exposure), -100.0, 100.0) / 40.0);
    return vec4(c / (1.0 + max(c - 1.0, 0.0)), 1.0);
}
