// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// White balance by colour temperature. u_kelvin_temp (1000..40000) names the
// light the picture was taken under: below 6600 K the picture is cooled,
// above it warmed, by the ratio of the black-body colours (6600 K is
// neutral); u_temperature_intensity (0..100) scales that correction.
// u_WB_tint_Q (-100..100) moves along green-magenta, u_WB_tint_I (-100..100)
// along blue-orange (the YIQ axes); u_contrast (-100..100) scales around
// mid grey. 6600, 0, 0, 0 gives the input.
#include "lib/color.glsl"

// Black-body colour (sRGB-encoded, normalised) of a temperature in kelvin,
// after the well-known fit to the CIE data (Helland's approximation).
vec3 VXPFIX_kelvin(float k)
{
    float t = k / 100.0;
    vec3 c;
    c.r = t <= 66.0 ? 1.0 : clamp(1.29293618 * pow(t - 60.0, -0.1332047592), 0.0, 1.0);
    c.g = t <= 66.0 ? clamp(0.39008157 * log(t) - 0.63184144, 0.0, 1.0)
                    : clamp(1.12989086 * pow(t - 60.0, -0.0755148492), 0.0, 1.0);
    c.b = t >= 66.0 ? 1.0 : (t <= 19.0 ? 0.0 : clamp(0.54320679 * log(t - 10.0) - 1.19625409, 0.0, 1.0));
    return c;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float kelvin = clamp(VXPFIX_u_kelvin_temp, 1000.0, 40000.0);
    float amount = clamp(VXPFIX_u_temperature_intensity, 0.0, 100.0) * 0.01;
    float q = clamp(VXPFIX_u_WB_tint_Q, -100.0, 100.0) * 0.01;
    float i = clamp(VXPFIX_u_WB_tint_I, -100.0, 100.0) * 0.01;
    float k = clamp(VXPFIX_u_contrast, -100.0, 100.0) * 0.01;
    if (kelvin == 6600.0 && q == 0.0 && i == 0.0 && k == 0.0)
        return c;
    // 6600 K is white (VXPFIX_kelvin gives 1, 1, 1 there), so the gains are
    // the inverse of the light's colour.
    vec3 light = VXPFIX_srgb_to_linear(VXPFIX_kelvin(kelvin));
    vec3 gains = 1.0 / max(light, vec3(1.0e-3));
    gains /= VXPFIX_luma(gains);
    vec3 l = c.rgb * mix(vec3(1.0), gains, amount);
    // Temperature alone stays in linear light (the round trip below would
    // only clamp).
    if (q == 0.0 && i == 0.0 && k == 0.0)
        return vec4(clamp(l, 0.0, 1.0), c.a);
    vec3 s = VXPFIX_linear_to_srgb(l);
    // YIQ: I is orange-blue, Q is purple-green.
    s += i * 0.12 * vec3(0.956, -0.272, -1.106) + q * 0.12 * vec3(0.621, -0.647, 1.703);
    float f = k >= 0.0 ? 1.0 / max(1.0 - k * 0.9, 0.1) : 1.0 + k;
    s = (s - 0.5) * f + 0.5;
    return vec4(VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
