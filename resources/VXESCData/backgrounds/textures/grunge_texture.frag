// Grunge texture background: the picture chosen by the texture choice (Tex1), its tones mapped
// onto u_color2 (shadows) .. u_color1 (lights): u_threshold (0-100) is the
// tone where the two meet, u_softness (0-100) how gradual the change is
// (0 a hard cut). u_intensity (0-100) blends from the picture's own colours
// (0) to the two-colour version (100, nothing but the two and their mixes).
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec3 picture = tex2D(VXPFIX_Tex1, tc).rgb; // linear (sRGB texture)
    float tone = VXPFIX_linear_to_srgb(vec3(VXPFIX_luma(picture))).r;
    float threshold = clamp(float(VXPFIX_u_threshold), 0.0, 100.0) / 100.0;
    float softness = clamp(float(VXPFIX_u_softness), 0.0, 100.0) / 100.0 * 0.5 + 0.004;
    float k = smoothstep(threshold - softness, threshold + softness, tone);
    vec3 mapped = VXPFIX_srgb_to_linear(mix(VXPFIX_u_color2.rgb, VXPFIX_u_color1.rgb, k));
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    return vec4(mix(picture, mapped, amount), 1.0);
}
