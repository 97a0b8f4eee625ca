// Blend modes on sRGB-encoded colours in 0..1: base is the picture below,
// blend the one laid over it. Mode numbers run in the order the panels list
// them, from 0 "Normal" to 27 "Color"; 28 is Negation; any other number is
// Normal. The separable modes use their published per-channel formulas; the
// last four keep the base's or blend's luminosity, hue and saturation as the
// non-separable formulas define them (Rec. 601 luminosity weights).

float VXPFIX_blend_lum(vec3 c)
{
    return dot(c, vec3(0.3, 0.59, 0.11));
}

vec3 VXPFIX_blend_clip(vec3 c)
{
    float l = VXPFIX_blend_lum(c);
    float n = min(min(c.r, c.g), c.b);
    float x = max(max(c.r, c.g), c.b);
    if (n < 0.0)
        c = l + (c - l) * l / max(l - n, 1.0e-6);
    if (x > 1.0)
        c = l + (c - l) * (1.0 - l) / max(x - l, 1.0e-6);
    return c;
}

vec3 VXPFIX_blend_set_lum(vec3 c, float l)
{
    return VXPFIX_blend_clip(c + (l - VXPFIX_blend_lum(c)));
}

float VXPFIX_blend_sat(vec3 c)
{
    return max(max(c.r, c.g), c.b) - min(min(c.r, c.g), c.b);
}

// Rescales c so that its largest minus smallest channel is s, keeping the
// middle channel's relative place.
vec3 VXPFIX_blend_set_sat(vec3 c, float s)
{
    float lo = min(min(c.r, c.g), c.b);
    float hi = max(max(c.r, c.g), c.b);
    if (hi - lo <= 1.0e-6)
        return vec3(0.0);
    return (c - lo) * s / (hi - lo);
}

float VXPFIX_blend_burn(float b, float s)
{
    if (b >= 1.0)
        return 1.0;
    if (s <= 0.0)
        return 0.0;
    return 1.0 - min(1.0, (1.0 - b) / s);
}

float VXPFIX_blend_dodge(float b, float s)
{
    if (b <= 0.0)
        return 0.0;
    if (s >= 1.0)
        return 1.0;
    return min(1.0, b / (1.0 - s));
}

float VXPFIX_blend_soft(float b, float s)
{
    if (s <= 0.5)
        return b - (1.0 - 2.0 * s) * b * (1.0 - b);
    float d = b <= 0.25 ? ((16.0 * b - 12.0) * b + 4.0) * b : sqrt(b);
    return b + (2.0 * s - 1.0) * (d - b);
}

float VXPFIX_blend_hard(float b, float s)
{
    if (s <= 0.5)
        return b * 2.0 * s;
    float t = 2.0 * s - 1.0;
    return b + t - b * t;
}

float VXPFIX_blend_channel(int mode, float b, float s)
{
    if (mode == 1) return (b + s) * 0.5;
    if (mode == 2) return min(b, s);
    if (mode == 3) return b * s;
    if (mode == 4) return VXPFIX_blend_burn(b, s);
    if (mode == 5) return max(b + s - 1.0, 0.0);
    if (mode == 7) return max(b, s);
    if (mode == 8) return b + s - b * s;
    if (mode == 9) return VXPFIX_blend_dodge(b, s);
    if (mode == 10) return min(b + s, 1.0);
    if (mode == 12) return VXPFIX_blend_hard(s, b);
    if (mode == 13) return VXPFIX_blend_soft(b, s);
    if (mode == 14) return VXPFIX_blend_hard(b, s);
    if (mode == 15) return s <= 0.5 ? VXPFIX_blend_burn(b, 2.0 * s) : VXPFIX_blend_dodge(b, 2.0 * s - 1.0);
    if (mode == 16) return clamp(b + 2.0 * s - 1.0, 0.0, 1.0);
    if (mode == 17) return s <= 0.5 ? min(b, 2.0 * s) : max(b, 2.0 * s - 1.0);
    if (mode == 18) return b + s >= 1.0 ? 1.0 : 0.0;
    if (mode == 19) return abs(b - s);
    if (mode == 20) return b + s - 2.0 * b * s;
    if (mode == 21) return max(b - s, 0.0);
    if (mode == 22) return s <= 0.0 ? (b <= 0.0 ? 0.0 : 1.0) : min(1.0, b / s);
    if (mode == 23) return s >= 1.0 ? 1.0 : min(1.0, b * b / (1.0 - s));
    if (mode == 28) return 1.0 - abs(1.0 - b - s);
    return s;
}

vec3 VXPFIX_blend(int mode, vec3 base, vec3 blend)
{
    vec3 b = clamp(base, 0.0, 1.0);
    vec3 s = clamp(blend, 0.0, 1.0);
    if (mode == 6)
        return VXPFIX_blend_lum(s) < VXPFIX_blend_lum(b) ? s : b;
    if (mode == 11)
        return VXPFIX_blend_lum(s) > VXPFIX_blend_lum(b) ? s : b;
    if (mode == 24)
        return VXPFIX_blend_set_lum(b, VXPFIX_blend_lum(s));
    if (mode == 25)
        return VXPFIX_blend_set_lum(VXPFIX_blend_set_sat(s, VXPFIX_blend_sat(b)), VXPFIX_blend_lum(b));
    if (mode == 26)
        return VXPFIX_blend_set_lum(VXPFIX_blend_set_sat(b, VXPFIX_blend_sat(s)), VXPFIX_blend_lum(b));
    if (mode == 27)
        return VXPFIX_blend_set_lum(s, VXPFIX_blend_lum(b));
    return vec3(VXPFIX_blend_channel(mode, b.r, s.r), VXPFIX_blend_channel(mode, b.g, s.g),
        VXPFIX_blend_channel(mode, b.b, s.b));
}
