// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Sharpen by unsharp masking: the difference between the picture and a
// small Gaussian blur of it (radius about 2 pixels at a shorter side of
// 1080, at least one pixel of the output) is added back, up to 2.5 times at u_intensity 100, on the
// sRGB-encoded values so dark and light edges gain alike. 0 gives the input.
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
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.025;
    vec4 c = VXPFIX_input_td(tc);
    if (k <= 0.0)
        return c;
    // At least one output pixel, so small pictures sharpen too.
    vec2 unit = max(VXPFIX_unit(tc) * 1.6, max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6)));
    vec3 blur = c.rgb * 0.25;
    blur += (VXPFIX_input_td(tc + vec2(unit.x, 0.0)).rgb + VXPFIX_input_td(tc - vec2(unit.x, 0.0)).rgb + VXPFIX_input_td(tc + vec2(0.0, unit.y)).rgb
                + VXPFIX_input_td(tc - vec2(0.0, unit.y)).rgb) * 0.125;
    blur += (VXPFIX_input_td(tc + unit).rgb + VXPFIX_input_td(tc - unit).rgb + VXPFIX_input_td(tc + vec2(unit.x, -unit.y)).rgb
                + VXPFIX_input_td(tc + vec2(-unit.x, unit.y)).rgb) * 0.0625;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 b = VXPFIX_linear_to_srgb(blur);
    vec3 t = clamp(s + (s - b) * k, 0.0, 1.0);
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
