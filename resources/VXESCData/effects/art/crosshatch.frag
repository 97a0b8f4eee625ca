// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Crosshatch: the picture redrawn with pen hatching. Darker tones get more
// layers of parallel strokes (diagonal, the other diagonal, horizontal,
// vertical). u_channel picks the tone: 0 luma, 1 red, 2 green, 3 blue
// (others 0); u_density (1..100) sets how close the strokes lie,
// u_line_width (1..100) how thick they are; u_use_color inks with the
// picture's own colours on tinted paper instead of black on white;
// u_opacity (0..100) mixes the drawing over the input.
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

float VXPFIX_strokes(vec2 p, vec2 dir, float spacing, float width)
{
    float v = dot(p, dir) / spacing;
    float d = abs(fract(v) - 0.5) * spacing; // pixels from the stroke centre
    // Smoothed over at least one output pixel, so small frames average the
    // strokes instead of aliasing them.
    float aa = max(0.75, 0.5 * fwidth(d));
    return 1.0 - smoothstep(width * 0.5 - aa, width * 0.5 + aa, d);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 px = tc / unit; // pixels at a shorter side of 1080
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    int ch = VXPFIX_u_channel;
    float v = ch == 1 ? s.r : ch == 2 ? s.g : ch == 3 ? s.b : dot(s, vec3(0.2126, 0.7152, 0.0722));
    float dark = 1.0 - v;
    float density = clamp(float(VXPFIX_u_density), 1.0, 100.0) * 0.01;
    float spacing = mix(40.0, 7.0, density);
    float width = max(spacing * clamp(float(VXPFIX_u_line_width), 1.0, 100.0) * 0.006, 1.0);
    float ink = 0.0;
    ink = max(ink, VXPFIX_strokes(px, vec2(0.7071, 0.7071), spacing, width) * smoothstep(0.15, 0.25, dark));
    ink = max(ink, VXPFIX_strokes(px, vec2(0.7071, -0.7071), spacing, width) * smoothstep(0.35, 0.45, dark));
    ink = max(ink, VXPFIX_strokes(px + spacing * 0.5, vec2(0.0, 1.0), spacing, width) * smoothstep(0.55, 0.65, dark));
    ink = max(ink, VXPFIX_strokes(px + spacing * 0.5, vec2(1.0, 0.0), spacing, width) * smoothstep(0.75, 0.85, dark));
    vec3 paper = vec3(0.97, 0.96, 0.93);
    vec3 pen = vec3(0.08);
    if (VXPFIX_u_use_color) {
        paper = mix(paper, s, 0.35);
        pen = s * 0.45;
    }
    vec3 t = mix(paper, pen, ink);
    float k = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) * 0.01;
    return vec4(mix(c.rgb, VXPFIX_srgb_to_linear(t), k), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
