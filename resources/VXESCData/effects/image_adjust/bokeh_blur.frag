// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Bokeh blur: a lens blur with a flat round aperture in which bright points
// bloom into discs. u_intensity 0..100 sets the disc radius (up to 40 pixels
// at a shorter side of 1080; 0 gives the input). With u_animated the focus
// breathes slowly, at a pace set by u_speed (0..100), over iTime (seconds).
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
    float k = clamp(VXPFIX_u_intensity, 0.0, 100.0) * 0.01;
    if (VXPFIX_u_animated)
        k *= 0.6 + 0.4 * sin(VXPFIX_iTime * (0.3 + clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.05));
    vec4 c = VXPFIX_input_td(tc);
    if (!(k > 0.0))
        return c;
    vec2 unit = VXPFIX_unit(tc);
    float radius = 40.0 * k;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < 80; ++i) {
        float r = sqrt((float(i) + 0.5) / 80.0);
        float a = float(i) * 2.39996323;
        vec4 s = VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * radius * unit);
        // Highlights weigh more: the aperture's discs show around them.
        float y = VXPFIX_luma(s.rgb);
        float w = 1.0 + 12.0 * pow(smoothstep(0.45, 1.0, y), 2.0);
        sum += s * w;
        total += w;
    }
    return sum / total;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
