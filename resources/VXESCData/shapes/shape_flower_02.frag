// Blossom of u_vertex_count heart-tipped petals (1-30) in u_color1 in the
// square box at (u_pos_x, u_pos_y) of u_size frame heights, with a darker
// star of stamens at its heart; u_indent (0-100) deepens the notch at each
// petal's tip and the gaps between petals. The whole at u_opacity (0-1).
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float radius = clamp(VXPFIX_u_size, 0.0, 10.0) * frame.y * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + radius;
    vec2 p = tc * frame - centre;
    float n = float(clamp(VXPFIX_u_vertex_count, 1, 30));
    float depth = clamp(VXPFIX_u_indent, 0.0, 100.0) / 100.0;
    float a = atan(p.x, -p.y);
    float sector = 6.2831853 / n;
    float local = (mod(a + sector * 0.5, sector) - sector * 0.5) / (sector * 0.5); // -1..1 across a petal
    // A petal: wide round body, narrow base, a notch at the tip.
    float body = sqrt(max(1.0 - local * local, 0.0));
    float notch = depth * 0.18 * exp(-local * local * 40.0);
    float edge = radius * (0.35 + 0.65 * mix(1.0, body, 0.35 + 0.45 * depth) - notch);
    float r = length(p);
    float d = (r - edge) / 1.6;
    float opacity = clamp(VXPFIX_u_opacity, 0.0, 1.0);
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    // Lighter towards the rim, a shade darker at the base of each petal.
    vec3 shaded = colour * mix(0.72, 1.0, smoothstep(radius * 0.15, radius * 0.8, r));
    vec4 result = VXPFIX_gen_over(base, shaded, VXPFIX_gen_cover(d) * opacity);
    float stamens = VXPFIX_gen_sd_star(p, radius * 0.2, int(n) * 2 > 6 ? int(n) * 2 : 6, 0.45);
    return VXPFIX_gen_over(result, colour * 0.45, VXPFIX_gen_cover(stamens) * opacity);
}
