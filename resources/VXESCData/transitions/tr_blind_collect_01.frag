// Blinds: the frame is cut into slats that each open onto the new picture.
// Direction 0 vertical slats opening from their middles, 1 horizontal slats
// likewise, 2 vertical slats filling from their left edges, 3 horizontal
// slats from their top edges, 4 vertical slats opening one after another from
// the left, 5 horizontal slats one after another from the top.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(tc, tc, from, to);
    if (!(p > 0.0))
        return from;
    if (p >= 1.0)
        return to;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 5)
        dir = 0;
    bool vertical = dir == 0 || dir == 2 || dir == 4;
    float aspect = px.y / px.x;
    // Across the slats from the left or the top (tc.y runs up the frame).
    float x = vertical ? tc.x : 1.0 - tc.y;
    float step1 = vertical ? px.x : px.y;
    // About square slats: twelve across the longer side.
    float count = vertical ? max(floor(12.0 * min(aspect, 1.0 / aspect) * max(aspect, 1.0) + 0.5), 4.0)
                           : max(floor(12.0 * min(aspect, 1.0 / aspect) * max(1.0 / aspect, 1.0) + 0.5), 4.0);
    float slat = 1.0 / count;
    float index = floor(x * count);
    float f = fract(x * count);
    float k = p;
    if (dir >= 4) {
        float lag = 0.6;
        k = clamp((p * (1.0 + lag) - lag * index / max(count - 1.0, 1.0)), 0.0, 1.0);
    }
    float pixels = step1 / slat;
    float c;
    if (dir >= 2 && dir < 4)
        c = clamp((k - f) / pixels + 0.5, 0.0, 1.0);
    else
        c = clamp((k * 0.5 - abs(f - 0.5)) / pixels + 0.5, 0.0, 1.0);
    if (k >= 1.0)
        c = 1.0;
    return mix(from, to, c);
}
