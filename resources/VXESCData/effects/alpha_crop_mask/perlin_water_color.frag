// Watercolour reveal: over the first u_effect_duration seconds the picture
// bleeds in like wet paint from the point (u_center1_x, u_center1_y,
// thousandths of the frame) to u_max_size thousandths of the frame's
// diagonal: a soft, noise-edged wash with a darker pigment rim and paper
// grain; outside the wash the frame is transparent. With u_use_color the wash
// is first Color1, at u_color_intensity percent, clearing to the picture. From
// the end of the window on the picture is unchanged. Coverage multiplies all
// four channels.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    float duration = clamp(VXPFIX_u_effect_duration, 0.0, 3600.0);
    float t = VXPFIX_iTime;
    if (!(t < duration) || duration <= 0.0)
        return c;
    float p = clamp(t / duration, 0.0, 1.0);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float unit = min(size.x, size.y);
    vec2 centre = clamp(vec2(float(VXPFIX_u_center1_x), float(VXPFIX_u_center1_y)), -1000.0, 2000.0) / 1000.0 * size;
    // At full size the wash covers the frame from its centre.
    float reach = clamp(float(VXPFIX_u_max_size), 1.0, 3000.0) / 1000.0 * length(size) * 0.5 * 1.5;
    vec2 px = st * size;
    vec2 q = px / unit;
    // The wash front: distance from the centre against a radius that the
    // noise pushes in and out, so the edge creeps unevenly.
    float n = VXPFIX_fbm(q * 3.0 + vec2(p * 0.6, 0.0), 5);
    float front = reach * p * (0.7 + 0.6 * n);
    float dist = length(px - centre);
    float soft = unit * 0.03;
    float coverage = 1.0 - smoothstep(front - soft, front + soft * 0.3, dist);
    // Pigment collects at the drying edge, mottled by the paper.
    float grain = VXPFIX_value_noise(px * 0.35) * 0.5 + VXPFIX_value_noise(px * 0.09) * 0.5;
    float rimBand = exp(-(((dist - front + soft * 0.4) / (unit * 0.02)) * ((dist - front + soft * 0.4) / (unit * 0.02)))) * (0.6 + 0.4 * grain);
    vec3 colour = c.rgb * (1.0 - 0.35 * rimBand * (1.0 - p));
    if (VXPFIX_u_use_color) {
        float wash = clamp(float(VXPFIX_u_color_intensity), 0.0, 100.0) / 100.0 * (1.0 - smoothstep(0.3, 1.0, p));
        colour = mix(colour, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * c.a, wash * (0.6 + 0.4 * grain));
    }
    return vec4(colour, c.a) * coverage;
}
