// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Exposure in photographic stops: linear light times 2^(u_intensity / 25),
// so u_intensity 25 doubles the light and -100..100 spans -4..+4 stops.
// 0 gives the input.
vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float stops = clamp(float(VXPFIX_u_intensity), -100.0, 100.0) / 25.0;
    if (stops == 0.0)
        return c;
    vec3 l = c.rgb * exp2(stops);
    return vec4(l, c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
