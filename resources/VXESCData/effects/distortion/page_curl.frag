// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Page curl: the page rolls up around a cylinder lying on it. The roll's
// axis is the line through u_left_bottom and u_right_bottom (frame
// fractions); the part of the page on the side of the corner chosen by
// u_direction_type (1 top left, 2 bottom left, 3 bottom right, 4 top right;
// others 2) is rolled over, showing the pale back of the paper. u_radius
// (1..100) sets the cylinder: 1 + 0.3 u_radius percent of the frame height.
// The uncovered background is black with u_black_bg, otherwise transparent.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec2 res = VXPFIX_u_resolution;
    float aspect = min(res.x, res.y) >= 1.0 ? res.x / res.y : 16.0 / 9.0;
    vec2 scale = vec2(aspect, 1.0);
    vec2 a = clamp(VXPFIX_u_left_bottom, 0.0, 1.0) * scale;
    vec2 b = clamp(VXPFIX_u_right_bottom, 0.0, 1.0) * scale;
    int dir = VXPFIX_u_direction_type;
    vec2 corner = dir == 1 ? vec2(0.0, 0.0) : dir == 3 ? vec2(1.0, 1.0) : dir == 4 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    corner *= scale;
    vec2 axis = b - a;
    if (dot(axis, axis) < 1.0e-8)
        axis = vec2(1.0, -1.0);
    axis = normalize(axis);
    vec2 n = vec2(-axis.y, axis.x);
    if (dot(corner - a, n) < 0.0)
        n = -n;
    float R = clamp(float(VXPFIX_u_radius), 1.0, 100.0) * 0.003 + 0.01;
    const float PI = 3.14159265;
    vec2 p = tc * scale;
    float d = dot(p - a, n);
    vec4 background = VXPFIX_u_black_bg ? vec4(0.0, 0.0, 0.0, 1.0) : vec4(0.0);
    // Candidates from the top down: the flat back over the page, the back
    // half of the roll, its front half, the flat page.
    for (int k = 0; k < 4; ++k) {
        float s;
        bool back;
        if (k == 0) {
            if (d > 0.0) continue;
            s = PI * R - d;
            back = true;
        } else if (k == 1) {
            if (d < 0.0 || d > R) continue;
            s = R * (PI - asin(d / R));
            back = true;
        } else if (k == 2) {
            if (d < 0.0 || d > R) continue;
            s = R * asin(d / R);
            back = false;
        } else {
            if (d > 0.0) continue;
            s = d;
            back = false;
        }
        vec2 src = (p + n * (s - d)) / scale;
        if (any(lessThan(src, vec2(0.0))) || any(greaterThan(src, vec2(1.0))))
            continue;
        vec4 c = VXPFIX_input_td(src);
        if (back) {
            float shade = k == 1 ? 0.75 + 0.25 * sqrt(max(1.0 - d / R, 0.0)) : 0.95;
            vec3 paper = mix(vec3(0.92, 0.91, 0.88), c.rgb, 0.15) * shade;
            return vec4(paper, 1.0);
        }
        if (k == 2) {
            float phi = s / R;
            c.rgb *= 0.65 + 0.35 * cos(phi);
        } else {
            // The roll's shadow on the page just before the axis.
            c.rgb *= 1.0 - 0.4 * exp(d / (R * 0.6));
        }
        return c;
    }
    return background;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
