// Invert: the photographic negative of the sRGB-encoded picture (red becomes
// cyan). With u_gray the picture becomes a grey negative: its inverted luma.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 t = 1.0 - s;
    if (VXPFIX_u_gray)
        t = vec3(1.0 - dot(s, vec3(0.2126, 0.7152, 0.0722)));
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}
