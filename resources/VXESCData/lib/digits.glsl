// Seven-segment digits and the few signs that clocks, timers and dates need,
// as signed distances in glyph heights (negative inside), so the caller
// anti-aliases them at any size. A glyph's box runs from y = 0 (top) to 1
// (bottom) and from x = 0 over its advance.
//
// Codes: 0-9 digits, 10 ':', 11 '-', 12 '/', 13 '.', 14 space.
// Segments are bits 0-6: a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle. Their centre lines:
//   a (0.08, 0.06)-(0.54, 0.06)   b (0.54, 0.06)-(0.54, 0.50)
//   c (0.54, 0.50)-(0.54, 0.94)   d (0.08, 0.94)-(0.54, 0.94)
//   e (0.08, 0.50)-(0.08, 0.94)   f (0.08, 0.06)-(0.08, 0.50)
//   g (0.08, 0.50)-(0.54, 0.50)

const int VXPFIX_DG_COLON = 10;
const int VXPFIX_DG_DASH = 11;
const int VXPFIX_DG_SLASH = 12;
const int VXPFIX_DG_DOT = 13;
const int VXPFIX_DG_SPACE = 14;
const int VXPFIX_DG_MAX = 16; // longest text

int VXPFIX_dg_mask(int code)
{
    const int masks[12] = int[12](0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0, 0x40);
    return code >= 0 && code < 12 ? masks[code] : 0;
}

float VXPFIX_dg_advance(int code)
{
    if (code >= 0 && code <= 9)
        return 0.66;
    if (code == VXPFIX_DG_COLON || code == VXPFIX_DG_DOT)
        return 0.3;
    if (code == VXPFIX_DG_SLASH)
        return 0.5;
    if (code == VXPFIX_DG_DASH)
        return 0.66;
    return 0.36;
}

// One segment from a to b of half thickness t: style 0 has pointed
// (hexagonal) ends, style 1 round ends.
float VXPFIX_dg_segment(vec2 p, vec2 a, vec2 b, float t, int style)
{
    vec2 axis = b - a;
    float len = length(axis);
    vec2 dir = axis / max(len, 1.0e-6);
    vec2 q = p - (a + b) * 0.5;
    float u = abs(dot(q, dir));
    float v = abs(dot(q, vec2(-dir.y, dir.x)));
    float halfLen = len * 0.5 - 0.035; // the gap between neighbouring segments
    if (style == 1)
        return length(vec2(max(u - (halfLen - t), 0.0), v)) - t;
    return max(v - t, u + v - halfLen);
}

// Distance to the lit strokes of glyph code at p; ghost gets the distance to
// its unlit segments (for displays that show them faintly).
float VXPFIX_dg_glyph(vec2 p, int code, float weight, int style, out float ghost)
{
    float t = 0.055 * clamp(weight, 0.3, 2.5);
    const float x0 = 0.08, x1 = 0.54, y0 = 0.06, y1 = 0.5, y2 = 0.94;
    float lit = 1.0e3;
    ghost = 1.0e3;
    if (code == VXPFIX_DG_COLON) {
        float r = t * 1.25;
        lit = min(length(p - vec2(0.15, 0.3)), length(p - vec2(0.15, 0.72))) - r;
        return lit;
    }
    if (code == VXPFIX_DG_DOT)
        return length(p - vec2(0.15, y2 - t * 0.25)) - t * 1.25;
    if (code == VXPFIX_DG_SLASH)
        return VXPFIX_dg_segment(p, vec2(0.42, y0), vec2(0.08, y2), t, 1);
    if (code < 0 || code > VXPFIX_DG_DASH)
        return lit;
    int mask = VXPFIX_dg_mask(code);
    vec2 ends[14] = vec2[14](vec2(x0, y0), vec2(x1, y0), vec2(x1, y0), vec2(x1, y1), vec2(x1, y1), vec2(x1, y2),
                             vec2(x0, y2), vec2(x1, y2), vec2(x0, y1), vec2(x0, y2), vec2(x0, y0), vec2(x0, y1),
                             vec2(x0, y1), vec2(x1, y1));
    for (int s = 0; s < 7; ++s) {
        float d = VXPFIX_dg_segment(p, ends[2 * s], ends[2 * s + 1], t, style);
        if (((mask >> s) & 1) != 0)
            lit = min(lit, d);
        else
            ghost = min(ghost, d);
    }
    return lit;
}

