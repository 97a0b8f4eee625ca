// Ink-splatter reveal: over the first u_effect_duration seconds the picture
// appears through a splash of ink that bursts from the point (u_center1_x,
// u_center1_y, thousandths of the frame) to u_max_size thousandths of the
// frame's diagonal, with droplets flung around it; outside the splash the
// frame is transparent. With u_use_color the ink is first Color1, at
// u_color_intensity percent, and clears to the picture as it spreads. From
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
    float grow = p * p * (3.0 - 2.0 * p);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float unit = min(size.x, size.y);
    vec2 centre = clamp(vec2(float(VXPFIX_u_center1_x), float(VXPFIX_u_center1_y)), -1000.0, 2000.0) / 1000.0 * size;
    // At full size the splash's narrowest part still covers the frame.
    float reach = clamp(float(VXPFIX_u_max_size), 1.0, 3000.0) / 1000.0 * length(size) * 0.5 * 1.65;
    vec2 d = st * size - centre;
    float dist = length(d);
    float angle = atan(d.y, d.x);
    // Main splash: a disc with a ragged rim of jets.
    float rim = VXPFIX_value_noise(vec2(angle * 4.0, 1.7)) * 0.18 + VXPFIX_value_noise(vec2(angle * 11.0, 5.3)) * 0.12;
    float jets = pow(max(VXPFIX_value_noise(vec2(angle * 7.0, 9.1)) - 0.45, 0.0) * 1.8, 2.0) * 0.6;
    float radius = reach * grow * (0.62 + rim + jets * grow);
    float field = dist - radius;
    // Droplets thrown out along the jets.
    for (int i = 0; i < 18; ++i) {
        float fi = float(i);
        float a = VXPFIX_hash1(fi * 3.0 + 1.0) * 6.2831853;
        float throwTo = mix(0.75, 1.35, VXPFIX_hash1(fi * 3.0 + 2.0)) * reach * grow;
        float rad = mix(0.012, 0.045, VXPFIX_hash1(fi * 3.0 + 3.0)) * reach * smoothstep(0.15, 0.6, p);
        vec2 pos = vec2(cos(a), sin(a)) * throwTo;
        field = min(field, length(d - pos) - rad);
    }
    float coverage = clamp(0.5 - field, 0.0, 1.0);
    vec3 colour = c.rgb;
    if (VXPFIX_u_use_color) {
        float ink = clamp(float(VXPFIX_u_color_intensity), 0.0, 100.0) / 100.0 * (1.0 - smoothstep(0.2, 1.0, p));
        colour = mix(c.rgb, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * c.a, ink);
    }
    return vec4(colour, c.a) * coverage;
}
