// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Lift, gain and gamma on the sRGB-encoded picture. u_lift 0..100 (50
// neutral) raises or lowers the blacks while white stays; u_gain 0..100 (50
// neutral) scales towards white (0 halves, 100 doubles); u_gamma (0.1..10, 1
// neutral) bends the midtones, above 1 lighter.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float lift = (clamp(float(VXPFIX_u_lift), 0.0, 100.0) - 50.0) / 50.0 * 0.4;
    float gain = exp2((clamp(float(VXPFIX_u_gain), 0.0, 100.0) - 50.0) / 50.0);
    float g = clamp(VXPFIX_u_gamma, 0.1, 10.0);
    if (lift == 0.0 && gain == 1.0 && g == 1.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 t = s * gain;
    t = t + lift * (1.0 - t);
    t = pow(clamp(t, 0.0, 1.0), vec3(1.0 / g));
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
