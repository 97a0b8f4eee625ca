// Fade in from a colour: over the first u_enter_effect_duration seconds the
// picture comes up from Color1 (with u_no_color from transparent, coverage
// multiplying all four channels), eased at both ends. From the end of the
// window on the picture is unchanged.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // A clip shorter than the window fades in over its whole length.
    float enter = clamp(VXPFIX_u_enter_effect_duration, 0.0, 3600.0);
    if (VXPFIX_u_duration > 0.0)
        enter = min(enter, VXPFIX_u_duration);
    float t = VXPFIX_iTime;
    if (!(t < enter))
        return c;
    float p = clamp(t / enter, 0.0, 1.0);
    p = p * p * (3.0 - 2.0 * p);
    if (VXPFIX_u_no_color)
        return c * p;
    vec4 colour = vec4(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), 1.0);
    return mix(colour, c, p);
}
