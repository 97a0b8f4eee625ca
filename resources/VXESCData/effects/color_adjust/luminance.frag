// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Luminance: bends the brightness of the picture while leaving its colour
// differences alone. The luma of the sRGB-encoded values follows a power
// curve (u_intensity -100..100: darker .. brighter midtones, black and white
// stay) and the chroma (Cb, Cr) is kept. 0 gives the input.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float k = clamp(float(VXPFIX_u_intensity), -100.0, 100.0) * 0.01;
    if (k == 0.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    const vec3 w = vec3(0.2126, 0.7152, 0.0722);
    float y = dot(s, w);
    vec3 chroma = s - y;
    float y2 = pow(clamp(y, 0.0, 1.0), exp2(-1.6 * k));
    // Narrow the chroma where the new luma leaves no room for it.
    float room = min(y2, 1.0 - y2) / max(min(y, 1.0 - y), 1.0e-3);
    vec3 t = y2 + chroma * min(1.0, room);
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
