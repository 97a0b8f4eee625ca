// White balance by colour temperature. u_kelvin_temp (1000..40000) names the
// light the picture was taken under: below 6600 K the picture is cooled,
// above it warmed, by the ratio of the black-body colours (6600 K is
// neutral); u_temperature_intensity (0..100) scales that correction.
// u_WB_tint_Q (-100..100) moves along green-magenta, u_WB_tint_I (-100..100)
// along blue-orange (the YIQ axes); u_contrast (-100..100) scales around
// mid grey. 6600, 0, 0, 0 gives the input.
//
// The effect class works the uniforms out once per draw (the black-body fit
// costs logarithms and powers, which a software rasteriser would repeat for
// every block of pixels) into VXPFIX_u_derived: [0..2] the gains in linear
// light, [3] the mode (0 the input unchanged, 1 the gains alone, 2 then tint
// and contrast in sRGB), [4..6] the tint's sRGB offset, [7] the contrast
// factor about mid grey.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    float mode = VXPFIX_u_derived[3];
    if (mode == 0.0)
        return c;
    vec3 l = c.rgb * vec3(VXPFIX_u_derived[0], VXPFIX_u_derived[1], VXPFIX_u_derived[2]);
    // Temperature alone stays in linear light (the round trip below would
    // only clamp).
    if (mode == 1.0)
        return vec4(clamp(l, 0.0, 1.0), c.a);
    vec3 s = VXPFIX_linear_to_srgb(l) + vec3(VXPFIX_u_derived[4], VXPFIX_u_derived[5], VXPFIX_u_derived[6]);
    s = (s - 0.5) * VXPFIX_u_derived[7] + 0.5;
    return vec4(VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0)), c.a);
}
