// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Toy camera (tilt-shift miniature): a horizontal band around u_center_y
// (0..1000, thousandths of the height from the top) of height u_height
// (0..1000 thousandths, the in-focus band) stays sharp; above and below the
// picture blurs more and more, up to u_blur_amount (0..20) times 3 pixels of
// standard deviation at a shorter side of 1080. Colours are made a little
// more vivid, as in a toy print; u_light_intensity (-100..100) lightens or
// darkens towards the corners.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    float centre = clamp(float(VXPFIX_u_center_y), 0.0, 1000.0) * 0.001;
    float band = clamp(float(VXPFIX_u_height), 0.0, 1000.0) * 0.0005;
    float d = max(abs(tc.y - centre) - band, 0.0);
    float amount = clamp(float(VXPFIX_u_blur_amount), 0.0, 20.0);
    float sigma = amount * 3.0 * smoothstep(0.0, 0.35, d);
    vec4 result = c;
    if (sigma > 0.05) {
        vec4 sum = c;
        float total = 1.0;
        for (int i = 0; i < 40; ++i) {
            float r = sqrt((float(i) + 0.5) / 40.0) * 2.5;
            float a = float(i) * 2.39996323;
            float w = exp(-0.5 * r * r);
            sum += VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * sigma * unit) * w;
            total += w;
        }
        result = sum / total;
    }
    if (amount <= 0.0 && VXPFIX_u_light_intensity == 0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(result.rgb);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    s = mix(vec3(y), s, 1.0 + 0.025 * amount);
    s = mix(s, s * s * (3.0 - 2.0 * s), 0.015 * amount);
    vec2 q = (tc - 0.5) * 2.0;
    float corner = dot(q, q) * 0.5;
    float light = clamp(float(VXPFIX_u_light_intensity), -100.0, 100.0) * 0.01;
    s = light >= 0.0 ? mix(s, vec3(1.0), corner * light * 0.6) : s * (1.0 + corner * light * 0.8);
    return vec4(VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0)), result.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
