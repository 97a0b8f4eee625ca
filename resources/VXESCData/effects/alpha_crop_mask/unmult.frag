// Unmultiply: black becomes transparent. The brightest channel (sRGB
// encoded), shifted by u_brightness and stretched by u_contrast (percent,
// -100 to 100), is the coverage; the colour is divided by the brightest
// channel so bright parts keep their hue at full strength. Coverage
// multiplies all four channels, so the result composites like a screen.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec3 straight = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    vec3 e = VXPFIX_linear_to_srgb(straight);
    float m = max(e.r, max(e.g, e.b));
    float b = clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 100.0;
    float k = clamp(float(VXPFIX_u_contrast), -100.0, 100.0) / 100.0;
    float gain = k >= 0.0 ? 1.0 / max(1.0 - k * 0.99, 0.01) : 1.0 + k;
    float coverage = clamp((m - 0.5) * gain + 0.5 + b, 0.0, 1.0);
    vec3 full = VXPFIX_srgb_to_linear(m > 1.0e-5 ? e / m : vec3(0.0));
    return vec4(full * c.a, c.a) * coverage;
}
