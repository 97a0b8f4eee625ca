// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Magnifying glass: a round lens over the picture. Its diameter is u_size
// (0..5) times the frame height, its bounding box starts at (u_pos_x,
// u_pos_y) (frame fractions from the top-left corner). u_lens_height
// (0..1000) sets the bulge: the centre is magnified up to 1 + height / 250
// times and the view bends towards the rim. A thin dark rim, a highlight and
// a soft shadow finish the glass.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec2 res = VXPFIX_u_resolution;
    float aspect = min(res.x, res.y) >= 1.0 ? res.x / res.y : 16.0 / 9.0;
    float size = clamp(VXPFIX_u_size, 0.0, 5.0);
    vec2 centre = vec2(VXPFIX_u_pos_x + size * 0.5 / aspect, VXPFIX_u_pos_y + size * 0.5);
    float radius = size * 0.5;
    vec4 c = VXPFIX_input_td(tc);
    if (radius <= 0.0)
        return c;
    vec2 d = (tc - centre) * vec2(aspect, 1.0);
    float r = length(d) / radius;
    float px = max(fwidth(r), 1.0e-5);
    float m = 1.0 + clamp(float(VXPFIX_u_lens_height), 0.0, 1000.0) / 250.0;
    // A dome: strong magnification in the middle easing out to none at the rim.
    float rr = min(r, 1.0);
    float scale = mix(1.0 / m, 1.0, pow(rr, 2.5));
    vec2 uv = centre + d * scale / vec2(aspect, 1.0);
    vec4 lens = VXPFIX_input_td(clamp(uv, 0.0, 1.0));
    float inside = 1.0 - smoothstep(1.0 - px, 1.0 + px, r);
    float rim = smoothstep(0.93 - px, 0.97, r) * inside;
    lens.rgb *= 1.0 - 0.5 * rim;
    vec2 hl = d / radius - vec2(-0.35, -0.4);
    lens.rgb += vec3(0.25) * exp(-dot(hl, hl) * 18.0) * lens.a;
    float shadow = smoothstep(1.25, 1.0, length((tc - centre - vec2(0.01, 0.015)) * vec2(aspect, 1.0)) / radius) * (1.0 - inside);
    c.rgb *= 1.0 - 0.35 * shadow;
    return mix(c, lens, inside);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
