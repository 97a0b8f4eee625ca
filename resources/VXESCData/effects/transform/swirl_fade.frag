// Swirl fade: in the first u_enter_effect_duration seconds the picture
// unwinds out of a whirl while it fades in, and in the last
// u_out_effect_duration seconds of u_duration it winds up into one while it
// fades out. The whirl turns most at the centre and not at all beyond the
// frame's half diagonal. Between the windows the picture is unchanged.
// Coverage multiplies all four channels.

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    float t = VXPFIX_iTime;
    float enter = clamp(VXPFIX_u_enter_effect_duration, 0.0, 3600.0);
    float leave = clamp(VXPFIX_u_out_effect_duration, 0.0, 3600.0);
    float duration = clamp(VXPFIX_u_duration, 0.0, 360000.0);
    float pin = enter > 0.0 ? clamp(t / enter, 0.0, 1.0) : 1.0;
    float pout = leave > 0.0 ? clamp((duration - t) / leave, 0.0, 1.0) : 1.0;
    float p = min(pin, pout);
    if (p >= 1.0)
        return c;
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    // Work in pixels so the whirl stays round.
    vec2 d = (tc - 0.5) * size;
    float reach = 0.5 * length(size);
    float k = 1.0 - clamp(length(d) / reach, 0.0, 1.0);
    float w = 1.0 - p;
    float angle = w * w * 9.0 * k * k;
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    vec2 q = turn * d / size + 0.5;
    float alpha = p * p * (3.0 - 2.0 * p);
    return INPUT(clamp(q, 0.0, 1.0)) * alpha;
}
