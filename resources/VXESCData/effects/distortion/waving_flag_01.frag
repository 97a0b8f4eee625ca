// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Waving flag: the picture as a flag on a pole. The flag is u_rect_size
// (1..100) percent of the frame, its top left corner at (u_pos_x, u_pos_y)
// (0..1000 thousandths of the width and height) with the pole along its
// left side (with u_vertical along its top, the flag hanging down). Waves
// run out from the pole, growing with the
// distance, with u_windy_intensity (0..100) setting their strength; light
// and shade follow the folds. With u_animated the cloth moves over iTime
// (seconds), otherwise it holds still. Around the flag is transparent.
// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float size = clamp(float(VXPFIX_u_rect_size), 1.0, 100.0) * 0.01;
    vec2 lo = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), 0.0, 1000.0) * 0.001;
    bool vertical = VXPFIX_u_vertical;
    // Flag space: u runs away from the pole, v across.
    vec2 uv = (tc - lo) / size;
    if (vertical)
        uv = uv.yx;
    float wind = clamp(float(VXPFIX_u_windy_intensity), 0.0, 100.0) * 0.01;
    float t = VXPFIX_u_animated ? mod(VXPFIX_iTime, 1000.0) : 0.0;
    float phase = uv.x * 9.0 - t * (3.0 + 4.0 * wind) + uv.y * 1.5;
    float amp = (0.02 + 0.08 * wind) * uv.x;
    float sway = sin(phase) * amp;
    vec2 src = vec2(uv.x, uv.y - sway);
    src.x += (cos(phase) - 1.0) * amp * 0.25;
    float slope = cos(phase) * 9.0 * amp;
    vec2 flagUv = vertical ? src.yx : src;
    vec4 c = VXPFIX_input_td(clamp(flagUv, 0.0, 1.0));
    c.rgb *= clamp(1.0 + slope * 0.8, 0.55, 1.3);
    vec2 px = max(fwidth(src), vec2(1.0e-5));
    vec2 e = min(src, 1.0 - src) / px;
    float k = clamp(min(e.x, e.y) + 0.5, 0.0, 1.0);
    return c * k;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
