// Sliding colour stripes: a run of slanted stripes in Color1, stronger by
// u_color_intensity (0-10), slides across the picture in 2 / u_speed seconds
// (times 5) after u_start_offset seconds; u_direction_type 0 from the left,
// 1 (and others) from the right, 2 from the top, 3 from the bottom. The
// stripes tint the picture; with u_alpha_applied the picture is revealed
// behind them (transparent ahead, coverage multiplying all four channels).
// u_repeat slides again and again; otherwise once, after which the picture is
// unchanged.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    float span = 10.0 / max(clamp(float(VXPFIX_u_speed), 0.0, 100.0), 0.05);
    float t = VXPFIX_iTime - clamp(VXPFIX_u_start_offset, -3600.0, 3600.0);
    if (t < 0.0)
        return VXPFIX_u_alpha_applied ? vec4(0.0) : c;
    float raw = VXPFIX_u_repeat ? fract(t / span) : t / span;
    if (raw >= 1.0)
        return c;
    float p = raw * raw * (3.0 - 2.0 * raw);
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    int dir = VXPFIX_u_direction_type;
    // Position along the slide, 0 where it starts, with a slant.
    float x = dir == 0 ? st.x + 0.25 * st.y : dir == 2 ? st.y + 0.25 * st.x : dir == 3 ? 1.0 - st.y + 0.25 * st.x : 1.0 - st.x + 0.25 * st.y;
    // The leading stripe enters at once and the last leaves the slanted far
    // edge (1.25) at the end: no blank stretch at either end of the slide.
    float front = p * 1.72;
    float d = front - x;
    // Five stripes of growing width trail the front.
    float stripes = 0.0;
    for (int k = 0; k < 5; ++k) {
        float fk = float(k);
        float centre = fk * 0.09;
        float w = 0.015 + 0.01 * fk;
        float px = max(fwidth(d), 1.0e-4);
        stripes = max(stripes, clamp((w - abs(d - centre)) / px + 0.5, 0.0, 1.0) * (1.0 - fk * 0.12));
    }
    float strength = clamp(float(VXPFIX_u_color_intensity), 0.0, 10.0) / 10.0;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec4 result = vec4(mix(c.rgb, colour * c.a, stripes * mix(0.4, 1.0, strength)), c.a);
    if (VXPFIX_u_alpha_applied)
        result = mix(vec4(colour, 1.0) * stripes, result, smoothstep(0.0, 0.02, d - 0.4));
    return result;
}
