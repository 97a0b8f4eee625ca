// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Monochrome in one colour: the pixel's brightness runs from black through
// u_color1 (at mid grey) to white, like a print toned in that colour.
// u_intensity 0..100 mixes from the input to the toned picture.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    vec3 tone = clamp(VXPFIX_u_color1.rgb, 0.0, 1.0);
    // Place the tone colour at its own lightness so a dark colour is not
    // lifted to mid grey.
    float ty = clamp(dot(tone, vec3(0.2126, 0.7152, 0.0722)), 0.05, 0.95);
    vec3 t = y < ty ? tone * (y / ty) : mix(tone, vec3(1.0), (y - ty) / (1.0 - ty));
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    return vec4(mix(c.rgb, VXPFIX_srgb_to_linear(t), k), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
