// Colour fill: paints the picture with a two-colour fill that follows its
// brightness (Color1 in the shadows, Color2 in the highlights), at u_opacity
// (0-1) over the picture. With u_transparency_applied the fill replaces the
// picture and u_opacity becomes its coverage instead: all four channels are
// multiplied by it, so the result is a translucent fill of the picture's
// shape. Opacity 0 without transparency gives the picture unchanged.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    float opacity = clamp(VXPFIX_u_opacity, 0.0, 1.0);
    vec3 straight = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    float level = VXPFIX_linear_to_srgb(vec3(VXPFIX_luma(straight))).r;
    vec3 fill = mix(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb),
                    smoothstep(0.0, 1.0, level));
    if (VXPFIX_u_transparency_applied)
        return vec4(fill * c.a, c.a) * opacity;
    return vec4(mix(c.rgb, fill * c.a, opacity), c.a);
}
