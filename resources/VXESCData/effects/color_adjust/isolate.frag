// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Isolate a colour: keeps the colours whose hue lies within u_hue_width
// (0..100, a window of up to 180 degrees) of u_hue (0..360, 0 red) and turns
// the rest grey; the edge of the window is soft. u_invert_area keeps the rest
// and greys the window instead. u_show_color_bar draws a hue strip along the
// bottom with the kept window marked.
#include "lib/color.glsl"

float VXPFIX_keep(float hue, float centre, float width)
{
    float d = abs(fract(hue - centre + 0.5) - 0.5); // 0..0.5 turns
    float half_w = width * 0.5;
    float soft = max(half_w * 0.35, 0.01);
    float k = 1.0 - smoothstep(half_w - soft * 0.5, half_w + soft * 0.5, d);
    return VXPFIX_u_invert_area ? 1.0 - k : k;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float centre = mod(float(VXPFIX_u_hue), 360.0) / 360.0;
    float width = clamp(float(VXPFIX_u_hue_width), 0.0, 100.0) * 0.005;
    float bar = 0.06;
    if (VXPFIX_u_show_color_bar && tc.y > 1.0 - bar) {
        vec3 hue = VXPFIX_hsv_to_rgb(vec3(tc.x, 1.0, 1.0));
        float k = VXPFIX_keep(tc.x, centre, width);
        return vec4(VXPFIX_srgb_to_linear(mix(vec3(dot(hue, vec3(0.2126, 0.7152, 0.0722))), hue, k)), 1.0);
    }
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 hsv = VXPFIX_rgb_to_hsv(s);
    // Nearly grey pixels have no reliable hue: they count as outside.
    float k = VXPFIX_keep(hsv.x, centre, width) * smoothstep(0.04, 0.15, hsv.y);
    if (VXPFIX_u_invert_area)
        k = max(k, 1.0 - smoothstep(0.04, 0.15, hsv.y));
    vec3 grey = vec3(VXPFIX_luma(c.rgb));
    return vec4(mix(grey, c.rgb, k), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
