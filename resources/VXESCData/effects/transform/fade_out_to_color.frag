// Fade out to a colour: over the last u_out_effect_duration seconds of
// u_duration the picture goes down to Color1 (with u_no_color to
// transparent, coverage multiplying all four channels), eased at both ends.
// Before the window the picture is unchanged.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    float leave = clamp(VXPFIX_u_out_effect_duration, 0.0, 3600.0);
    float left = clamp(VXPFIX_u_duration, 0.0, 360000.0) - VXPFIX_iTime;
    if (!(left < leave))
        return c;
    float p = clamp(left / leave, 0.0, 1.0);
    p = p * p * (3.0 - 2.0 * p);
    if (VXPFIX_u_no_color)
        return c * p;
    vec4 colour = vec4(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), 1.0);
    return mix(colour, c, p);
}
