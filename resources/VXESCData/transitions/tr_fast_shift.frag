// Fast shift: both pictures whip past in one direction with a strong motion
// blur, the new one taking the old one's place. Directions 0 rightwards,
// 1 leftwards, 2 down, 3 up, 4 down and right, 5 down and left, 6 up and
// right, 7 up and left.
#include "lib/pair.glsl"

// The strip of both pictures: the old one in the frame, the new one in every
// neighbouring frame along the motion.
vec4 VXPFIX_strip(vec2 uv)
{
    vec4 from, to;
    VXPFIX_pair(uv, fract(uv), from, to);
    return (uv.x >= 0.0 && uv.x <= 1.0 && uv.y >= 0.0 && uv.y <= 1.0) ? from : to;
}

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
    if (dir < 0 || dir > 7)
        dir = 0;
    vec2 m = vec2(1.0, 0.0);
    if (dir == 1) m = vec2(-1.0, 0.0);
    if (dir == 2) m = vec2(0.0, -1.0);
    if (dir == 3) m = vec2(0.0, 1.0);
    if (dir == 4) m = vec2(1.0, -1.0);
    if (dir == 5) m = vec2(-1.0, -1.0);
    if (dir == 6) m = vec2(1.0, 1.0);
    if (dir == 7) m = vec2(-1.0, 1.0);
    // Slow out, fast through the middle, slow in.
    float o = p * p * (3.0 - 2.0 * p);
    float speed = 6.0 * p * (1.0 - p);
    // At least a pixel and a half, so that the seam between the pictures
    // is smooth even where they move slowly.
    float blur = max(0.22 * speed, 1.5 * max(px.x, px.y));
    // Taps shifted by a per-pixel fraction (interleaved gradient noise), so
    // that the blur shows fine grain rather than ghosted copies.
    float jitter = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec4 sum = vec4(0.0);
    const int n = 24;
    for (int i = 0; i < n; ++i) {
        float f = o + blur * ((float(i) + jitter) / float(n) - 0.5);
        sum += VXPFIX_strip(tc - m * f);
    }
    return sum / float(n);
}
