#include "lib/noise.glsl"
#include "lib/color.glsl"

// Old film: u_gray a warm monochrome, u_flicker an uneven exposure flicker
// whose strength u_light_intensity (0-100) sets, u_blotches stains, specks
// and scratches as often as u_frequency (0-100) says, u_grain grain, u_shake a
// jittering gate and u_show_vignette darkened corners.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    float t = VXPFIX_iTime;
    float frame = floor(t * 24.0);
    float light = clamp(float(VXPFIX_u_light_intensity), 0.0, 100.0) / 100.0;
    float often = clamp(float(VXPFIX_u_frequency), 0.0, 100.0) / 100.0;
    vec2 uv = tc;
    if (VXPFIX_u_shake)
        uv += (VXPFIX_hash22(vec2(frame, 3.0)) - 0.5) * vec2(0.004, 0.008);
    vec4 c = INPUT(clamp(uv, 0.0, 1.0));
    if (VXPFIX_u_gray) {
        float l = VXPFIX_luma(c.rgb);
        c.rgb = l * vec3(1.05, 0.97, 0.82);
    }
    if (VXPFIX_u_flicker) {
        // Every frame a little brighter or darker, by up to half the light
        // intensity.
        float swing = 0.3 + 0.7 * VXPFIX_hash1(frame + 7.0);
        c.rgb *= 1.0 + (VXPFIX_hash1(frame + 19.0) > 0.5 ? 1.0 : -0.6) * swing * 0.5 * light;
    }
    if (VXPFIX_u_grain) {
        float g = VXPFIX_hash2(floor(tc / (2.0 * unit)) + frame * 13.0) - 0.5;
        c.rgb += g * 0.08 * c.a;
    }
    if (VXPFIX_u_blotches) {
        // Stains: large uneven patches of denser film that drift every
        // quarter second.
        float slot4 = floor(t * 4.0);
        float stain = VXPFIX_value_noise(tc * vec2(aspect, 1.0) * 3.0 + vec2(slot4 * 7.3, slot4 * 3.1));
        c.rgb *= 1.0 - 0.3 * often * smoothstep(0.55, 0.85, stain);
        // Specks: a few round ones per frame.
        float dirt = 0.0;
        for (int i = 0; i < 8; ++i) {
            vec2 h = VXPFIX_hash22(vec2(frame, float(i) * 5.0));
            if (VXPFIX_hash1(frame * 3.0 + float(i)) > often)
                continue;
            vec2 d = (tc - h) * vec2(aspect, 1.0);
            float r = (6.0 + 24.0 * VXPFIX_hash1(frame + float(i) * 11.0)) * unit.y;
            dirt += smoothstep(r, r * 0.4, length(d) + VXPFIX_value_noise(tc * 300.0) * r * 0.5);
        }
        // A vertical scratch that lives for a few frames.
        float slot = floor(frame / 6.0);
        if (VXPFIX_hash1(slot * 5.0) < often) {
            float x = VXPFIX_hash1(slot * 9.0 + 1.0) + sin(tc.y * 9.0 + slot) * 0.004;
            dirt += smoothstep(1.5 * unit.x, 0.0, abs(tc.x - x)) * 0.7;
        }
        c.rgb = mix(c.rgb, vec3(0.08 * c.a), clamp(dirt, 0.0, 1.0) * 0.8);
    }
    if (VXPFIX_u_show_vignette) {
        vec2 d = (tc - 0.5) * vec2(aspect, 1.0) / max(aspect, 1.0);
        c.rgb *= 1.0 - 0.7 * smoothstep(0.2, 0.75, length(d));
    }
    return vec4(clamp(c.rgb, 0.0, c.a), c.a);
}
