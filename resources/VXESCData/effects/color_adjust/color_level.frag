// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Levels on the sRGB-encoded picture, in 0..255 units: input black and white
// stretch the range, the input gamma (0.1..10, 1 neutral) bends the middle,
// output black and white set the range of the result. 0, 255, 1, 0, 255 gives
// the input; an empty input range acts as a threshold.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float ib = clamp(VXPFIX_u_Input_Black, 0.0, 255.0) / 255.0;
    float iw = clamp(VXPFIX_u_Input_White, 0.0, 255.0) / 255.0;
    float g = clamp(VXPFIX_u_Input_Gamma, 0.1, 10.0);
    float ob = clamp(VXPFIX_u_Output_Black, 0.0, 255.0) / 255.0;
    float ow = clamp(VXPFIX_u_Output_White, 0.0, 255.0) / 255.0;
    if (ib == 0.0 && iw == 1.0 && g == 1.0 && ob == 0.0 && ow == 1.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 t = abs(iw - ib) < 1.0 / 512.0 ? step(vec3(ib), s) : clamp((s - ib) / (iw - ib), 0.0, 1.0);
    t = pow(t, vec3(1.0 / g));
    t = mix(vec3(ob), vec3(ow), t);
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