// Width of the text in glyph heights.
float VXPFIX_dg_width(int codes[VXPFIX_DG_MAX], int n)
{
    float w = 0.0;
    for (int i = 0; i < VXPFIX_DG_MAX; ++i)
        if (i < n)
            w += VXPFIX_dg_advance(codes[i]);
    return w;
}

// Distance (glyph heights) to the text laid out from x = 0, the top of the
// glyphs at y = 0; slant leans the tops right by that fraction of a height.
float VXPFIX_dg_text(vec2 p, int codes[VXPFIX_DG_MAX], int n, float weight, int style, float slant, out float ghost)
{
    p.x -= slant * (1.0 - p.y);
    float x = 0.0;
    float lit = 1.0e3;
    ghost = 1.0e3;
    for (int i = 0; i < VXPFIX_DG_MAX; ++i) {
        if (i >= n)
            break;
        float advance = VXPFIX_dg_advance(codes[i]);
        if (p.x >= x - 0.05 && p.x < x + advance + 0.05) {
            float g;
            lit = min(lit, VXPFIX_dg_glyph(p - vec2(x, 0.0), codes[i], weight, style, g));
            ghost = min(ghost, g);
        }
        x += advance;
    }
    return lit;
}

// The two digits of v (0..99) as codes; a negative v gives two dashes.
void VXPFIX_dg_two(int v, out int hi, out int lo)
{
    if (v < 0) {
        hi = VXPFIX_DG_DASH;
        lo = VXPFIX_DG_DASH;
        return;
    }
    v = v % 100;
    hi = v / 10;
    lo = v % 10;
}

// Paints the text (codes) centred on centre (pixels), glyphs height pixels
// tall, over base: a soft drop shadow, then the unlit segments at ghostAlpha
// (0 for none), then the lit strokes in colour (linear). colourShift > 0
// replaces the colour by a hue running along the text (flowing colour),
// shifted by that phase.
vec4 VXPFIX_dg_paint(vec4 base, vec2 px, vec2 centre, float height, int codes[VXPFIX_DG_MAX], int n, vec3 colour,
                     int style, float slant, float ghostAlpha, float flowPhase, bool flowing)
{
    height = max(height, 1.0);
    float width = VXPFIX_dg_width(codes, n);
    vec2 p = (px - centre) / height + vec2(width * 0.5, 0.5);
    float ghost;
    vec2 shadowOffset = vec2(0.035, 0.045);
    float ghostUnused;
    float shadow = VXPFIX_dg_text(p - shadowOffset, codes, n, 1.0, style, slant, ghostUnused);
    float shadowCover = 1.0 - smoothstep(-0.02, 0.07, shadow);
    vec4 result = mix(base, vec4(0.0, 0.0, 0.0, 1.0), 0.4 * shadowCover);
    float lit = VXPFIX_dg_text(p, codes, n, 1.0, style, slant, ghost);
    vec3 c = colour;
    if (flowing) {
        float h = fract(p.x / max(width, 0.1) * 0.85 + flowPhase);
        vec3 k = clamp(abs(fract(h + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
        c = pow(mix(vec3(1.0), k, 0.75), vec3(2.2));
    }
    if (ghostAlpha > 0.0)
        result = mix(result, vec4(c, 1.0), ghostAlpha * VXPFIX_gen_cover(ghost * height));
    return mix(result, vec4(c, 1.0), VXPFIX_gen_cover(lit * height));
}
