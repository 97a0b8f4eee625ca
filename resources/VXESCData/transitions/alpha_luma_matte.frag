#include "lib/color.glsl"

// Matte: the a-picture cut out by a matte taken from the b-picture, its
// alpha (u_matt_type 0, and any value but 1) or its luma (1, Rec. 709 weights
// on sRGB-encoded values). u_reverse 0 inverts the matte.
vec4 FUNCNAME(vec2 tc)
{
    vec4 picture = INPUT1(tc);
    vec4 matte = INPUT2(tc);
    float m = matte.a;
    if (VXPFIX_u_matt_type == 1) {
        vec3 c = matte.a > 0.0 ? matte.rgb / matte.a : vec3(0.0);
        m = dot(VXPFIX_linear_to_srgb(c), vec3(0.2126, 0.7152, 0.0722)) * matte.a;
    }
    if (!VXPFIX_u_reverse)
        m = 1.0 - m;
    return picture * clamp(m, 0.0, 1.0);
}
