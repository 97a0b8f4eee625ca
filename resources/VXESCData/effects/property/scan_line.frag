// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Scan lines: dark horizontal lines like an old monitor, u_line_gap (1..100,
// tenths of a pixel at a shorter side of 1080, plus 2) apart, with a bright
// band rolling slowly down the screen over iTime (seconds). u_intensity
// (0..10) sets how dark the lines and how bright the band (0 gives the
// input).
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
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 10.0) * 0.1;
    if (k <= 0.0)
        return c;
    vec2 unit = VXPFIX_unit(tc);
    float gap = 2.0 + clamp(float(VXPFIX_u_line_gap), 1.0, 100.0) * 0.1;
    float y = tc.y / unit.y / gap;
    // A smooth profile per line, wide enough not to alias at small sizes.
    float line = 0.5 + 0.5 * cos(y * 6.2831853);
    float pxPerLine = gap * abs(dFdy(tc.y)) > 0.0 ? gap * unit.y / abs(dFdy(tc.y)) : gap;
    line = mix(0.5, line, clamp((pxPerLine - 1.5) / 2.0, 0.0, 1.0));
    float dark = 1.0 - k * 0.7 * line;
    float band = fract(tc.y - mod(VXPFIX_iTime, 1000.0) * 0.12);
    float glow = 1.0 + k * 0.35 * smoothstep(0.0, 0.08, band) * (1.0 - smoothstep(0.08, 0.2, band));
    return vec4(c.rgb * dark * glow, c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
