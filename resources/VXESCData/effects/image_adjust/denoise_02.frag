// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Noise reduction by a median: each channel takes the median of nine taps
// spaced u_redius / 10 pixels apart (at a shorter side of 1080, radius
// 0..100; 0 gives the input). Removes specks and salt-and-pepper noise while
// keeping edges.
// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

void VXPFIX_sort2(inout vec4 a, inout vec4 b)
{
    vec4 lo = min(a, b);
    b = max(a, b);
    a = lo;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float r = clamp(float(VXPFIX_u_redius), 0.0, 100.0) * 0.1;
    vec4 c = VXPFIX_input_td(tc);
    if (r <= 0.0)
        return c;
    vec2 d = VXPFIX_unit(tc) * max(r, 0.5);
    vec4 p0 = VXPFIX_input_td(tc + vec2(-d.x, -d.y)), p1 = VXPFIX_input_td(tc + vec2(0.0, -d.y)), p2 = VXPFIX_input_td(tc + vec2(d.x, -d.y));
    vec4 p3 = VXPFIX_input_td(tc + vec2(-d.x, 0.0)), p4 = c, p5 = VXPFIX_input_td(tc + vec2(d.x, 0.0));
    vec4 p6 = VXPFIX_input_td(tc + vec2(-d.x, d.y)), p7 = VXPFIX_input_td(tc + vec2(0.0, d.y)), p8 = VXPFIX_input_td(tc + vec2(d.x, d.y));
    // The 19-exchange median network for nine values.
    VXPFIX_sort2(p1, p2); VXPFIX_sort2(p4, p5); VXPFIX_sort2(p7, p8);
    VXPFIX_sort2(p0, p1); VXPFIX_sort2(p3, p4); VXPFIX_sort2(p6, p7);
    VXPFIX_sort2(p1, p2); VXPFIX_sort2(p4, p5); VXPFIX_sort2(p7, p8);
    VXPFIX_sort2(p0, p3); VXPFIX_sort2(p5, p8); VXPFIX_sort2(p4, p7);
    VXPFIX_sort2(p3, p6); VXPFIX_sort2(p1, p4); VXPFIX_sort2(p2, p5);
    VXPFIX_sort2(p4, p7); VXPFIX_sort2(p4, p2); VXPFIX_sort2(p6, p4);
    VXPFIX_sort2(p4, p2);
    return p4;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
