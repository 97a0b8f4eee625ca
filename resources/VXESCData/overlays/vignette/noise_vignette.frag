// Noise vignette: a border in Color1 reaching u_thickness percent of the way
// in from the frame's edges, its inner edge broken up by drifting grain of
// u_grunge_scale (1-100, coarse to fine) and u_intensity percent strength,
// moving at u_speed in u_iTime. Thickness 0 gives the picture unchanged.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float thickness = clamp(float(VXPFIX_u_thickness), 0.0, 100.0) / 100.0;
    if (thickness <= 0.0)
        return c;
    // Elliptic distance from the centre, 1 at the frame's corners.
    vec2 d = (tc - 0.5) * 2.0;
    float dist = length(d) / 1.41421356;
    float scale = mix(2.0, 40.0, clamp(float(VXPFIX_u_grunge_scale), 1.0, 100.0) / 100.0);
    vec2 q = (tc - 0.5) * size / min(size.x, size.y) * scale;
    float t = VXPFIX_u_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.25;
    float n = VXPFIX_value_noise3(vec3(q, t)) * 0.6 + VXPFIX_value_noise3(vec3(q * 2.7, t * 1.3 + 5.0)) * 0.4;
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    float edge = dist - (1.0 - thickness) - (n - 0.5) * amount * 0.8;
    float coverage = smoothstep(0.0, 0.35, edge);
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return vec4(mix(c.rgb, colour * c.a, coverage), c.a);
}
