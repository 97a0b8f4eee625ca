// Flower of u_vertex_count round petals (1-30) in the square box at
// (u_pos_x, u_pos_y) of u_size frame heights: petals in u_color1 shading to
// u_color2 at the heart, with a u_color2 heart; u_indent (0-100) cuts the
// gaps between the petals deeper. The whole at u_opacity (0-1).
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
    float depth = clamp(VXPFIX_u_indent, 0.0, 100.0) / 100.0 * 0.6;
    float a = atan(p.x, -p.y);
    // Rounded petals: the outline's radius swings with |cos| of the petal angle.
    float wave = pow(abs(cos(a * n * 0.5)), 0.6);
    float edge = radius * (1.0 - depth + depth * wave);
    float r = length(p);
    // Distance along the normal of a polar curve, roughly.
    float slope = radius * depth * n * 0.5;
    float d = (r - edge) / sqrt(1.0 + slope * slope / max(r * r, 1.0));
    float opacity = clamp(VXPFIX_u_opacity, 0.0, 1.0);
    vec3 petal = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 heart = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    float toHeart = smoothstep(radius * 0.6, radius * 0.2, r);
    vec3 colour = mix(petal, mix(petal, heart, 0.55), toHeart);
    // A faint vein down each petal.
    colour *= 1.0 - 0.12 * pow(abs(sin(a * n * 0.5)), 8.0) * smoothstep(radius * 0.25, radius * 0.5, r);
    vec4 result = VXPFIX_gen_over(base, colour, VXPFIX_gen_cover(d) * opacity);
    return VXPFIX_gen_over(result, heart, VXPFIX_gen_cover(r - radius * 0.2) * opacity);
}
