// Roughened edges: the frame's border is eaten into by a band of up to
// u_thickness pixels (at 1080 lines) whose outline follows noise of
// u_scale pixels, u_intensity percent of the band deep, drifting at u_speed.
// Edge types: 0 smooth waves, 1 ragged (fractal), 2 spiky, 3 torn (jagged
// steps). Eaten parts become transparent: coverage multiplies all four
// channels. Thickness or intensity 0 gives the picture unchanged.
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float unit = min(size.x, size.y) / 1080.0;
    float thickness = clamp(float(VXPFIX_u_thickness), 0.0, 540.0) * unit;
    float depth = thickness * clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    if (depth <= 0.0)
        return c;
    float scale = max(clamp(float(VXPFIX_u_scale), 1.0, 1000.0) * unit, 1.0);
    float drift = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.15;
    vec2 px = tc * size;
    float edge = min(min(px.x, size.x - px.x), min(px.y, size.y - px.y));
    vec3 q = vec3(px / scale, drift);
    float n;
    int type = VXPFIX_u_edge_type;
    if (type == 0) {
        n = VXPFIX_value_noise3(q);
    } else if (type == 2) {
        n = 1.0 - abs(VXPFIX_value_noise3(q * 1.5) * 2.0 - 1.0);
        n = pow(n, 3.0);
    } else if (type == 3) {
        n = floor(VXPFIX_value_noise3(q * 0.7) * 5.0) / 4.0 * 0.7 + VXPFIX_value_noise3(q * 6.0) * 0.3;
    } else {
        n = VXPFIX_value_noise3(q) * 0.55 + VXPFIX_value_noise3(q * 2.3 + 7.1) * 0.3 + VXPFIX_value_noise3(q * 5.1 + 3.3) * 0.15;
    }
    // The outline sits between (thickness - depth) and thickness from the border.
    float line = thickness - depth * (1.0 - clamp(n, 0.0, 1.0));
    float coverage = clamp(edge - line + 0.5, 0.0, 1.0);
    return c * coverage;
}
