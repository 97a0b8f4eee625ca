// Zoom with motion blur. Direction 0: the old picture rushes in towards the
// viewer, blurred along the rays from the centre, and the new one arrives
// the same way; 1 the same zooming out (the pictures tiled as mirror images
// around the shrinking frame); 2 and 3 as 0 and 1 with a twist.
#include "lib/pair.glsl"

vec2 VXPFIX_mirror(vec2 uv)
{
    vec2 m = mod(uv, 2.0);
    return mix(m, 2.0 - m, step(1.0, m));
}

// The point tc turned by angle about the centre, in frame units.
vec2 VXPFIX_turned(vec2 tc, float angle, float aspect)
{
    vec2 q = (tc - 0.5) * vec2(aspect, 1.0);
    float c = cos(angle);
    float s = sin(angle);
    return vec2(c * q.x - s * q.y, s * q.x + c * q.y);
}

// Tap i of n along the ray: the turned point q magnified by scale, over a
// spread of scales.
vec2 VXPFIX_tap(vec2 q, float scale, float spread, float aspect, float i, float jitter, float n)
{
    float f = scale * (1.0 + spread * ((i + jitter) / n - 0.5));
    return VXPFIX_mirror(q / (f * vec2(aspect, 1.0)) + 0.5);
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
    if (dir < 0 || dir > 3)
        dir = 0;
    float aspect = px.y / px.x;
    bool out_zoom = dir == 1 || dir == 3;
    float twist = dir >= 2 ? 0.8 : 0.0;
    float speed = sin(p * 3.1415927);
    float spread = 0.35 * speed;
    // Magnifications: in, 1 -> 3 for the old and 3 -> 1 for the new; out,
    // 1 -> 1/3 and 1/3 -> 1.
    float sa = out_zoom ? 1.0 / (1.0 + 2.0 * p) : 1.0 + 2.0 * p;
    float sb = out_zoom ? 1.0 / (3.0 - 2.0 * p) : 3.0 - 2.0 * p;
    // Each picture averaged along the ray over a spread of scales, both read
    // at each tap; the taps shifted by a per-pixel fraction (interleaved
    // gradient noise), so that the blur shows fine grain rather than ghosted
    // copies.
    vec2 qa = VXPFIX_turned(tc, twist * p, aspect);
    vec2 qb = VXPFIX_turned(tc, -twist * (1.0 - p), aspect);
    float jitter = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec4 a = vec4(0.0);
    vec4 b = vec4(0.0);
    const int n = 16;
    for (int i = 0; i < n; ++i) {
        vec4 ai, bi;
        VXPFIX_pair(VXPFIX_tap(qa, sa, spread, aspect, float(i), jitter, float(n)),
                    VXPFIX_tap(qb, sb, spread, aspect, float(i), jitter, float(n)), ai, bi);
        a += ai;
        b += bi;
    }
    a /= float(n);
    b /= float(n);
    return mix(a, b, smoothstep(0.35, 0.65, p));
}
