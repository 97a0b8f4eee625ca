// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// HDR toning: a punchy local-contrast look. A wide blur of the picture
// gives the local average; u_sharpen_intensity (0..100) pushes each pixel
// away from it (detail and clarity), u_blur_intensity (0..100) softens
// instead, u_bloom_intensity (0..100) adds the glow of the bright parts.
// Then levels (u_Input_Black, u_Input_White 0..255), exposure (u_exposure,
// 0..16, 1 neutral) with a white point (u_white_point, percent of white,
// where the curve reaches white), u_gamma (0.1..10, above 1 lighter),
// u_saturation and u_vibrance (-100..100).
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
    vec2 unit = VXPFIX_unit(tc);
    vec3 wide = vec3(0.0);
    vec3 bright = vec3(0.0);
    for (int i = 0; i < 32; ++i) {
        float r = sqrt((float(i) + 0.5) / 32.0);
        float a = float(i) * 2.39996323;
        vec3 s = VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * 30.0 * unit).rgb;
        wide += s;
        bright += s * smoothstep(0.4, 0.9, VXPFIX_luma(s));
    }
    wide /= 32.0;
    bright /= 32.0;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 w = VXPFIX_linear_to_srgb(wide);
    float sharpen = clamp(float(VXPFIX_u_sharpen_intensity), 0.0, 100.0) * 0.02;
    float blur = clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) * 0.01;
    s = mix(s + (s - w) * sharpen, w, blur * 0.8);
    float ib = clamp(float(VXPFIX_u_Input_Black), 0.0, 254.0) / 255.0;
    float iw = clamp(float(VXPFIX_u_Input_White), 1.0, 255.0) / 255.0;
    s = clamp((s - ib) / max(iw - ib, 1.0 / 255.0), 0.0, 1.0);
    vec3 l = VXPFIX_srgb_to_linear(s) * clamp(VXPFIX_u_exposure, 0.0, 16.0);
    l += bright * clamp(VXPFIX_u_bloom_intensity, 0.0, 100.0) * 0.03;
    float white = clamp(VXPFIX_u_white_point, 1.0, 1000.0) * 0.01;
    // Extended Reinhard: light at the white point maps to white.
    l = l * (1.0 + l / (white * white)) / (1.0 + l);
    s = VXPFIX_linear_to_srgb(clamp(l, 0.0, 1.0));
    s = pow(s, vec3(1.0 / clamp(VXPFIX_u_gamma, 0.1, 10.0)));
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float chroma = max(max(s.r, s.g), s.b) - min(min(s.r, s.g), s.b);
    float vib = clamp(float(VXPFIX_u_vibrance), -100.0, 100.0) * 0.01 * (1.0 - chroma) * 1.5;
    float sat = clamp(float(VXPFIX_u_saturation), -100.0, 100.0) * 0.01;
    s = mix(vec3(y), s, max((1.0 + vib) * (1.0 + sat), 0.0));
    return vec4(VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
