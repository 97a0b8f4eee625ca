// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Pop-art screen prints: the picture cut into four tones by brightness
// (u_threshold 0..100 moves the cuts) and printed in four colours. The frame
// shows four prints in a 2 x 2 grid, print p taking u_color(4p+1) ..
// u_color(4p+4), from the lightest tone to the darkest. With u_single one
// print fills the frame, its four colours starting at u_color(u_index + 1)
// and wrapping (u_index 0..15, others 0). With u_transparency_applied the
// input's transparent parts stay transparent; without it the prints are
// opaque.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec3 colours[16] = vec3[16](VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, VXPFIX_u_color3.rgb, VXPFIX_u_color4.rgb,
        VXPFIX_u_color5.rgb, VXPFIX_u_color6.rgb, VXPFIX_u_color7.rgb, VXPFIX_u_color8.rgb, VXPFIX_u_color9.rgb,
        VXPFIX_u_color10.rgb, VXPFIX_u_color11.rgb, VXPFIX_u_color12.rgb, VXPFIX_u_color13.rgb, VXPFIX_u_color14.rgb,
        VXPFIX_u_color15.rgb, VXPFIX_u_color16.rgb);
    vec2 uv = tc;
    int first;
    if (VXPFIX_u_single) {
        int index = VXPFIX_u_index;
        first = index >= 0 && index <= 15 ? index : 0;
    } else {
        vec2 cell = floor(tc * 2.0);
        uv = fract(tc * 2.0);
        first = int(cell.y * 2.0 + cell.x) * 4;
    }
    vec4 c = VXPFIX_input_td(uv);
    // Light smoothing of the tone keeps the cut edges clean.
    vec2 px = max(vec2(abs(dFdx(uv.x)), abs(dFdy(uv.y))), vec2(1.0e-5));
    vec3 avg = (c.rgb * 4.0 + VXPFIX_input_td(uv + vec2(px.x, 0.0)).rgb + VXPFIX_input_td(uv - vec2(px.x, 0.0)).rgb
        + VXPFIX_input_td(uv + vec2(0.0, px.y)).rgb + VXPFIX_input_td(uv - vec2(0.0, px.y)).rgb) / 8.0;
    float y = VXPFIX_linear_to_srgb(vec3(VXPFIX_luma(avg))).r;
    float shift = (clamp(float(VXPFIX_u_threshold), 0.0, 100.0) - 50.0) * 0.006;
    float v = clamp(y - shift, 0.0, 1.0) * 4.0;
    float tone = min(floor(v), 3.0);
    float blend = smoothstep(0.88, 1.0, fract(v)) * step(tone, 2.5);
    // Tone 3 is the lightest and takes the print's first colour; near the
    // top of a tone the colour eases into the next lighter one.
    int a = int(3.0 - tone);
    int b = max(a - 1, 0);
    vec3 ca = clamp(colours[(first + a) % 16], 0.0, 1.0);
    vec3 cb = clamp(colours[(first + b) % 16], 0.0, 1.0);
    vec3 t = mix(ca, cb, blend);
    vec4 result = vec4(VXPFIX_srgb_to_linear(t), 1.0);
    if (VXPFIX_u_transparency_applied)
        result *= clamp(c.a, 0.0, 1.0);
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
