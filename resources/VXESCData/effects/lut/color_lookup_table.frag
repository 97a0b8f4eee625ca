// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Colour lookup table. Tex1 holds a 64-level 3-D table laid out as 8 x 8
// tiles of 64 x 64 in a 512 x 512 picture: tile number b (left to right, top
// to bottom) is blue level b, and within a tile red runs left to right and
// green top to bottom. The table is indexed with the sRGB-encoded input and
// holds sRGB-encoded output, which the texture's sRGB decoding returns as
// linear light. Blue is interpolated between two tiles, red and green by the
// texture filter. Before the lookup u_exposure (-100..100, 25 per stop)
// scales the light and u_gamma (0.1..10, 1 neutral, above 1 lighter) bends
// the encoded values.
#include "lib/color.glsl"

vec3 VXPFIX_tile(float level, vec2 rg)
{
    vec2 origin = vec2(mod(level, 8.0), floor(level / 8.0)) * 64.0;
    return tex2D(VXPFIX_Tex1, (origin + rg * 63.0 + 0.5) / 512.0).rgb;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float stops = clamp(float(VXPFIX_u_exposure), -100.0, 100.0) / 25.0;
    float g = clamp(VXPFIX_u_gamma, 0.1, 10.0);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb * exp2(stops));
    s = pow(s, vec3(1.0 / g));
    float b = clamp(s.b, 0.0, 1.0) * 63.0;
    float b0 = min(floor(b), 62.0);
    vec3 lo = VXPFIX_tile(b0, s.rg);
    vec3 hi = VXPFIX_tile(b0 + 1.0, s.rg);
    return vec4(mix(lo, hi, b - b0), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
