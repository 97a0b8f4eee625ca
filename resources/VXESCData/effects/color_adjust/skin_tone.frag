// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Skin tone: evens out and warms skin while leaving other colours alone.
// A soft mask finds skin by hue (about 25 degrees, orange; with u_use_hue
// the hue is u_skin_hue 0..100 over the whole wheel) and by moderate
// saturation; u_skin_threshold (0..100) widens the mask. Inside it the
// colour moves by u_skin_tone (-100..100) towards an even, slightly lighter
// and rosier skin (positive) or a paler, cooler one (negative). 0 gives the
// input.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float amount = clamp(float(VXPFIX_u_skin_tone), -100.0, 100.0) * 0.01;
    if (amount == 0.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 hsl = VXPFIX_rgb_to_hsl(s);
    float centre = VXPFIX_u_use_hue ? clamp(float(VXPFIX_u_skin_hue), 0.0, 100.0) * 0.01 : 25.0 / 360.0;
    float width = mix(0.03, 0.12, clamp(float(VXPFIX_u_skin_threshold), 0.0, 100.0) * 0.01);
    float d = abs(fract(hsl.x - centre + 0.5) - 0.5);
    float mask = 1.0 - smoothstep(width * 0.6, width, d);
    mask *= smoothstep(0.08, 0.2, hsl.y) * (1.0 - smoothstep(0.8, 0.95, hsl.y));
    mask *= smoothstep(0.1, 0.25, hsl.z) * (1.0 - smoothstep(0.85, 0.98, hsl.z));
    vec3 target = amount > 0.0 ? vec3(centre - 0.012, mix(hsl.y, 0.5, 0.6), mix(hsl.z, 0.7, 0.35))
                               : vec3(centre + 0.01, hsl.y * 0.6, mix(hsl.z, 0.8, 0.3));
    vec3 t = VXPFIX_hsl_to_rgb(mix(hsl, target, abs(amount) * mask));
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
