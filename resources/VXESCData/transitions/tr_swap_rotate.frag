// Swap: the two pictures trade places on a carousel, the old one swinging
// back to one side as the new one swings forward from the other, smaller
// with distance. Direction 0 swings sideways, 1 up and down.
#include "lib/pair.glsl"

// The card centred at x0 (frame units) and pushed back by depth, at screen
// point q: its picture coordinates and its coverage.
vec3 VXPFIX_card(vec2 q, vec2 half_size, float x0, float depth, float pixel)
{
    const float f = 2.0;
    float scale = f / (f + depth);
    vec2 local = (q - vec2(x0 * scale, 0.0)) / scale;
    vec2 e = (half_size - abs(local)) * scale / pixel;
    float cover = clamp(e.x + 0.5, 0.0, 1.0) * clamp(e.y + 0.5, 0.0, 1.0);
    return vec3(local / (2.0 * half_size) + 0.5, cover);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 1)
        dir = 0;
    bool swap = dir == 1;
    vec2 t = swap ? tc.yx : tc;
    vec2 step2 = swap ? px.yx : px;
    float aspect = step2.y / step2.x;
    vec2 half_size = vec2(0.5 * aspect, 0.5);
    vec2 q = (t - 0.5) * vec2(aspect, 1.0);
    float angle = p * 3.1415927;
    const float depth = 0.6;
    float da = (1.0 - cos(angle)) * depth;
    float db = (1.0 + cos(angle)) * depth;
    vec3 ca = VXPFIX_card(q, half_size, sin(angle) * 0.6 * aspect, da, step2.y);
    vec3 cb = VXPFIX_card(q, half_size, -sin(angle) * 0.6 * aspect, db, step2.y);
    vec2 ua = clamp(swap ? ca.yx : ca.xy, 0.0, 1.0);
    vec2 ub = clamp(swap ? cb.yx : cb.xy, 0.0, 1.0);
    // Each card darkens a little with distance.
    vec4 from, to;
    VXPFIX_pair(ends ? tc : ua, ends ? tc : ub, from, to);
    vec4 a = from * ca.z;
    vec4 b = to * cb.z;
    a.rgb *= 1.0 - 0.35 * da / (2.0 * depth);
    b.rgb *= 1.0 - 0.35 * db / (2.0 * depth);
    // The nearer card in front.
    return !(p > 0.0) ? from : (p >= 1.0 ? to : (da <= db ? a + b * (1.0 - a.a) : b + a * (1.0 - b.a)));
}
