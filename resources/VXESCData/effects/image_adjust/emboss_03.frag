// Stone relief: the classic grey emboss. Mid grey where the picture is flat,
// light and dark where it rises and falls towards the top left, each
// channel from a 3 x 3 directional kernel, then greyed. u_intensity (1..100)
// sets the depth.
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

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 d = VXPFIX_unit(tc) * 1.5;
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.04;
    vec3 g = VXPFIX_linear_to_srgb(INPUT(tc - d).rgb) * 2.0
        + VXPFIX_linear_to_srgb(INPUT(tc - vec2(d.x, 0.0)).rgb) + VXPFIX_linear_to_srgb(INPUT(tc - vec2(0.0, d.y)).rgb)
        - VXPFIX_linear_to_srgb(INPUT(tc + d).rgb) * 2.0
        - VXPFIX_linear_to_srgb(INPUT(tc + vec2(d.x, 0.0)).rgb) - VXPFIX_linear_to_srgb(INPUT(tc + vec2(0.0, d.y)).rgb);
    float v = clamp(0.5 + dot(g, vec3(0.2126, 0.7152, 0.0722)) * k * 0.5, 0.0, 1.0);
    return vec4(VXPFIX_srgb_to_linear(vec3(v)), c.a);
}
