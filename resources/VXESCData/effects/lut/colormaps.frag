// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Colour maps: one property of each pixel (u_channel_type: 0 luma, 1 red,
// 2 green, 3 blue, 4 saturation, 5 lightness of the sRGB-encoded values;
// others 0) runs through one of 21 gradients (u_colormap_type 0..20, others
// clamped). u_exposure (-100..100, 25 per stop) and u_gamma (0.1..10, above 1
// lighter) shape the property first; u_invert reverses it; u_opacity 0..100
// mixes the map over the input; u_show_color_bar draws the gradient along
// the bottom.
//
// Maps, six sRGB stops each, evenly spaced: 0 rainbow, 1 viridis, 2 magma,
// 3 inferno, 4 plasma, 5 hot, 6 cool, 7 spring, 8 summer, 9 autumn,
// 10 winter, 11 bone, 12 copper, 13 pink, 14 ocean, 15 terrain, 16 twilight
// (cyclic), 17 cubehelix, 18 grey, 19 hue wheel, 20 diverging blue-red.
#include "lib/color.glsl"

const int VXPFIX_STOPS = 6;
const vec3 VXPFIX_maps[126] = vec3[126](
    vec3(0.00, 0.00, 0.50), vec3(0.00, 0.30, 1.00), vec3(0.10, 0.90, 1.00), vec3(0.95, 0.95, 0.10), vec3(1.00, 0.25, 0.00), vec3(0.50, 0.00, 0.00),
    vec3(0.267, 0.004, 0.329), vec3(0.255, 0.267, 0.529), vec3(0.165, 0.471, 0.557), vec3(0.133, 0.659, 0.518), vec3(0.478, 0.820, 0.318), vec3(0.992, 0.906, 0.145),
    vec3(0.000, 0.000, 0.016), vec3(0.231, 0.059, 0.439), vec3(0.549, 0.161, 0.506), vec3(0.871, 0.286, 0.408), vec3(0.996, 0.624, 0.427), vec3(0.988, 0.992, 0.749),
    vec3(0.000, 0.000, 0.016), vec3(0.259, 0.039, 0.408), vec3(0.576, 0.149, 0.404), vec3(0.867, 0.318, 0.227), vec3(0.988, 0.647, 0.039), vec3(0.988, 1.000, 0.643),
    vec3(0.051, 0.031, 0.529), vec3(0.416, 0.000, 0.659), vec3(0.694, 0.165, 0.565), vec3(0.882, 0.392, 0.384), vec3(0.988, 0.651, 0.212), vec3(0.941, 0.976, 0.129),
    vec3(0.04, 0.00, 0.00), vec3(0.50, 0.00, 0.00), vec3(0.95, 0.10, 0.00), vec3(1.00, 0.55, 0.00), vec3(1.00, 0.95, 0.20), vec3(1.00, 1.00, 1.00),
    vec3(0.00, 1.00, 1.00), vec3(0.20, 0.80, 1.00), vec3(0.40, 0.60, 1.00), vec3(0.60, 0.40, 1.00), vec3(0.80, 0.20, 1.00), vec3(1.00, 0.00, 1.00),
    vec3(1.00, 0.00, 1.00), vec3(1.00, 0.20, 0.80), vec3(1.00, 0.40, 0.60), vec3(1.00, 0.60, 0.40), vec3(1.00, 0.80, 0.20), vec3(1.00, 1.00, 0.00),
    vec3(0.00, 0.50, 0.40), vec3(0.20, 0.60, 0.40), vec3(0.40, 0.70, 0.40), vec3(0.60, 0.80, 0.40), vec3(0.80, 0.90, 0.40), vec3(1.00, 1.00, 0.40),
    vec3(1.00, 0.00, 0.00), vec3(1.00, 0.20, 0.00), vec3(1.00, 0.40, 0.00), vec3(1.00, 0.60, 0.00), vec3(1.00, 0.80, 0.00), vec3(1.00, 1.00, 0.00),
    vec3(0.00, 0.00, 1.00), vec3(0.00, 0.20, 0.90), vec3(0.00, 0.40, 0.80), vec3(0.00, 0.60, 0.70), vec3(0.00, 0.80, 0.60), vec3(0.00, 1.00, 0.50),
    vec3(0.00, 0.00, 0.00), vec3(0.17, 0.17, 0.23), vec3(0.33, 0.33, 0.45), vec3(0.49, 0.60, 0.60), vec3(0.70, 0.79, 0.79), vec3(1.00, 1.00, 1.00),
    vec3(0.00, 0.00, 0.00), vec3(0.25, 0.16, 0.10), vec3(0.50, 0.31, 0.20), vec3(0.75, 0.47, 0.30), vec3(1.00, 0.63, 0.40), vec3(1.00, 0.78, 0.50),
    vec3(0.12, 0.00, 0.00), vec3(0.60, 0.41, 0.41), vec3(0.76, 0.60, 0.54), vec3(0.84, 0.77, 0.64), vec3(0.91, 0.89, 0.74), vec3(1.00, 1.00, 1.00),
    vec3(0.00, 0.20, 0.00), vec3(0.00, 0.15, 0.30), vec3(0.00, 0.30, 0.60), vec3(0.18, 0.54, 0.80), vec3(0.56, 0.77, 0.90), vec3(1.00, 1.00, 1.00),
    vec3(0.20, 0.20, 0.60), vec3(0.00, 0.60, 1.00), vec3(0.00, 0.80, 0.40), vec3(1.00, 1.00, 0.60), vec3(0.50, 0.36, 0.33), vec3(1.00, 1.00, 1.00),
    vec3(0.89, 0.85, 0.89), vec3(0.54, 0.62, 0.75), vec3(0.37, 0.26, 0.65), vec3(0.18, 0.08, 0.21), vec3(0.70, 0.28, 0.24), vec3(0.89, 0.85, 0.89),
    vec3(0.00, 0.00, 0.00), vec3(0.10, 0.10, 0.21), vec3(0.08, 0.33, 0.30), vec3(0.43, 0.48, 0.18), vec3(0.82, 0.49, 0.58), vec3(1.00, 1.00, 1.00),
    vec3(0.00, 0.00, 0.00), vec3(0.20, 0.20, 0.20), vec3(0.40, 0.40, 0.40), vec3(0.60, 0.60, 0.60), vec3(0.80, 0.80, 0.80), vec3(1.00, 1.00, 1.00),
    vec3(1.00, 0.00, 0.00), vec3(1.00, 1.00, 0.00), vec3(0.00, 1.00, 0.00), vec3(0.00, 1.00, 1.00), vec3(0.00, 0.00, 1.00), vec3(1.00, 0.00, 1.00),
    vec3(0.00, 0.00, 0.30), vec3(0.12, 0.37, 1.00), vec3(0.91, 0.93, 1.00), vec3(1.00, 0.91, 0.91), vec3(1.00, 0.25, 0.12), vec3(0.50, 0.00, 0.00));

