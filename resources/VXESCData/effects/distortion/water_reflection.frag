// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Water reflection: below a waterline at u_position (0..100 percent of the
// height from the bottom) the picture above is mirrored on rippling water.
// u_frequency (1..100) sets how close the ripples lie, u_amplitude (0..100)
// how far they bend the reflection, u_intensity (0..100) how strongly the
// water darkens it and tints it with u_color1. The ripples flow over iTime
// (seconds).
#include "lib/color.glsl"
#include "lib/noise.glsl"

// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc); // before the branch on the pixel's side of the line
    float line = 1.0 - clamp(float(VXPFIX_u_position), 0.0, 100.0) * 0.01;
    if (tc.y < line)
        return c;
    float depth = (tc.y - line) / max(1.0 - line, 1.0e-3); // 0 at the line, 1 at the bottom
    float t = mod(VXPFIX_iTime, 1000.0);
    float f = clamp(float(VXPFIX_u_frequency), 1.0, 100.0);
    // Ripples grow towards the viewer (the bottom of the frame).
    float y = (tc.y - line) / unit.y;
    float phase = f * 0.25 * pow(y + 10.0, 0.75) - t * 3.0;
    float n = VXPFIX_value_noise(vec2(tc.x / unit.x * 0.02, y * 0.05 - t * 0.5)) - 0.5;
    float amp = clamp(float(VXPFIX_u_amplitude), 0.0, 100.0) * 2.0 * (0.3 + 0.7 * depth);
    vec2 offset = vec2(sin(phase * 0.7 + n * 3.0) * amp * 0.6, sin(phase) * amp * 0.3) * unit;
    vec2 uv = vec2(tc.x, 2.0 * line - tc.y) + offset;
    vec4 r = VXPFIX_input_td(clamp(uv, vec2(0.0), vec2(1.0, line)));
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    vec3 tint = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    r.rgb = mix(r.rgb, tint * VXPFIX_luma(r.rgb) + tint * 0.15, k * (0.4 + 0.4 * depth)) * (1.0 - 0.35 * k * depth);
    // A soft seam at the waterline.
    float seam = smoothstep(0.0, 3.0 * unit.y, tc.y - line);
    return mix(c, r, seam);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
