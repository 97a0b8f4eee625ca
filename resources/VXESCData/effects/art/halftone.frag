// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Halftone print: the picture as a screen of round dots u_dotSize pixels
// apart (1..100 at a shorter side of 1080). With u_gray black dots on
// white paper at 45 degrees; without it cyan, magenta, yellow and black
// screens at their own angles, printed over each other. u_intentisy
// (0..100) sets the contrast of the print (bigger dark dots). With
// u_alpha_applied the paper is transparent (all four channels scaled by
// the ink coverage).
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

float VXPFIX_dots(vec2 px, float angle, float size, float amount)
{
    float a = radians(angle);
    vec2 p = mat2(cos(a), sin(a), -sin(a), cos(a)) * px / size;
    float d = length(fract(p) - 0.5);
    float r = sqrt(clamp(amount, 0.0, 1.0)) * 0.62;
    // Smoothed over at least one output pixel (small frames average the
    // dots instead of aliasing them).
    float aa = max(0.75 / size, 0.6 * length(dFdx(p)));
    return 1.0 - smoothstep(r - aa, r + aa, d);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 px = tc / unit;
    float size = clamp(float(VXPFIX_u_dotSize), 1.0, 100.0);
    float contrast = 0.6 + clamp(float(VXPFIX_u_intentisy), 0.0, 100.0) * 0.012;
    // The tone of the dot's cell centre keeps each dot round.
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    s = clamp((s - 0.5) * contrast + 0.5, 0.0, 1.0);
    vec3 t;
    float coverage;
    if (VXPFIX_u_gray) {
        float ink = VXPFIX_dots(px, 45.0, size, 1.0 - dot(s, vec3(0.2126, 0.7152, 0.0722)));
        t = mix(vec3(0.98, 0.97, 0.94), vec3(0.06), ink);
        coverage = ink;
    } else {
        vec3 cmy = 1.0 - s;
        float k = min(min(cmy.r, cmy.g), cmy.b) * 0.8;
        cmy = (cmy - k) / max(1.0 - k, 1.0e-3);
        float cy = VXPFIX_dots(px, 15.0, size, cmy.r);
        float ma = VXPFIX_dots(px, 75.0, size, cmy.g);
        float ye = VXPFIX_dots(px, 0.0, size, cmy.b);
        float bk = VXPFIX_dots(px, 45.0, size, k);
        t = vec3(0.98, 0.97, 0.94) * vec3(1.0 - cy * 0.95, 1.0 - ma * 0.9, 1.0 - ye * 0.9) * (1.0 - bk * 0.92);
        coverage = max(max(cy, ma), max(ye, bk));
    }
    vec4 result = vec4(VXPFIX_srgb_to_linear(t), c.a);
    if (VXPFIX_u_alpha_applied)
        result *= coverage;
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
