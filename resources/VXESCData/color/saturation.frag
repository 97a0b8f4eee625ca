// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Saturation: scales each pixel's distance from its grey (the Rec. 709 luma
// of linear light, so brightness is kept). Level 1 leaves the picture as it
// is, 0 makes it grey, above 1 strengthens colour (at most 4).
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float level = clamp(VXPFIX_Level, 0.0, 4.0);
    float y = VXPFIX_luma(c.rgb);
    return vec4(max(mix(vec3(y), c.rgb, level), 0.0), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
