// Lawn: dense blades of grass in shades of u_color1, darker at the roots and
// catching light at the tips; u_amount (1-20) how many rows of blades fill
// the frame.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 base = INPUT(tc);
    float amount = float(clamp(VXPFIX_u_amount, 1, 20));
    vec3 tint = VXPFIX_u_color1.rgb;
    // Soil and shadow between the blades.
    vec3 c = tint * 0.12 + vec3(0.05, 0.035, 0.02);
    vec2 p = tc * vec2(16.0 / 9.0, 1.0);
    const int layers = 5;
    for (int layer = 0; layer < layers; ++layer) {
        float fl = float(layer);
        float columns = 40.0 * (0.6 + 0.25 * amount) * (1.0 + fl * 0.15);
        float rowH = 1.0 / (0.5 * amount + 1.0);
        vec2 q = vec2(p.x * columns + fl * 0.37, (p.y + fl * 0.11) / rowH);
        float row = floor(q.y);
        vec2 cell = vec2(floor(q.x), row);
        for (int k = -1; k <= 1; ++k) {
            vec2 id = cell + vec2(float(k), 0.0);
            float h = VXPFIX_hash2(id + fl * 57.0);
            // Blade: rooted at the bottom of its row, leaning, tapering.
            float x0 = id.x + 0.5 + (h - 0.5) * 0.6;
            float lean = (VXPFIX_hash2(id + 9.0 + fl) - 0.5) * 1.6;
            float height = 0.7 + 0.9 * VXPFIX_hash2(id + 4.0);
            float y = (row + 1.0 - q.y) / height; // 0 root .. 1 tip
            if (y < 0.0 || y > 1.0)
                continue;
            float x = x0 + lean * y * y;
            float width = 0.35 * (1.0 - y) + 0.02;
            float d = abs(q.x - x) - width;
            float cover = clamp(0.5 - d * 2.5, 0.0, 1.0);
            float shade = mix(0.35, 1.15, y) * (0.75 + 0.5 * VXPFIX_hash2(id + 2.0));
            vec3 blade = tint * shade * mix(vec3(1.0), vec3(1.05, 1.1, 0.75), y * 0.4);
            c = mix(c, blade, cover);
        }
    }
    c *= 0.85 + 0.3 * VXPFIX_fbm(tc * 3.0, 3); // patches of light
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
