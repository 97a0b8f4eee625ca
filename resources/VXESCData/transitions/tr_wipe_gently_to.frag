// Soft wipe: a wide, smooth edge crosses the frame. Directions 0-3 along the
// sides, 4-7 from a corner.
#include "lib/pair.glsl"
// Position along the motion (0 where the new picture enters, 1 where it
// leaves) and the motion's unit direction: 0 rightwards, 1 leftwards, 2 down,
// 3 up, 4 from the top left corner, 5 from the top right, 6 from the bottom
// left, 7 from the bottom right (tc.y runs up the frame).
float VXPFIX_along(vec2 uv, int dir)
{
    if (dir == 1) return 1.0 - uv.x;
    if (dir == 2) return 1.0 - uv.y;
    if (dir == 3) return uv.y;
    if (dir == 4) return (uv.x + 1.0 - uv.y) * 0.5;
    if (dir == 5) return (2.0 - uv.x - uv.y) * 0.5;
    if (dir == 6) return (uv.x + uv.y) * 0.5;
    if (dir == 7) return (1.0 - uv.x + uv.y) * 0.5;
    return uv.x;
}

vec2 VXPFIX_motion(int dir)
{
    if (dir == 1) return vec2(-1.0, 0.0);
    if (dir == 2) return vec2(0.0, -1.0);
    if (dir == 3) return vec2(0.0, 1.0);
    if (dir == 4) return vec2(0.70710678, -0.70710678);
    if (dir == 5) return vec2(-0.70710678, -0.70710678);
    if (dir == 6) return vec2(0.70710678, 0.70710678);
    if (dir == 7) return vec2(-0.70710678, 0.70710678);
    return vec2(1.0, 0.0);
}

vec4 FUNCNAME(vec2 tc)
{
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(tc, tc, from, to);
    if (!(p > 0.0))
        return from;
    if (p >= 1.0)
        return to;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 7)
        dir = 0;
    const float w = 0.2;
    float s = VXPFIX_along(tc, dir);
    float c = smoothstep(0.0, 1.0, clamp((p * (1.0 + w) - s) / w, 0.0, 1.0));
    return mix(from, to, c);
}
