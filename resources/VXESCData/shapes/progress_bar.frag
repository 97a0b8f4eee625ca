// Progress bar: a rounded bar of u_bar_width x u_bar_height frame fractions
// at (u_pos_x, u_pos_y) fills with u_color1 over the effect time, in
// u_max_value steps (1-1000); the empty part is a faint u_color2 track, and
// u_show_border draws a u_color2 outline around it.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float unit = VXPFIX_gen_unit(frame);
    vec2 size = clamp(vec2(VXPFIX_u_bar_width, VXPFIX_u_bar_height), 0.0, 10.0) * frame;
    vec2 b = size * 0.5;
    vec2 p = tc * frame - (vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + b);
    float border = VXPFIX_u_show_border ? max(2.0 * unit, 1.0) : 0.0;
    float gap = VXPFIX_u_show_border ? border * 1.5 : 0.0;
    vec2 inner = max(b - border - gap, vec2(0.5));
    float steps = float(clamp(VXPFIX_u_max_value, 1, 1000));
    float k = VXPFIX_u_effect_duration > 0.0 ? clamp(VXPFIX_iTime / VXPFIX_u_effect_duration, 0.0, 1.0) : 1.0;
    // The bar empties at the clip's end as fast as it filled.
    if (VXPFIX_u_duration > 0.0 && VXPFIX_u_effect_duration > 0.0)
        k = min(k, clamp((VXPFIX_u_duration - VXPFIX_iTime) / VXPFIX_u_effect_duration, 0.0, 1.0) * 8.0);
    float filled = floor(k * steps + 1.0e-4) / steps;
    float track = VXPFIX_gen_sd_round_box(p, inner, vec4(inner.y));
    float fillRight = -inner.x + 2.0 * inner.x * filled;
    float fill = max(track, p.x - fillRight);
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    vec4 result = VXPFIX_gen_over(base, c2, 0.25 * VXPFIX_gen_cover(track));
    if (filled > 0.0)
        result = VXPFIX_gen_over(result, c1, VXPFIX_gen_cover(fill));
    if (VXPFIX_u_show_border) {
        float outline = VXPFIX_gen_sd_round_box(p, b - border * 0.5, vec4(b.y - border * 0.5));
        result = VXPFIX_gen_over(result, c2, VXPFIX_gen_band(outline, border * 0.5));
    }
    return result;
}
