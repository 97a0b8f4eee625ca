// Lawn: dense blades of grass in shades of u_color1, darker at the roots and
// catching light at the tips; u_amount (1-20) how many rows of blades fill
// the frame.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    float amount = float(clamp(VXPFIX_u_amount, 1, 20));
    vec3 tint = VXPFIX_u_color1.rgb;
    vec2 p = tc * vec2(16.0 / 9.0, 1.0);
    // Soil in the gaps, lit in soft patches.
    vec3 c = tint * 0.1 + vec3(0.05, 0.035, 0.02);
    float rowHeight = 1.0 / (3.0 + amount); // frame heights between blade roots
    float columnWidth = rowHeight * 0.32;
    for (int layer = 0; layer < 3; ++layer) {
        float fl = float(layer);
        vec2 q = (p + vec2(fl * 0.131, fl * 0.077)) / vec2(columnWidth, rowHeight);
        float row0 = floor(q.y);
        float column0 = floor(q.x);
        // Roots at or below the pixel; the nearer (lower) rows are drawn last.
        for (int r = 0; r < 4; ++r) {
            float row = row0 + float(r);
            for (int k = -2; k <= 2; ++k) {
                vec2 id = vec2(column0 + float(k), row) + fl * 101.0;
                vec2 root = vec2(column0 + float(k) + VXPFIX_hash2(id), row + VXPFIX_hash2(id + 17.0) - 0.5);
                float height = 1.6 + 2.2 * VXPFIX_hash2(id + 4.0); // rows
                float t = (root.y - q.y) / height; // 0 root .. 1 tip
                if (t < 0.0 || t > 1.0)
                    continue;
                float lean = (VXPFIX_hash2(id + 9.0) - 0.5) * 2.4; // tips stay within two columns
                float x = root.x + lean * t * t;
                float width = 0.42 * (1.0 - t) + 0.03;
                float d = abs(q.x - x) - width;
                float cover = clamp(0.5 - d * 3.0, 0.0, 1.0);
                float shade = mix(0.3, 1.1, t) * (0.7 + 0.5 * VXPFIX_hash2(id + 2.0)) * (0.75 + 0.125 * fl);
                // Tips turn a little yellow, some blades bluer.
                vec3 blade = tint * shade * mix(vec3(1.0), vec3(1.1, 1.05, 0.6), t * t * 0.5);
                blade *= mix(vec3(1.0), vec3(0.85, 1.0, 1.15), VXPFIX_hash2(id + 6.0) * 0.5);
                c = mix(c, blade, cover);
            }
        }
    }
    c *= 0.8 + 0.4 * VXPFIX_fbm(tc * vec2(3.0, 2.0), 3); // patches of light
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
