// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Sepia: each colour's brightness times a warm tint, on the sRGB-encoded
// values. At the defaults (u_U 75, u_V 150) this is the classic sepia matrix,
// whose rows are one set of weights (0.2903, 0.5699, 0.1398) scaled by the
// tint (1.351, 1.203, 0.937) it gives a grey. Other (u_U, u_V) move the tint
// through the YUV chroma plane, 128 neutral on both (a grey of the same
// brightness); the tint brightens with its chroma as the classic one does.
// Above 0.8 the values roll off towards 1 instead of clipping, so that
// highlights keep their warm order (red over green over blue).
#include "lib/color.glsl"

vec3 VXPFIX_shoulder(vec3 v)
{
    const float knee = 0.8;
    vec3 over = max(v - knee, 0.0);
    return mix(v, knee + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee))), step(knee, v));
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float y = dot(s, vec3(0.29029, 0.56990, 0.13981));
    vec2 d = clamp(vec2(float(VXPFIX_u_U), float(VXPFIX_u_V)), 0.0, 255.0) - 128.0;
    // Scaled so that (75, 150) lands on the classic tint.
    vec2 uv = d * vec2(0.0025991, 0.0053466);
    float g = 1.0 + 0.216928 * min(length(d / vec2(53.0, 22.0)) * 0.70711, 4.0);
    vec3 tint = vec3(g + 1.13983 * uv.y, g - 0.39465 * uv.x - 0.58060 * uv.y, g + 2.03211 * uv.x);
    return vec4(VXPFIX_srgb_to_linear(clamp(VXPFIX_shoulder(y * tint), 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
