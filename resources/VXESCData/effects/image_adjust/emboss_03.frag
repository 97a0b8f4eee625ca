// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Stone bas-relief: the picture carved in pale stone. Its brightness shows
// as a soft, warm grey and its edges as light and shade from the top left
// (a 3 x 3 directional kernel on each channel, then greyed). u_intensity
// (1..100) sets the depth of the carving.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 d = VXPFIX_unit(tc) * 1.5;
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.04;
    vec3 g = VXPFIX_linear_to_srgb(VXPFIX_input_td(tc - d).rgb) * 2.0
        + VXPFIX_linear_to_srgb(VXPFIX_input_td(tc - vec2(d.x, 0.0)).rgb) + VXPFIX_linear_to_srgb(VXPFIX_input_td(tc - vec2(0.0, d.y)).rgb)
        - VXPFIX_linear_to_srgb(VXPFIX_input_td(tc + d).rgb) * 2.0
        - VXPFIX_linear_to_srgb(VXPFIX_input_td(tc + vec2(d.x, 0.0)).rgb) - VXPFIX_linear_to_srgb(VXPFIX_input_td(tc + vec2(0.0, d.y)).rgb);
    float y = dot(VXPFIX_linear_to_srgb(c.rgb), vec3(0.2126, 0.7152, 0.0722));
    float v = clamp(0.45 + 0.35 * y + dot(g, vec3(0.2126, 0.7152, 0.0722)) * k * 0.5, 0.0, 1.0);
    vec3 stone = v * vec3(1.0, 0.96, 0.88);
    return vec4(VXPFIX_srgb_to_linear(stone), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
