// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Page peel: a corner of the page folded over flat. u_direction_type picks
// the corner (1 top left, 2 bottom left, 3 bottom right, 4 top right; others
// 4) and the matching point (u_left_top, u_left_bottom, u_right_bottom,
// u_right_top, frame fractions) is where that corner lands: the fold is the
// line half-way between them. The flap shows the pale back of the paper and
// casts a soft shadow; behind the peeled part the background is black with
// u_black_bg, otherwise transparent.
vec4 VXPFIX_top_down(vec2 tc)
{
    vec2 res = VXPFIX_u_resolution;
    float aspect = min(res.x, res.y) >= 1.0 ? res.x / res.y : 16.0 / 9.0;
    vec2 scale = vec2(aspect, 1.0);
    int dir = VXPFIX_u_direction_type;
    vec2 corner, target;
    if (dir == 1) {
        corner = vec2(0.0, 0.0);
        target = VXPFIX_u_left_top;
    } else if (dir == 2) {
        corner = vec2(0.0, 1.0);
        target = VXPFIX_u_left_bottom;
    } else if (dir == 3) {
        corner = vec2(1.0, 1.0);
        target = VXPFIX_u_right_bottom;
    } else {
        corner = vec2(1.0, 0.0);
        target = VXPFIX_u_right_top;
    }
    vec4 page = VXPFIX_input_td(tc);
    target = clamp(target, -1.0, 2.0);
    vec2 c = corner * scale, t = target * scale;
    vec2 diff = c - t;
    if (dot(diff, diff) < 1.0e-8)
        return page;
    vec2 n = normalize(diff);
    vec2 mid = 0.5 * (c + t);
    vec2 p = tc * scale;
    float d = dot(p - mid, n);
    float px = max(fwidth(d), 1.0e-5);
    vec4 background = VXPFIX_u_black_bg ? vec4(0.0, 0.0, 0.0, 1.0) : vec4(0.0);
    // The flap: this point is the mirror image of a page point beyond the fold.
    vec2 q = (p - 2.0 * d * n) / scale;
    vec2 qWidth = max(fwidth(q), vec2(1.0e-5)); // before any branch that depends on the pixel
    bool onFlap = d <= 0.0 && all(greaterThanEqual(q, vec2(0.0))) && all(lessThanEqual(q, vec2(1.0)));
    // Shadow of the flap on the page near the fold; beyond the fold the
    // page is gone.
    float shadow = d <= 0.0 ? exp(d / 0.03) * 0.35 : 0.0;
    vec4 under = mix(vec4(page.rgb * (1.0 - shadow), page.a), background, clamp(d / px + 0.5, 0.0, 1.0));
    if (!onFlap)
        return under;
    vec4 back = VXPFIX_input_td(q);
    float sheen = 0.85 + 0.15 * clamp(-d / length(diff), 0.0, 1.0);
    vec4 flap = vec4(mix(vec3(0.93, 0.92, 0.89), back.rgb, 0.12) * sheen, 1.0);
    // Anti-alias the flap's outer edges against what lies beneath.
    vec2 e = min(q, 1.0 - q) / qWidth;
    float k = clamp(min(e.x, e.y) + 0.5, 0.0, 1.0);
    return mix(under, flap, k);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
