// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Slice wave: the picture cut into strips u_rect_size pixels thick (1..500
// at a shorter side of 1080, 0 counts as 40), each shifted sideways (with
// u_vertical: up and down) by a sine wave that runs along the strips:
// u_amplitude (0..100 pixels; 0 gives the input), u_frequence
// (0..100) waves over the frame, travelling at u_speed (-100..100) over
// iTime (seconds), the other way with u_invert. u_pos_x (0..1000) shifts the
// phase; the strips are cut from u_pos_y (0..1000 thousandths along the
// frame). Past the edges the picture is mirrored.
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
    float amp = clamp(float(VXPFIX_u_amplitude), 0.0, 100.0);
    if (amp <= 0.0)
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    bool vertical = VXPFIX_u_vertical;
    float size = float(VXPFIX_u_rect_size);
    size = size > 0.0 ? clamp(size, 1.0, 500.0) : 40.0;
    float start = clamp(float(VXPFIX_u_pos_y), 0.0, 1000.0) * 0.001;
    float along = vertical ? (tc.x - start) / unit.x : (tc.y - start) / unit.y;
    float strip = floor(along / size);
    float centre = (strip + 0.5) * size * (vertical ? unit.x : unit.y) + start;
    float t = mod(VXPFIX_iTime, 1000.0) * clamp(float(VXPFIX_u_speed), -100.0, 100.0) * (VXPFIX_u_invert ? -1.0 : 1.0);
    float f = clamp(VXPFIX_u_frequence, 0.0, 100.0);
    float phase = 6.2831853 * (f * centre - t * 0.5) + clamp(float(VXPFIX_u_pos_x), 0.0, 1000.0) * 0.00628;
    float shift = sin(phase) * amp;
    vec2 uv = tc + (vertical ? vec2(0.0, shift * unit.y) : vec2(shift * unit.x, 0.0));
    vec4 c = VXPFIX_input_td(VXPFIX_mirror(uv));
    // A faint shadow line between strips shows the cuts.
    float edge = abs(fract(along / size) - 0.5) * 2.0;
    c.rgb *= 1.0 - 0.12 * smoothstep(0.9, 1.0, edge);
    return c;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
