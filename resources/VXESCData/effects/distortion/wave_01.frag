// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Wave: the picture sways in a sine wave. Rows shift sideways (or, with
// u_vertical, columns shift up and down) by u_amplitude (0..100, twice that
// in pixels at a shorter side of 1080; 0 gives the input), u_frequence
// (0..100) waves over the frame's height (width), travelling at u_speed
// (-100..100) over iTime (seconds), u_offset (degrees) shifting their
// phase. With u_fixed_end the wave is pinned at the point (u_pos_x,
// u_pos_y) (0..1000, thousandths of the frame's width and height; its
// height for rows, its width for columns) and grows away from it; with u_wobble its
// size breathes. u_size (0..100) limits the wave to a band of that percent
// of the frame around the middle (0: the whole frame). Past the edges the
// picture is mirrored.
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
    float amp = clamp(float(VXPFIX_u_amplitude), 0.0, 100.0) * 2.0;
    if (amp <= 0.0)
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    bool vertical = VXPFIX_u_vertical;
    float along = vertical ? tc.x : tc.y;  // where along the wave
    float across = vertical ? tc.y : tc.x; // where the pin and band lie
    float t = mod(VXPFIX_iTime, 1000.0);
    float f = clamp(VXPFIX_u_frequence, 0.0, 100.0);
    float phase = 6.2831853 * (f * along - clamp(float(VXPFIX_u_speed), -100.0, 100.0) * 0.05 * t)
        + radians(float(VXPFIX_u_offset));
    float a = amp;
    if (VXPFIX_u_fixed_end) {
        float pin = clamp(float(vertical ? VXPFIX_u_pos_x : VXPFIX_u_pos_y), 0.0, 1000.0) * 0.001;
        a *= clamp(abs(along - pin) * 2.0, 0.0, 1.0);
    }
    if (VXPFIX_u_wobble)
        a *= 0.55 + 0.45 * sin(t * 2.1);
    float band = clamp(float(VXPFIX_u_size), 0.0, 100.0) * 0.01;
    if (band > 0.0)
        a *= 1.0 - smoothstep(band * 0.5, band * 0.5 + 0.05, abs(across - 0.5));
    float shift = sin(phase) * a;
    vec2 uv = tc + (vertical ? vec2(0.0, shift * unit.y) : vec2(shift * unit.x, 0.0));
    return VXPFIX_input_td(VXPFIX_mirror(uv));
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
