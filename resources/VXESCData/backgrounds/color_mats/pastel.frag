// Pastel colour field: soft blobs of pastel hues drifting and slowly
// changing colour. u_intensity (0-100) their saturation, u_speed (0-100)
// the drift, u_offset (0-360) turns every hue.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.03;
    vec2 p = tc * vec2(16.0 / 9.0, 1.0) * 1.6;
    // Two layers of warped noise give large, slowly folding areas.
    vec2 warp = vec2(VXPFIX_value_noise3(vec3(p * 1.3, t * 0.6)), VXPFIX_value_noise3(vec3(p * 1.3 + 7.1, t * 0.6)));
    float n = VXPFIX_fbm(p + warp * 1.4 + vec2(t * 0.15, -t * 0.1), 4);
    float hue = fract(n * 1.6 + t * 0.05 + mod(float(VXPFIX_u_offset), 360.0) / 360.0);
    float saturation = 0.08 + 0.5 * clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    vec3 c = VXPFIX_hsv_to_rgb(vec3(hue, saturation, 0.97));
    return vec4(VXPFIX_srgb_to_linear(c), 1.0);
}
