// Posterize: each channel of the sRGB-encoded picture reduced to u_level
// (2..16) evenly spaced values, black and white included.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    float levels = float(clamp(VXPFIX_u_level, 2, 16));
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 q = min(floor(s * levels), levels - 1.0) / (levels - 1.0);
    return vec4(VXPFIX_srgb_to_linear(q), c.a);
}
