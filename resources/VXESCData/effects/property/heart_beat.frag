// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Heart beat: the picture pulses in size about its centre. u_frequency
// (1..200) times 1.5 beats a minute (40: 60 a minute),
// u_amplitude (0..100) percent of growth at the peak (0 gives the picture
// at its base size), u_size (10..200) percent the base size. With
// u_heart_beat each beat is a double "lub-dub" pulse, otherwise a smooth
// swell. Around a picture smaller than the frame is transparent. iTime is
// in seconds.
vec4 VXPFIX_top_down(vec2 tc)
{
    float bpm = clamp(float(VXPFIX_u_frequency), 1.0, 200.0) * 1.5;
    float phase = fract(mod(VXPFIX_iTime, 10000.0) * bpm / 60.0);
    float pulse;
    if (VXPFIX_u_heart_beat) {
        pulse = exp(-pow((phase - 0.08) / 0.05, 2.0)) + 0.6 * exp(-pow((phase - 0.28) / 0.06, 2.0));
    } else {
        pulse = 0.5 - 0.5 * cos(phase * 6.2831853);
    }
    float base = clamp(float(VXPFIX_u_size), 10.0, 200.0) * 0.01;
    float scale = base * (1.0 + clamp(float(VXPFIX_u_amplitude), 0.0, 100.0) * 0.01 * pulse);
    vec2 uv = (tc - 0.5) / scale + 0.5;
    vec2 px = max(fwidth(uv), vec2(1.0e-5));
    vec2 e = min(uv, 1.0 - uv) / px;
    float k = clamp(min(e.x, e.y) + 0.5, 0.0, 1.0);
    return VXPFIX_input_td(clamp(uv, 0.0, 1.0)) * k;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
