// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Wiggle: the picture springs into place with a damped wobble during its
// first u_enter_effect_duration seconds (0.1..10); with u_repeat the wobble
// starts again every such period until the clip ends (u_duration). Outside
// the wobble the picture is the input. u_wiggle_type: 0 rotation, 1 scale,
// 2 sideways movement, 3 jelly (a shear); others 0. u_size (0..100) sets how
// large the wobble starts, u_intensity (0..100) how fast it oscillates.
// Uncovered corners are transparent. iTime is in seconds.
vec4 VXPFIX_top_down(vec2 tc)
{
    float window = clamp(VXPFIX_u_enter_effect_duration, 0.1, 10.0);
    float t = VXPFIX_iTime;
    if (VXPFIX_u_repeat && t < max(VXPFIX_u_duration, 0.0))
        t = mod(t, window);
    if (!(t >= 0.0 && t < window))
        return VXPFIX_input_td(tc);
    float x = t / window;
    float amount = clamp(float(VXPFIX_u_size), 0.0, 100.0) * 0.01;
    float freq = 1.0 + clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.05;
    // A damped spring that is exactly at rest at the end of the window.
    float w = sin(6.2831853 * freq * x) * exp(-4.0 * x) * (1.0 - x);
    float s = w * amount;
    vec2 res = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 aspect = vec2(res.x / res.y, 1.0);
    vec2 p = (tc - 0.5) * aspect;
    int type = VXPFIX_u_wiggle_type;
    if (type == 1)
        p /= 1.0 + 0.3 * s;
    else if (type == 2)
        p.x -= 0.15 * s;
    else if (type == 3)
        p.x -= 0.25 * s * p.y;
    else {
        float a = 0.35 * s;
        p = mat2(cos(a), sin(a), -sin(a), cos(a)) * p;
    }
    vec2 uv = p / aspect + 0.5;
    vec2 px = max(fwidth(uv), vec2(1.0e-5));
    vec2 e = min(uv, 1.0 - uv) / px;
    float k = clamp(min(e.x, e.y) + 0.5, 0.0, 1.0);
    return VXPFIX_input_td(clamp(uv, 0.0, 1.0)) * k;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
