// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Logo removal: the rectangle at (u_pos_x, u_pos_y) of size (u_width,
// u_height), fractions of the frame from its top-left corner, is filled from
// its surroundings. With u_mix_lr the fill blends the columns just left and
// right of it, with u_mix_tb the rows just above and below, with both a
// distance-weighted mix of all four (neither also takes all four). The edge
// is feathered; an empty rectangle gives the input.
vec4 VXPFIX_edge(vec2 p, vec2 along)
{
    return (VXPFIX_input_td(p - along) + VXPFIX_input_td(p) * 2.0 + VXPFIX_input_td(p + along)) * 0.25;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 lo = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y);
    vec2 size = vec2(VXPFIX_u_width, VXPFIX_u_height);
    if (!(size.x > 0.0 && size.y > 0.0))
        return c;
    size = min(size, vec2(1.0));
    vec2 hi = lo + size;
    vec2 px = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-5));
    vec2 margin = px * 3.0;
    if (any(lessThan(tc, lo - margin)) || any(greaterThan(tc, hi + margin)))
        return c;
    vec2 f = clamp((tc - lo) / size, 0.0, 1.0);
    vec4 left = VXPFIX_edge(vec2(lo.x - margin.x, tc.y), vec2(0.0, px.y * 2.0));
    vec4 right = VXPFIX_edge(vec2(hi.x + margin.x, tc.y), vec2(0.0, px.y * 2.0));
    vec4 top = VXPFIX_edge(vec2(tc.x, lo.y - margin.y), vec2(px.x * 2.0, 0.0));
    vec4 bottom = VXPFIX_edge(vec2(tc.x, hi.y + margin.y), vec2(px.x * 2.0, 0.0));
    vec4 h = mix(left, right, f.x);
    vec4 v = mix(top, bottom, f.y);
    bool lr = VXPFIX_u_mix_lr;
    bool tb = VXPFIX_u_mix_tb;
    vec4 fill;
    if (lr && !tb)
        fill = h;
    else if (tb && !lr)
        fill = v;
    else {
        // Weight each direction by the inverse distance to its nearer side.
        float wh = 1.0 / max(min(f.x, 1.0 - f.x) * size.x, 1.0e-4);
        float wv = 1.0 / max(min(f.y, 1.0 - f.y) * size.y, 1.0e-4);
        fill = (h * wh + v * wv) / (wh + wv);
    }
    vec2 d = min(tc - (lo - margin), (hi + margin) - tc) / margin;
    float inside = clamp(min(d.x, d.y), 0.0, 1.0);
    return mix(c, fill, inside);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
