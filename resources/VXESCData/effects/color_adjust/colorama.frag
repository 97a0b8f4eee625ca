// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Colorama: maps one property of each pixel through a gradient of up to ten
// colour stops. The stops (u_value0..9 in 0..1, u_color1..10) arrive sorted
// by position; the first u_count (2..10, other values clamped) are used and
// the colour between two stops is interpolated in sRGB. u_channel picks the
// property: 0 luma, 1 red, 2 green, 3 blue, 4 hue, 5 saturation, 6 lightness
// (others 0). u_invert reverses it; u_opacity 0..100 mixes with the input;
// u_show_color_bar draws the gradient as a strip along the bottom.
#include "lib/color.glsl"

vec3 VXPFIX_ramp(float x)
{
    float v[10] = float[10](VXPFIX_u_value0, VXPFIX_u_value1, VXPFIX_u_value2, VXPFIX_u_value3, VXPFIX_u_value4,
        VXPFIX_u_value5, VXPFIX_u_value6, VXPFIX_u_value7, VXPFIX_u_value8, VXPFIX_u_value9);
    vec3 col[10] = vec3[10](VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, VXPFIX_u_color3.rgb, VXPFIX_u_color4.rgb,
        VXPFIX_u_color5.rgb, VXPFIX_u_color6.rgb, VXPFIX_u_color7.rgb, VXPFIX_u_color8.rgb, VXPFIX_u_color9.rgb,
        VXPFIX_u_color10.rgb);
    int n = clamp(VXPFIX_u_count, 2, 10);
    vec3 result = col[0];
    if (x <= v[0])
        return clamp(col[0], 0.0, 1.0);
    for (int i = 1; i < 10; ++i) {
        if (i >= n)
            break;
        float a = v[i - 1];
        float b = v[i];
        if (x <= b) {
            float t = b > a ? clamp((x - a) / (b - a), 0.0, 1.0) : 1.0;
            return clamp(mix(col[i - 1], col[i], t), 0.0, 1.0);
        }
        result = col[i];
    }
    return clamp(result, 0.0, 1.0);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float x;
    int ch = VXPFIX_u_channel;
    if (ch == 1)
        x = s.r;
    else if (ch == 2)
        x = s.g;
    else if (ch == 3)
        x = s.b;
    else if (ch == 4)
        x = VXPFIX_rgb_to_hsl(s).x;
    else if (ch == 5)
        x = VXPFIX_rgb_to_hsl(s).y;
    else if (ch == 6)
        x = VXPFIX_rgb_to_hsl(s).z;
    else
        x = dot(s, vec3(0.2126, 0.7152, 0.0722));
    x = clamp(x, 0.0, 1.0);
    if (VXPFIX_u_invert)
        x = 1.0 - x;
    float bar = 0.06;
    if (VXPFIX_u_show_color_bar && tc.y > 1.0 - bar)
        return vec4(VXPFIX_srgb_to_linear(VXPFIX_ramp(tc.x)), 1.0);
    vec3 mapped = VXPFIX_srgb_to_linear(VXPFIX_ramp(x));
    float k = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) * 0.01;
    return vec4(mix(c.rgb, mapped, k), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
