// Pull away: the old picture shrinks to a card that is drawn off the frame
// with a thin drop shadow, uncovering the new one. Direction 0 rightwards,
// 1 leftwards, 2 down, 3 up.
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
    vec2 m = VXPFIX_motion(dir);
    float k = 1.0 - 0.5 * p;
    vec2 centre = vec2(0.5) + m * p * (0.5 + 0.5 * k);
    vec2 uv = (tc - centre) / k + 0.5;
    // Distance outside the card in pixels (negative inside).
    vec2 q = (abs(tc - centre) - vec2(0.5 * k)) / px;
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
    float card = clamp(0.5 - dist, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(ends ? tc : clamp(uv, 0.0, 1.0), tc, from, to);
    vec4 b = to;
    vec2 qs = (abs(tc - centre - vec2(0.004, 0.008)) - vec2(0.5 * k)) / px;
    float ds = length(max(qs, 0.0)) * min(px.x, px.y);
    float shadow = 0.3 * (1.0 - smoothstep(0.0, 0.012, ds)) * min(1.0, p * 10.0);
    b.rgb *= 1.0 - shadow;
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(b, from, card));
}
