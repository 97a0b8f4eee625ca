// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Neon sign: the outlines of the picture drawn as tubes of u_color1 with a
// white-hot core and a wide halo, on a dim, colour-washed version of the
// picture (or with u_show_org on the original). u_threshold (0..200) sets
// how strong an edge must be to light up (higher: fewer tubes), u_intensity
// (0..100) the brightness of the glow.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

// Sobel gradient magnitude of the sRGB-encoded luma, taps d apart (at
// least one output pixel, so small pictures keep their lines).
float VXPFIX_lum(vec2 p)
{
    return dot(VXPFIX_linear_to_srgb(VXPFIX_input_td(p).rgb), vec3(0.2126, 0.7152, 0.0722));
}

float VXPFIX_edge(vec2 tc, vec2 d)
{
    d = max(d, max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6))); // at least one output pixel
    float tl = VXPFIX_lum(tc + vec2(-d.x, -d.y)), t = VXPFIX_lum(tc + vec2(0.0, -d.y)), tr = VXPFIX_lum(tc + vec2(d.x, -d.y));
    float l = VXPFIX_lum(tc + vec2(-d.x, 0.0)), r = VXPFIX_lum(tc + vec2(d.x, 0.0));
    float bl = VXPFIX_lum(tc + vec2(-d.x, d.y)), b = VXPFIX_lum(tc + vec2(0.0, d.y)), br = VXPFIX_lum(tc + vec2(d.x, d.y));
    float gx = (tr + 2.0 * r + br) - (tl + 2.0 * l + bl);
    float gy = (bl + 2.0 * b + br) - (tl + 2.0 * t + tr);
    return sqrt(gx * gx + gy * gy);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    float thr = clamp(float(VXPFIX_u_threshold), 0.0, 200.0) * 0.005;
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    float lo = mix(0.05, 1.0, thr);
    float core = smoothstep(lo, lo + 0.15, VXPFIX_edge(tc, unit * 2.0));
    float halo = 0.0;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785398;
        halo += smoothstep(lo * 0.8, lo + 0.3, VXPFIX_edge(tc + vec2(cos(a), sin(a)) * unit * 8.0, unit * 3.0));
    }
    halo /= 8.0;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    float gain = 0.5 + 1.5 * k;
    vec3 base = VXPFIX_u_show_org ? c.rgb : colour * VXPFIX_luma(c.rgb) * 0.25;
    vec3 t = base + colour * halo * gain + mix(colour, vec3(1.0), 0.6) * core * gain;
    return vec4(t / (1.0 + max(t - 1.0, 0.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
