// Doorway: the old picture parts into doors that swing away from the viewer
// in perspective, while the new picture behind them comes closer. Direction
// 0 two doors opening to the left and right, 1 opening up and down, 2 and 3
// the same doors closing with the new picture on them (the old one sinking
// away behind), 4 a single door hinged on the left.
#include "lib/pair.glsl"

vec2 VXPFIX_place(bool swap, vec2 uv)
{
    return clamp(swap ? uv.yx : uv, 0.0, 1.0);
}

// A door of width w hinged at x = 0, turned away by theta and seen through a
// lens of focal length 2: the door's own point at screen point q (x from the
// hinge, y from the middle), x < 0 where the door is not.
vec2 VXPFIX_door(vec2 q, float theta, float w)
{
    const float f = 2.0;
    float c = cos(theta);
    float s = sin(theta);
    float den = c * f - q.x * s;
    if (den <= 1.0e-4)
        return vec2(-1.0, 0.0);
    float u = q.x * f / den;
    return vec2(u, q.y * (f + u * s) / f);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 4)
        dir = 0;
    bool swap = dir == 1 || dir == 3;
    bool closing = dir == 2 || dir == 3;
    vec2 t = swap ? tc.yx : tc;
    vec2 step2 = swap ? px.yx : px;
    float k = closing ? 1.0 - p : p;
    // The picture behind comes from 1.25 times its size to its own.
    float zoom = mix(1.25, 1.0, k);
    vec2 behind = VXPFIX_place(swap, 0.5 + (t - 0.5) / zoom);
    float theta = k * 1.5707963;
    float w = dir == 4 ? 1.0 : 0.5;
    bool right = dir != 4 && t.x > 0.5;
    vec2 q = vec2(right ? 1.0 - t.x : t.x, t.y - 0.5);
    vec2 d = VXPFIX_door(q, theta, w);
    float cover = clamp((w - d.x) / step2.x + 0.5, 0.0, 1.0) * clamp((0.5 - abs(d.y)) / step2.y + 0.5, 0.0, 1.0);
    vec2 on_door = VXPFIX_place(swap, vec2(right ? 1.0 - d.x : d.x, d.y + 0.5));
    // Opening, the new picture is behind the doors; closing, it is on them.
    vec4 from, to;
    VXPFIX_pair(ends ? tc : (closing ? behind : on_door), ends ? tc : (closing ? on_door : behind), from, to);
    vec4 back = closing ? from : to;
    vec4 door = closing ? to : from;
    // Doors darken as they turn from the light.
    door.rgb *= 1.0 - 0.45 * sin(theta);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : (d.x < 0.0 ? back : mix(back, door, cover)));
}
