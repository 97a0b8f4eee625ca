// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Duotone: two colours by brightness. Shadows take u_color2, highlights
// u_color1; u_threshold (0..100) places the change on the sRGB-encoded luma
// and u_softness (0..100) widens it from a hard cut to a full gradient.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float thr = clamp(float(VXPFIX_u_threshold), 0.0, 100.0) * 0.01;
    float soft = clamp(float(VXPFIX_u_softness), 0.0, 100.0) * 0.01;
    float w = max(soft, 0.004);
    float t = smoothstep(thr - w * 0.5, thr + w * 0.5, y);
    // Interpolate in sRGB so the blend looks even.
    vec3 d = mix(clamp(VXPFIX_u_color2.rgb, 0.0, 1.0), clamp(VXPFIX_u_color1.rgb, 0.0, 1.0), t);
    return vec4(VXPFIX_srgb_to_linear(d), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
