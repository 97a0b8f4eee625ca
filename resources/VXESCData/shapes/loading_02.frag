// Loading ring: an arc chasing round a faint track in the square box at
// (u_pos_x, u_pos_y) of u_size frame heights, its length swelling and
// shrinking as it turns; u_thickness (1-100) sets the ring's width.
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
    float width = radius * 0.3 * clamp(float(VXPFIX_u_thickness), 1.0, 100.0) / 100.0;
    float mid = radius - width * 0.5;
    float ring = abs(length(p) - mid) - width * 0.5;
    float t = VXPFIX_iTime * 0.75;
    // Head and tail ease in turn, so the arc grows, then shrinks.
    float cycle = fract(t);
    float grow = smoothstep(0.0, 0.5, cycle);
    float shrink = smoothstep(0.5, 1.0, cycle);
    float start = fract(floor(t) * 0.75 + shrink * 0.75 + t * 0.2);
    float length01 = 0.03 + 0.72 * (grow - shrink);
    float along = fract(VXPFIX_gen_turn(p) - start);
    // Round caps: distance to the arc's ends where outside the span.
    vec2 a0 = mid * vec2(sin(start * 6.2831853), -cos(start * 6.2831853));
    float e = (start + length01) * 6.2831853;
    vec2 a1 = mid * vec2(sin(e), -cos(e));
    float caps = min(length(p - a0), length(p - a1)) - width * 0.5;
    float arc = along <= length01 ? VXPFIX_gen_cover(ring) : VXPFIX_gen_cover(caps);
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec4 result = VXPFIX_gen_over(base, colour, 0.2 * VXPFIX_gen_cover(ring));
    return VXPFIX_gen_over(result, colour, max(arc, 0.0));
}
