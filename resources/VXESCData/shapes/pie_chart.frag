// Pie chart: slices of u_value1 ... u_value10 percent (clockwise from 12
// o'clock, colours u_color1 ... u_color10) in the square box at (u_pos_x,
// u_pos_y) of u_outer_radius frame heights; u_inner_radius (0-0.95 of the
// outer radius) cuts a hole for a ring chart. Animated charts sweep in over
// the effect time. Nothing is drawn while u_show_chart is off.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    if (!VXPFIX_u_show_chart)
        return base;
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float radius = clamp(VXPFIX_u_outer_radius, 0.0, 10.0) * frame.y * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + radius;
    vec2 p = tc * frame - centre;
    float r = length(p);
    float hole = radius * clamp(VXPFIX_u_inner_radius, 0.0, 0.95);
    float disc = VXPFIX_gen_cover(max(r - radius, hole - r));
    float values[10] = float[10](VXPFIX_u_value1, VXPFIX_u_value2, VXPFIX_u_value3, VXPFIX_u_value4, VXPFIX_u_value5,
                                 VXPFIX_u_value6, VXPFIX_u_value7, VXPFIX_u_value8, VXPFIX_u_value9, VXPFIX_u_value10);
    vec4 colours[10] = vec4[10](VXPFIX_u_color1, VXPFIX_u_color2, VXPFIX_u_color3, VXPFIX_u_color4, VXPFIX_u_color5,
                                VXPFIX_u_color6, VXPFIX_u_color7, VXPFIX_u_color8, VXPFIX_u_color9, VXPFIX_u_color10);
    float sweep = 1.0;
    if (VXPFIX_u_animated) {
        float k = VXPFIX_u_effect_duration > 0.0 ? clamp(VXPFIX_iTime / VXPFIX_u_effect_duration, 0.0, 1.0) : 1.0;
        sweep = 1.0 - pow(1.0 - k, 3.0);
        // The clip's end takes the chart back the same way.
        if (VXPFIX_u_duration > 0.0 && VXPFIX_u_effect_duration > 0.0)
            sweep *= 1.0 - pow(1.0 - clamp((VXPFIX_u_duration - VXPFIX_iTime) / VXPFIX_u_effect_duration * 4.0, 0.0, 1.0), 3.0);
    }
    float at = VXPFIX_gen_turn(p) * 100.0; // percent round from 12 o'clock
    float arcPx = 6.2831853 * max(r, 1.0) / 100.0; // pixels per percent here
    // Slice weights by coverage across their radial edges (the chart's seam at
    // 12 o'clock seen from both sides), so neighbours share edge pixels.
    vec3 colour = vec3(0.0);
    float weight = 0.0;
    float start = 0.0;
    for (int i = 0; i < 10; ++i) {
        float v = clamp(values[i], 0.0, 100.0);
        float stop = min(start + v, 100.0);
        if (stop > start) {
            float w = 0.0;
            for (int k = -1; k <= 1; ++k) {
                float x = at + 100.0 * float(k);
                w = max(w, clamp(min(x - start, stop - x) * arcPx + 0.5, 0.0, 1.0));
            }
            colour += w * VXPFIX_srgb_to_linear(colours[i].rgb);
            weight += w;
        }
        start = stop;
    }
    if (weight <= 0.0)
        return base;
    float shown = sweep >= 0.9999 ? 1.0 : clamp((sweep * 100.0 - at) * arcPx + 0.5, 0.0, 1.0) * step(1.0e-4, sweep);
    return VXPFIX_gen_over(base, colour / weight, min(weight, 1.0) * disc * shown);
}
