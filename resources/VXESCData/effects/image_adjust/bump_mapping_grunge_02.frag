// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Grunge overlay with relief: the brightness of the grunge picture (Tex1),
// cut at u_threshold (1..100) with u_softness (1..100, a hard cut to a full
// gradient) and reversed by u_invert, picks between u_color2 (below) and
// u_color1 (above). That colour multiplies the input, with a light relief
// of the picture (u_intensity 0..100), at u_opacity (0..100; 0 gives the
// input).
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
    float opacity = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) * 0.01;
    if (opacity <= 0.0)
        return c;
    vec4 grunge = tex2D(VXPFIX_Tex1, tc);
    // Where the picture is missing (no coverage) the input stays as it is.
    opacity *= grunge.a;
    float v = dot(grunge.rgb, vec3(0.2126, 0.7152, 0.0722));
    v = VXPFIX_linear_to_srgb(vec3(v)).r;
    if (VXPFIX_u_invert)
        v = 1.0 - v;
    float thr = clamp(float(VXPFIX_u_threshold), 0.0, 100.0) * 0.01;
    float soft = max(clamp(float(VXPFIX_u_softness), 0.0, 100.0) * 0.01, 0.01);
    float m = smoothstep(thr - soft * 0.5, thr + soft * 0.5, v);
    vec3 colour = VXPFIX_srgb_to_linear(mix(clamp(VXPFIX_u_color2.rgb, 0.0, 1.0), clamp(VXPFIX_u_color1.rgb, 0.0, 1.0), m));
    vec2 texel = 1.5 / vec2(textureSize(VXPFIX_Tex1, 0));
    float hx = dot(tex2D(VXPFIX_Tex1, tc + vec2(texel.x, 0.0)).rgb - tex2D(VXPFIX_Tex1, tc - vec2(texel.x, 0.0)).rgb, vec3(0.333));
    float hy = dot(tex2D(VXPFIX_Tex1, tc + vec2(0.0, texel.y)).rgb - tex2D(VXPFIX_Tex1, tc - vec2(0.0, texel.y)).rgb, vec3(0.333));
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    float shade = clamp(1.0 + (-hx - hy) * 4.0 * k, 0.0, 2.0);
    vec3 t = c.rgb * colour * shade;
    return vec4(mix(c.rgb, t, opacity), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
