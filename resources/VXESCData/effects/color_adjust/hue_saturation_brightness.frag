// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Hue, saturation and lightness on the sRGB-encoded picture: u_hue (-180..180
// degrees) turns every colour around the colour wheel, u_saturation
// (-100..100) scales colourfulness from grey to double, u_lightness
// (-100..100) moves towards black or white. 0, 0, 0 gives the input.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float h = clamp(float(VXPFIX_u_hue), -180.0, 180.0) / 360.0;
    float sat = clamp(float(VXPFIX_u_saturation), -100.0, 100.0) * 0.01;
    float li = clamp(float(VXPFIX_u_lightness), -100.0, 100.0) * 0.01;
    if (h == 0.0 && sat == 0.0 && li == 0.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 hsl = VXPFIX_rgb_to_hsl(s);
    hsl.x = fract(hsl.x + h + 1.0);
    vec3 t = VXPFIX_hsl_to_rgb(hsl);
    // Saturation around the pixel's own luma keeps its brightness.
    float y = dot(t, vec3(0.2126, 0.7152, 0.0722));
    t = mix(vec3(y), t, 1.0 + sat);
    t = li >= 0.0 ? mix(t, vec3(1.0), li) : t * (1.0 + li);
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
