// Luma key with unmultiply: pixels darker than u_threshold percent (sRGB
// luma after u_brightness and u_contrast, percent) become transparent over a
// soft ramp of u_softness percent; u_remove_white removes the bright end
// instead, u_invert keeps what would be removed. The kept colour is
// unmultiplied against the key so the edges do not darken. Coverage
// multiplies all four channels.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec3 straight = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    vec3 e = VXPFIX_linear_to_srgb(straight);
    float b = clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 100.0;
    float k = clamp(float(VXPFIX_u_contrast), -100.0, 100.0) / 100.0;
    float gain = k >= 0.0 ? 1.0 / max(1.0 - k * 0.99, 0.01) : 1.0 + k;
    float y = clamp((dot(e, vec3(0.2126, 0.7152, 0.0722)) - 0.5) * gain + 0.5 + b, 0.0, 1.0);
    float level = VXPFIX_u_remove_white ? 1.0 - y : y;
    float threshold = clamp(float(VXPFIX_u_threshold), 0.0, 100.0) / 100.0;
    float softness = max(clamp(float(VXPFIX_u_softness), 0.0, 100.0) / 100.0, 0.002);
    float coverage = smoothstep(threshold - softness * 0.5, threshold + softness * 0.5, level);
    if (VXPFIX_u_invert)
        coverage = 1.0 - coverage;
    // Unmultiply against black (or white) where the key is soft.
    vec3 bg = VXPFIX_u_remove_white ? vec3(1.0) : vec3(0.0);
    float cov = max(coverage, 1.0e-3);
    vec3 unmixed = clamp(bg + (e - bg) / mix(1.0, cov, 1.0 - step(0.999, coverage)), 0.0, 1.0);
    vec3 colour = VXPFIX_u_invert ? e : unmixed;
    return vec4(VXPFIX_srgb_to_linear(colour) * c.a, c.a) * coverage;
}
