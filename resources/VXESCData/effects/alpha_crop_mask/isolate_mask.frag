// Colour isolation: keeps the colours whose hue lies within u_hue_width
// degrees around u_hue (degrees), with a soft border of u_feather degrees,
// and turns the rest grey (with u_transparency: transparent, its coverage
// multiplying all four channels). Invert keeps the rest instead. With
// u_show_color_bar a hue bar along the bottom marks the kept range.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec3 straight = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    vec3 e = VXPFIX_linear_to_srgb(straight);
    vec3 hsv = VXPFIX_rgb_to_hsv(e);
    float centre = mod(float(VXPFIX_u_hue), 360.0) / 360.0;
    float width = clamp(float(VXPFIX_u_hue_width), 0.0, 360.0) / 360.0;
    float feather = max(clamp(float(VXPFIX_u_feather), 0.0, 180.0) / 360.0, 0.004);
    bool bar = VXPFIX_u_show_color_bar && tc.y < 0.045;
    float hue = bar ? tc.x : hsv.x;
    float off = abs(fract(hue - centre + 0.5) - 0.5);
    float keep = 1.0 - smoothstep(width * 0.5, width * 0.5 + feather, off);
    // Greys have no hue: they count as outside the range.
    if (!bar)
        keep *= smoothstep(0.04, 0.12, hsv.y);
    if (VXPFIX_u_invert_area)
        keep = 1.0 - keep;
    if (bar) {
        vec3 spectrum = VXPFIX_srgb_to_linear(VXPFIX_hsv_to_rgb(vec3(tc.x, 0.9, 1.0)));
        return vec4(spectrum * mix(0.15, 1.0, keep), 1.0);
    }
    if (VXPFIX_u_transparency)
        return c * keep;
    vec3 grey = vec3(VXPFIX_luma(c.rgb));
    return vec4(mix(grey, c.rgb, keep), c.a);
}
