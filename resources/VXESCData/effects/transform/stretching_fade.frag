// Stretching fade: in the first u_enter_effect_duration seconds the picture
// opens out of a line through the frame's centre (u_dir_type 0 stretching
// sideways, 1 up and down, 2 both ways out of the centre point), and in the
// last u_out_effect_duration seconds of u_duration it folds back into it;
// with u_fade it also fades. Between the windows the picture is unchanged;
// outside the stretched picture the frame is transparent. Coverage
// multiplies all four channels.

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
    // Ease out: fast at first, settling into place.
    float e = 1.0 - pow(1.0 - p, 3.0);
    int type = clamp(VXPFIX_u_dir_type, 0, 2);
    vec2 scale = type == 0 ? vec2(e, 1.0) : (type == 1 ? vec2(1.0, e) : vec2(e));
    // A line of a little overshoot in the other direction makes it stretch.
    vec2 stretch = type == 0 ? vec2(1.0, 1.0 + 0.3 * (1.0 - e)) : (type == 1 ? vec2(1.0 + 0.3 * (1.0 - e), 1.0) : vec2(1.0));
    vec2 q = (tc - 0.5) / max(scale * stretch, vec2(1.0e-4)) + 0.5;
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 edge = (0.5 - abs(tc - 0.5)) - (0.5 - 0.5 * min(scale * stretch, vec2(1.0)));
    float inside = clamp(min(edge.x * size.x, edge.y * size.y) + 0.5, 0.0, 1.0);
    float alpha = VXPFIX_u_fade ? p : 1.0;
    return INPUT(clamp(q, 0.0, 1.0)) * inside * alpha;
}
