// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Soft-focus beautifier: a dreamy glow. A wide, edge-aware blur smooths the
// picture and a screen of its brighter parts adds a soft halo, so skin looks
// even and luminous. u_intensity 0..100 sets the strength (0 gives the
// input).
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

vec4 VXPFIX_top_down(vec2 tc)
{
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    vec4 c = VXPFIX_input_td(tc);
    if (k <= 0.0)
        return c;
    vec2 unit = VXPFIX_unit(tc);
    vec3 s0 = VXPFIX_linear_to_srgb(c.rgb);
    vec4 smooth_ = c;
    float total = 1.0;
    vec3 glow = vec3(0.0);
    for (int i = 0; i < 32; ++i) {
        float r = sqrt((float(i) + 0.5) / 32.0);
        float a = float(i) * 2.39996323;
        vec4 s = VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * 10.0 * unit);
        vec3 d = VXPFIX_linear_to_srgb(s.rgb) - s0;
        float w = exp(-dot(d, d) * 60.0);
        smooth_ += s * w;
        total += w;
        glow += s.rgb;
    }
    smooth_ /= total;
    glow /= 32.0;
    vec3 a = VXPFIX_linear_to_srgb(mix(c.rgb, smooth_.rgb, 0.8 * k));
    vec3 g = VXPFIX_linear_to_srgb(glow);
    vec3 t = 1.0 - (1.0 - a) * (1.0 - g * g * 0.6 * k);
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
