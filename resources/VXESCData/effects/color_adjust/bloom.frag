// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Bloom: the bright parts of the picture glow. A soft threshold picks the
// light above about 60 % grey, a 40-tap disc gathers it over a radius of
// about 24 pixels (at a shorter side of 1080), and the glow, saturated by
// u_bloom_saturation (0 grey glow .. 100 twice the colour), is added with
// strength u_bloom_intensity (0..100; 0 gives the input).
#include "lib/color.glsl"

vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (min(size.x, size.y) < 1.0)
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec3 VXPFIX_bright(vec3 c)
{
    float y = VXPFIX_luma(c);
    float w = smoothstep(0.25, 0.75, y);
    return c * w;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float k = clamp(float(VXPFIX_u_bloom_intensity), 0.0, 100.0) * 0.01;
    if (k <= 0.0)
        return c;
    vec2 unit = VXPFIX_unit(tc);
    vec3 glow = VXPFIX_bright(c.rgb);
    float total = 1.0;
    for (int i = 1; i < 40; ++i) {
        float r = sqrt(float(i) / 40.0);
        float a = float(i) * 2.39996323;
        vec2 o = vec2(cos(a), sin(a)) * r * 24.0 * unit;
        float w = exp(-3.0 * r * r);
        glow += VXPFIX_bright(VXPFIX_input_td(tc + o).rgb) * w;
        total += w;
    }
    glow /= total;
    float sat = clamp(float(VXPFIX_u_bloom_saturation), 0.0, 100.0) * 0.02;
    glow = max(mix(vec3(VXPFIX_luma(glow)), glow, sat), 0.0);
    vec3 outc = c.rgb + glow * k * 2.5 * max(c.a, 0.0);
    // Screen-like roll-off keeps highlights from clipping hard.
    outc = outc / (1.0 + max(outc - 1.0, 0.0));
    return vec4(outc, c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
