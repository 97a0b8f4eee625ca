// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Sepia: keeps the picture's brightness (luma of the sRGB-encoded values) and
// gives it the fixed chroma (u_U, u_V) of the YUV colour space, 128 being
// neutral on both (the default 75, 150 is the classic warm brown). The chroma
// fades towards pure black and white, so blacks and whites stay neutral.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float u = (clamp(float(VXPFIX_u_U), 0.0, 255.0) - 128.0) / 255.0;
    float v = (clamp(float(VXPFIX_u_V), 0.0, 255.0) - 128.0) / 255.0;
    float k = clamp(1.0 - (2.0 * y - 1.0) * (2.0 * y - 1.0), 0.0, 1.0);
    k = sqrt(k);
    vec3 t = y + k * vec3(1.5748 * v, -0.1873 * u - 0.4681 * v, 1.8556 * u);
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
