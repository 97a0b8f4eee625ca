#include "lib/blend.glsl"
#include "lib/color.glsl"

// Blend modes: the b-picture laid over the a-picture with the blend mode
// of the pane's list entry u_blend_type (0 "None" and 1 "Normal" lay it as
// it is, 2 "Average Color" to 28 "Color" are the blends 1-27 of lib/blend,
// others Normal), worked out on sRGB-encoded colours; u_reverse 0 lays the
// a-picture over the b-picture instead. Where either picture is partly
// transparent the blended colour is weighted by both alphas, the rest by
// each alone.
vec4 FUNCNAME(vec2 tc)
{
    vec4 lower = VXPFIX_u_reverse ? INPUT1(tc) : INPUT2(tc);
    vec4 upper = VXPFIX_u_reverse ? INPUT2(tc) : INPUT1(tc);
    vec3 cb = lower.a > 0.0 ? lower.rgb / lower.a : vec3(0.0);
    vec3 cs = upper.a > 0.0 ? upper.rgb / upper.a : vec3(0.0);
    int mode = VXPFIX_u_blend_type >= 1 && VXPFIX_u_blend_type <= 28 ? VXPFIX_u_blend_type - 1 : 0;
    vec3 mixed = VXPFIX_srgb_to_linear(VXPFIX_blend(mode, VXPFIX_linear_to_srgb(cb),
        VXPFIX_linear_to_srgb(cs)));
    float both = lower.a * upper.a;
    vec3 rgb = both * mixed + upper.rgb * (1.0 - lower.a) + lower.rgb * (1.0 - upper.a);
    return vec4(rgb, upper.a + lower.a * (1.0 - upper.a));
}
