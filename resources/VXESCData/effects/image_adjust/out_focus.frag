// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Out of focus: everything outside an ellipse (u_pos_x, u_pos_y, u_width,
// u_height: frame fractions of its bounding box from the top-left corner)
// is blurred. u_blur_intensity (0..100) sets the blur (up to 50 pixels of
// standard deviation at a shorter side of 1080; 0 gives the input),
// u_focus_intensity (0..100) how sharply the focus area ends (0 a long, soft
// transition). u_show_border outlines the area in u_color1.
// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}
#include "lib/color.glsl"


vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 size = max(vec2(VXPFIX_u_width, VXPFIX_u_height), vec2(1.0e-4));
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) + size * 0.5;
    float d = length((tc - centre) / (size * 0.5)); // 1 on the ellipse
    float focus = clamp(float(VXPFIX_u_focus_intensity), 0.0, 100.0) * 0.01;
    float soft = mix(1.2, 0.05, focus);
    float amount = smoothstep(1.0 - soft * 0.3, 1.0 + soft, d);
    float sigma = clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) * 0.5 * amount;
    vec4 result = c;
    if (sigma > 0.05) {
        vec4 sum = c;
        float total = 1.0;
        for (int i = 0; i < 48; ++i) {
            float r = sqrt((float(i) + 0.5) / 48.0) * 2.5;
            float a = float(i) * 2.39996323;
            float w = exp(-0.5 * r * r);
            sum += VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * sigma * unit) * w;
            total += w;
        }
        result = sum / total;
    }
    if (VXPFIX_u_show_border) {
        float px = length(fwidth((tc - centre) / (size * 0.5)));
        float line = 1.0 - smoothstep(px * 1.0, px * 2.5, abs(d - 1.0));
        result = mix(result, vec4(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), 1.0), line);
    }
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