vec3 VXPFIX_map(int type, float x)
{
    float f = clamp(x, 0.0, 1.0) * float(VXPFIX_STOPS - 1);
    int i = int(min(floor(f), float(VXPFIX_STOPS - 2)));
    int base = type * VXPFIX_STOPS;
    return mix(VXPFIX_maps[base + i], VXPFIX_maps[base + i + 1], f - float(i));
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    int type = clamp(VXPFIX_u_colormap_type, 0, 20);
    float bar = 0.06;
    if (VXPFIX_u_show_color_bar && tc.y > 1.0 - bar)
        return vec4(VXPFIX_srgb_to_linear(VXPFIX_map(type, tc.x)), 1.0);
    float stops = clamp(float(VXPFIX_u_exposure), -100.0, 100.0) / 25.0;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb * exp2(stops));
    float x;
    int ch = VXPFIX_u_channel_type;
    if (ch == 1)
        x = s.r;
    else if (ch == 2)
        x = s.g;
    else if (ch == 3)
        x = s.b;
    else if (ch == 4)
        x = VXPFIX_rgb_to_hsl(s).y;
    else if (ch == 5)
        x = VXPFIX_rgb_to_hsl(s).z;
    else
        x = dot(s, vec3(0.2126, 0.7152, 0.0722));
    x = pow(clamp(x, 0.0, 1.0), 1.0 / clamp(VXPFIX_u_gamma, 0.1, 10.0));
    if (VXPFIX_u_invert)
        x = 1.0 - x;
    vec3 mapped = VXPFIX_srgb_to_linear(VXPFIX_map(type, x));
    float k = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) * 0.01;
    return vec4(mix(c.rgb, mapped, k), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
