// Zoom with motion blur. Direction 0: the old picture rushes in towards the
// viewer, blurred along the rays from the centre, and the new one arrives
// the same way; 1 the same zooming out (the pictures tiled as mirror images
// around the shrinking frame); 2 and 3 as 0 and 1 with a twist.
vec4 VXPFIX_from(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT1(uv) : INPUT2(uv);
}

vec4 VXPFIX_to(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT2(uv) : INPUT1(uv);
}

vec2 VXPFIX_mirror(vec2 uv)
{
    vec2 m = mod(uv, 2.0);
    return mix(m, 2.0 - m, step(1.0, m));
}

// The picture at tc magnified by scale and turned by angle about the
// centre, averaged along the ray over a spread of scales.
vec4 VXPFIX_zoomed(bool to, vec2 tc, float scale, float angle, float spread, float aspect)
{
    vec2 q = (tc - 0.5) * vec2(aspect, 1.0);
    float c = cos(angle);
    float s = sin(angle);
    q = vec2(c * q.x - s * q.y, s * q.x + c * q.y);
    // Taps shifted by a per-pixel fraction (interleaved gradient noise), so
    // that the blur shows fine grain rather than ghosted copies.
    float jitter = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec4 sum = vec4(0.0);
    const int n = 16;
    for (int i = 0; i < n; ++i) {
        float f = scale * (1.0 + spread * ((float(i) + jitter) / float(n) - 0.5));
        vec2 uv = VXPFIX_mirror(q / (f * vec2(aspect, 1.0)) + 0.5);
        sum += to ? VXPFIX_to(uv) : VXPFIX_from(uv);
    }
    return sum / float(n);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    if (!(p > 0.0))
        return VXPFIX_from(tc);
    if (p >= 1.0)
        return VXPFIX_to(tc);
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
    vec4 a = VXPFIX_zoomed(false, tc, sa, twist * p, spread, aspect);
    vec4 b = VXPFIX_zoomed(true, tc, sb, -twist * (1.0 - p), spread, aspect);
    return mix(a, b, smoothstep(0.35, 0.65, p));
}
