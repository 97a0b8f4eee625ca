// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Tint: maps the picture's brightness onto a gradient from u_color1 (for
// black) to u_color2 (for white), then mixes it over the input by
// u_tint_amount (0..100; 0 gives the input).
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float k = clamp(float(VXPFIX_u_tint_amount), 0.0, 100.0) * 0.01;
    if (k == 0.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    vec3 t = mix(clamp(VXPFIX_u_color1.rgb, 0.0, 1.0), clamp(VXPFIX_u_color2.rgb, 0.0, 1.0), y);
    return vec4(mix(c.rgb, VXPFIX_srgb_to_linear(t), k), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
