// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// LED billboard: the picture shown on a grid of round lamps u_dot_size
// pixels apart (1..100 at a shorter side of 1080, at least 4 output pixels). Each lamp glows in the
// average colour of its cell, brightened, with a soft halo; between the
// lamps the board is nearly black.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    // Lamps stay at least four output pixels apart, so small pictures keep
    // round lamps instead of a screen-door pattern.
    vec2 px = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 cell = max(unit * clamp(float(VXPFIX_u_dot_size), 1.0, 100.0), px * 4.0);
    cell = vec2(max(cell.x / px.x, cell.y / px.y)) * px; // square in pixels
    float size = cell.y / px.y; // lamp spacing in output pixels
    vec2 centre = (floor(tc / cell) + 0.5) * cell;
    vec4 lamp = (VXPFIX_input_td(centre) * 2.0 + VXPFIX_input_td(centre + cell * vec2(0.25, 0.25)) + VXPFIX_input_td(centre - cell * vec2(0.25, 0.25))
        + VXPFIX_input_td(centre + cell * vec2(0.25, -0.25)) + VXPFIX_input_td(centre + cell * vec2(-0.25, 0.25))) / 6.0;
    vec2 q = (tc - centre) / cell; // -0.5..0.5
    float r = length(q);
    float aa = 0.7 / size;
    float core = 1.0 - smoothstep(0.4 - aa, 0.4 + aa, r);
    float halo = exp(-r * r * 14.0) * 0.4;
    vec3 colour = VXPFIX_linear_to_srgb(lamp.rgb);
    // Brighter lamps make up for the dark board between them.
    colour = clamp(colour * 1.12 + 0.02, 0.0, 1.0);
    vec3 t = colour * (core + halo) + vec3(0.02) * (1.0 - core);
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
