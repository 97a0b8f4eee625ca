// Loading dots: twelve dots on a circle in the square box at (u_pos_x,
// u_pos_y) of u_size frame heights; a bright head runs round once a second
// with a fading trail, the other dots dim.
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
    const float count = 12.0;
    float along = VXPFIX_gen_turn(p) * count;
    float k = floor(along + 0.5);
    float a = k / count * 6.2831853;
    vec2 spot = 0.78 * radius * vec2(sin(a), -cos(a));
    float scale = 1.0;
    // Brightness of dot k: 1 at the head, falling off behind it.
    float head = fract(VXPFIX_iTime) * count;
    float behind = mod(head - k, count);
    float level = 0.18 + 0.82 * pow(1.0 - behind / count, 3.0);
    scale = 0.6 + 0.4 * level;
    float d = length(p - spot) - radius * 0.11 * scale;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return VXPFIX_gen_over(base, colour, VXPFIX_gen_cover(d) * level);
}
