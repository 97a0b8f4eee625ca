// Concentric rainbow: rings running outward from (u_center_x, u_center_y)
// (thousandths of the frame), their hues sweeping from u_color1's hue to
// u_color2's the long way round the hue circle and back; u_offset (1-100)
// rings across the frame height, u_speed (0-100) how fast they travel,
// u_intensity (0-100) the strength of the colours against white.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 centre = clamp(vec2(float(VXPFIX_u_center_x), float(VXPFIX_u_center_y)), -5000.0, 5000.0) / 1000.0;
    float d = length((tc - centre) * vec2(16.0 / 9.0, 1.0));
    float rings = clamp(float(VXPFIX_u_offset), 1.0, 100.0);
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.25;
    float phase = d * rings - t;
    // Triangle wave between the two colours' hues the longer way round, so
    // that red to violet passes orange, yellow, green and blue as a rainbow
    // does (the shorter way would pass only magenta).
    vec3 h1 = VXPFIX_rgb_to_hsv(VXPFIX_u_color1.rgb);
    vec3 h2 = VXPFIX_rgb_to_hsv(VXPFIX_u_color2.rgb);
    float near = fract(h2.x - h1.x + 0.5) - 0.5;
    float span = near > 0.0 ? near - 1.0 : near + 1.0;
    if (abs(near) < 0.02)
        span = 1.0; // one colour: a full rainbow
    float k = abs(fract(phase * 0.5) * 2.0 - 1.0);
    k = smoothstep(0.0, 1.0, k);
    float hue = fract(h1.x + span * k);
    float s = mix(h1.y, h2.y, k);
    float v = mix(h1.z, h2.z, k);
    float strength = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    vec3 c = mix(vec3(1.0), VXPFIX_hsv_to_rgb(vec3(hue, s, v)), strength);
    return vec4(VXPFIX_srgb_to_linear(c), 1.0);
}
