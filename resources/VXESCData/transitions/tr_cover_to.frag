// Cover: the new picture slides in over the still old one, casting a narrow
// soft shadow on it. Direction 0 rightwards, 1 leftwards, 2 down, 3 up.
#include "lib/pair.glsl"
// Distance from the edge the new picture comes in at, along its motion
// (0 at that edge, 1 at the opposite one): 0 rightwards, 1 leftwards, 2 down,
// 3 up (tc.y runs up the frame).
float VXPFIX_along(vec2 uv, int dir)
{
    if (dir == 1)
        return 1.0 - uv.x;
    if (dir == 2)
        return 1.0 - uv.y;
    if (dir == 3)
        return uv.y;
    return uv.x;
}

vec2 VXPFIX_motion(int dir)
{
    if (dir == 1)
        return vec2(-1.0, 0.0);
    if (dir == 2)
        return vec2(0.0, -1.0);
    if (dir == 3)
        return vec2(0.0, 1.0);
    return vec2(1.0, 0.0);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 3)
        dir = 0;
    float step1 = (dir < 2) ? px.x : px.y;
    vec2 m = VXPFIX_motion(dir);
    float s = VXPFIX_along(tc, dir);
    float c = clamp((p - s) / step1 + 0.5, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(tc, ends ? tc : clamp(tc - m * p + m, 0.0, 1.0), from, to);
    vec4 a = from;
    // Shadow of the moving edge, fading in and out with the motion.
    float d = clamp((s - p) / 0.02, 0.0, 1.0);
    float fade = min(1.0, min(p, 1.0 - p) * 20.0);
    a.rgb *= 1.0 - 0.35 * fade * (1.0 - d) * (1.0 - d);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(a, to, c));
}
