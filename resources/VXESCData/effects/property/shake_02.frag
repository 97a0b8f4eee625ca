// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Rhythmic shake: the picture sways back and forth on two sine waves,
// u_freq_x and u_freq_y (0..100, tenths of a cycle a second) across and up
// and down, by u_offset (0..100, twice that in pixels at a shorter side of
// 1080; 0 gives the input). Past the edges the picture is mirrored. iTime
// is in seconds.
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
    float amp = clamp(float(VXPFIX_u_offset), 0.0, 100.0) * 2.0;
    if (amp <= 0.0)
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    float t = mod(VXPFIX_iTime, 10000.0);
    vec2 f = clamp(vec2(float(VXPFIX_u_freq_x), float(VXPFIX_u_freq_y)), 0.0, 100.0) * 0.1;
    vec2 shift = vec2(sin(6.2831853 * f.x * t), sin(6.2831853 * f.y * t + 1.3)) * step(vec2(1.0e-4), f);
    return VXPFIX_input_td(VXPFIX_mirror(tc + shift * amp * unit));
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
