// Parquet: square blocks, u_tile_count per frame height (1-50), each of
// u_plank_amount + 2 slats laid across their neighbours' (a basket weave) in
// natural oak, u_hue (-180..180) turning its hue, u_intensity (0-100) the
// strength of the grain.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float count = float(clamp(VXPFIX_u_tile_count, 1, 50));
    vec2 q = tc * vec2(res.x / max(res.y, 1.0), 1.0) * count;
    vec2 block = floor(q);
    vec2 f = fract(q);
    bool across = mod(block.x + block.y, 2.0) > 0.5;
    if (across)
        f = f.yx;
    float slats = float(clamp(VXPFIX_u_plank_amount, 0, 10) + 2);
    float s = floor(f.y * slats);
    float v = fract(f.y * slats);
    vec2 id = block * 17.0 + vec2(s, across ? 1.0 : 0.0);
    float u = f.x;
    float grainAmount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    float lines = VXPFIX_fbm(vec2(u * 2.0, v * 0.5 + VXPFIX_hash2(id) * 10.0) + id, 4);
    float streak = abs(sin((v * 3.0 + lines * 4.0 + VXPFIX_hash2(id + 1.0) * 6.0) * 3.14159265));
    float grain = mix(0.5, pow(streak, 0.5), grainAmount) + (VXPFIX_value_noise(vec2(u * 80.0, v * 3.0) + id) - 0.5) * 0.15 * grainAmount;
    vec3 oak = vec3(0.72, 0.52, 0.32);
    vec3 hsv = VXPFIX_rgb_to_hsv(oak * (0.85 + 0.3 * VXPFIX_hash2(id + 3.0)));
    hsv.x = fract(hsv.x + float(clamp(VXPFIX_u_hue, -180, 180)) / 360.0);
    vec3 c = VXPFIX_hsv_to_rgb(hsv) * (0.75 + 0.35 * grain);
    // Joints: thin dark lines between slats and blocks.
    float pxq = count / max(res.y, 1.0);
    float slatEdge = min(v, 1.0 - v) / slats;
    float blockEdge = min(min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y));
    float edge = min(slatEdge, blockEdge);
    // Joints 2 design pixels wide (as on a 1080-line frame), softened over a pixel.
    float joint = 2.0 / 1080.0 * count;
    c *= 0.5 + 0.5 * smoothstep(joint - pxq * 0.5, joint + pxq * 0.5, edge);
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
