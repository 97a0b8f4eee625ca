// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Wavelets: the picture seen through small, crossing ripples on water.
// u_amplitude (0..100) sets how far they bend it (up to 20 pixels at a
// shorter side of 1080; 0 gives the input), u_windy_intensity (0..100) how
// choppy and fast they are over iTime (seconds). With u_wrap a ripple that
// reaches past the frame edge takes the edge pixel (wrapping round would
// bring the opposite edge in as a speckled line); otherwise it is mirrored.
// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

// Mirrored repeat: coordinates past an edge fold back into the frame.
vec2 VXPFIX_mirror(vec2 uv)
{
    return 1.0 - abs(mod(uv, 2.0) - 1.0);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float amp = clamp(float(VXPFIX_u_amplitude), 0.0, 100.0) * 0.2;
    if (amp <= 0.0)
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 p = tc / unit;
    float wind = clamp(float(VXPFIX_u_windy_intensity), 0.0, 100.0) * 0.01;
    float t = mod(VXPFIX_iTime, 1000.0) * (0.8 + 2.5 * wind);
    vec2 offset = vec2(0.0);
    for (int i = 0; i < 5; ++i) {
        float fi = float(i);
        float a = fi * 1.7 + 0.4;
        vec2 dir = vec2(cos(a), sin(a));
        float k = (0.02 + 0.012 * fi) * (1.0 + wind);
        float phase = dot(p, dir) * k - t * (1.0 + 0.3 * fi);
        offset += dir * sin(phase) / (1.0 + fi * 0.6);
    }
    vec2 uv = tc + offset * amp * 0.45 * unit;
    uv = VXPFIX_u_wrap ? clamp(uv, 0.0, 1.0) : VXPFIX_mirror(uv);
    return VXPFIX_input_td(uv);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
