// Marble floor: a checkerboard of polished marble tiles, u_color1 and
// u_color2 veined with each other, u_density tiles per frame height (1-50),
// joined by grout lines u_crack_width design pixels wide (0-50). u_offset
// picks another marble pattern, u_invert swaps the two colours, and without
// u_use_tile it is one slab of u_color1 marble veined with u_color2.
#include "lib/color.glsl"
#include "lib/noise.glsl"

// Veins: 0 in the stone, 1 on a vein.
float VXPFIX_marble_veins(vec2 p, float seed)
{
    vec2 w = vec2(VXPFIX_fbm(p * 1.2 + seed, 5), VXPFIX_fbm(p * 1.2 + seed + 5.3, 5));
    float n = VXPFIX_fbm(p * 0.8 + w * 2.2 + seed * 0.37, 6);
    float v = abs(sin((p.x * 0.45 + p.y * 0.25 + n * 2.2) * 3.14159265));
    float fine = abs(sin((p.x * 1.3 - p.y * 0.7 + n * 3.5) * 3.14159265));
    return pow(1.0 - v, 14.0) + 0.45 * pow(1.0 - fine, 24.0) + 0.15 * smoothstep(0.4, 0.8, n);
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float unit = min(res.x, res.y) / 1080.0;
    float density = float(clamp(VXPFIX_u_density, 1, 50));
    vec2 px = tc * res;
    float tile = res.y / density; // pixels
    vec2 q = px / tile;
    vec2 cell = floor(q);
    float seed = mod(float(VXPFIX_u_offset), 1000.0) * 7.31;
    vec3 c1 = VXPFIX_u_color1.rgb, c2 = VXPFIX_u_color2.rgb;
    if (VXPFIX_u_invert) {
        vec3 s = c1;
        c1 = c2;
        c2 = s;
    }
    vec3 c;
    if (VXPFIX_u_use_tile) {
        bool dark = mod(cell.x + cell.y, 2.0) > 0.5;
        vec3 stone = dark ? c2 : c1;
        vec3 vein = dark ? mix(c1, c2, 0.35) : mix(c2, c1, 0.25);
        // Each tile cut from another part of the block.
        vec2 p = q * 1.3 + VXPFIX_hash22(cell + seed) * 40.0;
        float v = VXPFIX_marble_veins(p, seed);
        float cloud = VXPFIX_fbm(p * 2.0 + 11.0, 4);
        c = mix(stone * (0.92 + 0.12 * cloud), vein, clamp(v, 0.0, 1.0));
        // Grout and a slight bevel.
        float crack = clamp(float(VXPFIX_u_crack_width), 0.0, 50.0) * unit;
        vec2 f = (q - cell) * tile;
        float edge = min(min(f.x, tile - f.x), min(f.y, tile - f.y));
        float bevel = smoothstep(0.0, tile * 0.04, edge - crack * 0.5);
        c *= 0.85 + 0.15 * bevel;
        if (crack > 0.0)
            c = mix(mix(c1, c2, 0.5) * 0.45, c, clamp(edge - crack * 0.5 + 0.5, 0.0, 1.0));
    } else {
        vec2 p = q * 0.6 + seed;
        float v = VXPFIX_marble_veins(p, seed);
        c = mix(c1 * (0.93 + 0.1 * VXPFIX_fbm(p * 2.0, 4)), c2, clamp(v, 0.0, 1.0));
    }
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
