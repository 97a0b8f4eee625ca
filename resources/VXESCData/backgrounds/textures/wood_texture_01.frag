// Wooden planks in u_color1 with grain, growth rings and knots: u_plank_size
// (1-10) makes them wider, u_annual_ring (1-10) packs the rings closer,
// u_knob_strength (0-10) how many knots and how dark, u_hue (-180..180)
// turns the wood's hue, u_vertical stands the planks up and u_softness
// softens the grain.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 p = tc * vec2(16.0 / 9.0, 1.0);
    if (VXPFIX_u_vertical)
        p = vec2(p.y, p.x);
    float planks = 12.0 / (1.0 + float(clamp(VXPFIX_u_plank_size, 1, 10))); // per frame height
    float row = floor(p.y * planks);
    float v = fract(p.y * planks); // across the plank
    float plankLength = 1.6 + VXPFIX_hash1(row * 3.0) * 1.2;
    float shift = VXPFIX_hash1(row * 7.0 + 1.0) * plankLength;
    float col = floor((p.x + shift) / plankLength);
    vec2 id = vec2(col, row);
    float u = (p.x + shift) / plankLength - col; // along the plank
    // Growth rings: a log sliced off-centre, warped by noise.
    float rings = 6.0 + 6.0 * float(clamp(VXPFIX_u_annual_ring, 1, 10));
    vec2 g = vec2(u * plankLength * 0.15, v - 0.5 + (VXPFIX_hash2(id) - 0.5) * 3.0);
    float warp = VXPFIX_fbm(vec2(u * plankLength * 2.0, v * 2.0) + id * 13.0, 4);
    float r = length(g * vec2(0.3, 1.0)) * rings + warp * 3.0;
    // Knots bend the rings round themselves.
    float knots = float(clamp(VXPFIX_u_knob_strength, 0, 10));
    float knotDark = 0.0;
    if (knots > 0.0) {
        vec2 kp = vec2(0.25 + 0.5 * VXPFIX_hash2(id + 5.0), 0.3 + 0.4 * VXPFIX_hash2(id + 6.0));
        if (VXPFIX_hash2(id + 8.0) < 0.15 * knots) {
            vec2 d = vec2((u - kp.x) * plankLength * 6.0, (v - kp.y) * 2.0);
            float k = length(d);
            r += 2.5 / (k + 0.3);
            knotDark = smoothstep(0.35, 0.1, k) * (0.3 + 0.05 * knots);
        }
    }
    float ring = fract(r);
    bool soft = VXPFIX_u_softness;
    float late = soft ? smoothstep(0.3, 0.9, ring) * 0.6 : pow(ring, 4.0);
    float grain = VXPFIX_value_noise(vec2(u * plankLength * 60.0, v * 4.0) + id * 7.0);
    float tone = 1.0 - 0.3 * late - (soft ? 0.03 : 0.08) * grain - knotDark;
    tone *= 0.85 + 0.3 * VXPFIX_hash2(id + 2.0); // each plank its own shade
    // Seams between planks.
    float seamPx = 0.004;
    float seam = smoothstep(0.0, seamPx * planks * 2.0, min(v, 1.0 - v)) * smoothstep(0.0, 0.002 / plankLength, min(u, 1.0 - u));
    tone *= 0.45 + 0.55 * seam;
    vec3 hsv = VXPFIX_rgb_to_hsv(VXPFIX_u_color1.rgb);
    hsv.x = fract(hsv.x + float(clamp(VXPFIX_u_hue, -180, 180)) / 360.0);
    vec3 c = VXPFIX_hsv_to_rgb(hsv) * tone;
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
