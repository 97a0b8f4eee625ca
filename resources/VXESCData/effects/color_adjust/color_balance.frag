// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Colour balance: moves the colour of the shadows, midtones and highlights
// separately. Each vec3 holds red, green and blue shifts in -100..100 (the
// cyan-red, magenta-green and yellow-blue axes); the three tonal ranges are
// weighted by smooth masks of the sRGB-encoded lightness. With
// u_preserve_luminosity the result keeps each pixel's luma. All zero gives
// the input.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 sh = clamp(VXPFIX_u_CB_cShadows, -100.0, 100.0) * 0.01;
    vec3 mi = clamp(VXPFIX_u_CB_cMidtones, -100.0, 100.0) * 0.01;
    vec3 hi = clamp(VXPFIX_u_CB_cHighlights, -100.0, 100.0) * 0.01;
    if (dot(abs(sh) + abs(mi) + abs(hi), vec3(1.0)) == 0.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float l = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float ws = 1.0 - smoothstep(0.0, 0.5, l);
    float wh = smoothstep(0.5, 1.0, l);
    float wm = 1.0 - ws - wh;
    vec3 shift = (sh * ws + mi * wm + hi * wh) * 0.35;
    // A shift on one axis pulls the other two the opposite way a little, so
    // the colour turns rather than only brightening.
    shift -= vec3(dot(shift, vec3(1.0)) / 3.0) * 0.5;
    vec3 t = clamp(s + shift, 0.0, 1.0);
    vec3 outc = VXPFIX_srgb_to_linear(t);
    if (VXPFIX_u_preserve_luminosity) {
        float y0 = VXPFIX_luma(c.rgb);
        float y1 = VXPFIX_luma(outc);
        outc = y1 > 1.0e-5 ? outc * (y0 / y1) : vec3(y0);
        outc = outc / max(1.0, max(max(outc.r, outc.g), outc.b));
    }
    return vec4(outc, c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
