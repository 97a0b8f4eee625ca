// Tiled background: the seamless tile chosen by the texture choice (Tex1),
// repeated u_tile_count times across the frame (1-100), the tiling turned
// by u_angle degrees and multiplied by u_color1 (white leaves it as it is).
// The tile is sampled nearest, so this filters it itself: bilinear between
// wrapped texels, averaged over the pixel's footprint when it shrinks.
#include "lib/color.glsl"

vec3 VXPFIX_tile_texel(ivec2 i, ivec2 size)
{
    ivec2 w = ivec2(mod(vec2(i), vec2(size)));
    return texelFetch(VXPFIX_Tex1, w, 0).rgb;
}

vec3 VXPFIX_tile_bilinear(vec2 t, ivec2 size)
{
    vec2 f = t - 0.5;
    ivec2 i = ivec2(floor(f));
    vec2 w = fract(f);
    vec3 a = VXPFIX_tile_texel(i, size), b = VXPFIX_tile_texel(i + ivec2(1, 0), size);
    vec3 c = VXPFIX_tile_texel(i + ivec2(0, 1), size), d = VXPFIX_tile_texel(i + ivec2(1, 1), size);
    return mix(mix(a, b, w.x), mix(c, d, w.x), w.y);
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    res = clamp(res, vec2(1.0), vec2(65536.0));
    ivec2 size = max(textureSize(VXPFIX_Tex1, 0), ivec2(1));
    float count = float(clamp(VXPFIX_u_tile_count, 1, 100));
    float tilePx = res.x / count; // one tile's width on screen
    vec2 px = tc * res - res * 0.5;
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    px = vec2(cos(a) * px.x + sin(a) * px.y, -sin(a) * px.x + cos(a) * px.y);
    vec2 texelsPerPixel = vec2(size) / tilePx;
    vec2 t = (px + res * 0.5) * texelsPerPixel; // texels
    int taps = int(clamp(ceil(max(texelsPerPixel.x, texelsPerPixel.y)), 1.0, 4.0));
    vec3 sum = vec3(0.0);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            if (i < taps && j < taps)
                sum += VXPFIX_tile_bilinear(t + ((vec2(float(i), float(j)) + 0.5) / float(taps) - 0.5) * texelsPerPixel, size);
    vec3 c = sum / float(taps * taps);
    return vec4(c * VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), 1.0);
}
