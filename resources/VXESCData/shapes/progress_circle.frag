// Progress circle: an arc (u_color1) runs clockwise from 12 o'clock round a
// faint track in the square box at (u_pos_x, u_pos_y) of u_gauge_size frame
// heights, over the effect time when u_animated, else over the clip
// (u_duration). The value is written in its middle (u_color2) with the
// glyphs of the sheet Tex1: u_show_value_type 0 no text, 1 the value of
// u_gauge_max_value, 2 "value/max", 3 (and any other) the percentage.
//
// Glyph sheet: 16 cells of 96 x 128 texels in one row, white glyphs of
// DejaVu Sans at 96 pixels to the em on transparent texels, each centred
// in its cell on its advance, baseline at row 99: cells 0-9 the digits,
// 10 '%', 11 '/'. It is sampled nearest, so this filters it itself.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

const float VXPFIX_PC_CELL = 96.0;
const float VXPFIX_PC_TOP = 14.0; // the text line's rows on the sheet
const float VXPFIX_PC_LINE = 100.0;

float VXPFIX_pc_advance(int code)
{
    return code < 10 ? 61.1 : (code == 10 ? 91.2 : 32.3);
}

// Bilinear alpha of the sheet at texel position t (texels, y down).
float VXPFIX_pc_texel(vec2 t)
{
    ivec2 size = textureSize(VXPFIX_Tex1, 0);
    vec2 f = t - 0.5;
    ivec2 i = ivec2(floor(f));
    vec2 w = fract(f);
    ivec2 hi = max(size - 1, ivec2(0));
    float a = texelFetch(VXPFIX_Tex1, clamp(i, ivec2(0), hi), 0).a;
    float b = texelFetch(VXPFIX_Tex1, clamp(i + ivec2(1, 0), ivec2(0), hi), 0).a;
    float c = texelFetch(VXPFIX_Tex1, clamp(i + ivec2(0, 1), ivec2(0), hi), 0).a;
    float d = texelFetch(VXPFIX_Tex1, clamp(i + ivec2(1, 1), ivec2(0), hi), 0).a;
    return mix(mix(a, b, w.x), mix(c, d, w.x), w.y);
}

// Coverage of glyph code at q (sheet texels from the glyph's advance box's
// top left), averaged over a footprint of step texels per output pixel.
float VXPFIX_pc_glyph(int code, vec2 q, float step)
{
    float advance = VXPFIX_pc_advance(code);
    if (q.x < -step || q.x > advance + step || q.y < -step || q.y > VXPFIX_PC_LINE + step)
        return 0.0;
    vec2 origin = vec2(float(code) * VXPFIX_PC_CELL + (VXPFIX_PC_CELL - advance) * 0.5, VXPFIX_PC_TOP);
    int taps = int(clamp(ceil(step), 1.0, 4.0));
    float sum = 0.0;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            if (i >= taps || j >= taps)
                continue;
            vec2 o = (vec2(float(i), float(j)) + 0.5) / float(taps) - 0.5;
            vec2 t = clamp(q + o * step, vec2(0.0), vec2(advance, VXPFIX_PC_LINE));
            sum += VXPFIX_pc_texel(origin + t);
        }
    }
    return sum / float(taps * taps);
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float radius = clamp(VXPFIX_u_gauge_size, 0.0, 10.0) * frame.y * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + radius;
    vec2 p = tc * frame - centre;
    float k;
    if (VXPFIX_u_animated)
        k = VXPFIX_u_effect_duration > 0.0 ? VXPFIX_iTime / VXPFIX_u_effect_duration : 1.0;
    else
        k = VXPFIX_u_duration > 0.0 ? VXPFIX_iTime / VXPFIX_u_duration : 1.0;
    k = clamp(k, 0.0, 1.0);
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    // Track and arc.
    float width = radius * 0.12;
    float mid = radius - width * 0.5;
    float ring = abs(length(p) - mid) - width * 0.5;
    vec4 result = VXPFIX_gen_over(base, c1, 0.22 * VXPFIX_gen_cover(ring));
    float along = VXPFIX_gen_turn(p);
    float arc = 0.0;
    if (k > 0.0) {
        float inSpan = clamp(min(along, k - along) * 6.2831853 * mid + 0.5, 0.0, 1.0);
        if (k >= 0.9999)
            inSpan = 1.0;
        float e = k * 6.2831853;
        float caps = min(length(p - vec2(0.0, -mid)), length(p - mid * vec2(sin(e), -cos(e)))) - width * 0.5;
        arc = max(VXPFIX_gen_cover(ring) * inSpan, VXPFIX_gen_cover(caps));
    }
    result = VXPFIX_gen_over(result, c1, arc);
    // The value.
    int type = VXPFIX_u_show_value_type >= 0 && VXPFIX_u_show_value_type <= 3 ? VXPFIX_u_show_value_type : 3;
    if (type == 0)
        return result;
    int maximum = clamp(VXPFIX_u_gauge_max_value, 1, 9999);
    int value = type == 3 ? int(floor(k * 100.0 + 0.5)) : int(floor(k * float(maximum) + 0.5));
    int codes[10];
    int n = 0;
    int digits[4] = int[4](value / 1000 % 10, value / 100 % 10, value / 10 % 10, value % 10);
    bool started = false;
    for (int i = 0; i < 4; ++i) {
        if (digits[i] != 0 || started || i == 3) {
            codes[n++] = digits[i];
            started = true;
        }
    }
    if (type == 3) {
        codes[n++] = 10;
    } else if (type == 2) {
        codes[n++] = 11;
        int m[4] = int[4](maximum / 1000 % 10, maximum / 100 % 10, maximum / 10 % 10, maximum % 10);
        started = false;
        for (int i = 0; i < 4; ++i) {
            if (m[i] != 0 || started || i == 3) {
                codes[n++] = m[i];
                started = true;
            }
        }
    }
    float total = 0.0;
    for (int i = 0; i < 10; ++i)
        if (i < n)
            total += VXPFIX_pc_advance(codes[i]);
    // The line fits the ring's inside: 0.5 radius tall, narrower for long text.
    float lineHeight = min(radius * 0.5, radius * 1.35 / max(total / VXPFIX_PC_LINE, 1.0e-3));
    float scale = VXPFIX_PC_LINE / max(lineHeight, 1.0e-3); // texels per pixel
    vec2 q = p * scale + vec2(total * 0.5, VXPFIX_PC_LINE * 0.5);
    float cover = 0.0;
    float x = 0.0;
    for (int i = 0; i < 10; ++i) {
        if (i >= n)
            break;
        float advance = VXPFIX_pc_advance(codes[i]);
        if (q.x >= x - scale && q.x <= x + advance + scale)
            cover = max(cover, VXPFIX_pc_glyph(codes[i], q - vec2(x, 0.0), scale));
        x += advance;
    }
    return VXPFIX_gen_over(result, c2, cover);
}
