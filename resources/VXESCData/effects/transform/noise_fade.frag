// Noise fade: in the first u_enter_effect_duration seconds the picture comes
// up out of television static, and in the last u_out_effect_duration seconds
// of u_duration it dissolves into static and away; u_without_noise makes it
// a plain dissolve, pixel by pixel, without static. u_continuous_noise keeps
// a light static over the picture between the windows too; without it the
// picture is unchanged there. Gone parts are transparent: coverage
// multiplies all four channels.
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    float t = VXPFIX_iTime;
    float enter = clamp(VXPFIX_u_enter_effect_duration, 0.0, 3600.0);
    float leave = clamp(VXPFIX_u_out_effect_duration, 0.0, 3600.0);
    float duration = clamp(VXPFIX_u_duration, 0.0, 360000.0);
    float pin = enter > 0.0 ? clamp(t / enter, 0.0, 1.0) : 1.0;
    float pout = leave > 0.0 ? clamp((duration - t) / leave, 0.0, 1.0) : 1.0;
    float p = min(pin, pout);
    if (p >= 1.0 && !VXPFIX_u_continuous_noise)
        return c;
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    // Static: a new grain every 1/25 s, two pixels at 1080 lines.
    float grainSize = max(2.0 * min(size.x, size.y) / 1080.0, 1.0);
    float frame = floor(t * 25.0);
    vec2 cell = floor(tc * size / grainSize);
    float grain = VXPFIX_hash3(vec3(cell, frame));
    float order = VXPFIX_hash2(cell + 0.5 * vec2(37.0, 91.0));
    if (VXPFIX_u_without_noise) {
        // Plain dissolve: each pixel appears at its own moment.
        float shown = clamp((p * 1.1 - order) / 0.1, 0.0, 1.0);
        return c * shown;
    }
    float staticAmount = (1.0 - p) + (VXPFIX_u_continuous_noise ? 0.12 : 0.0);
    staticAmount = clamp(staticAmount, 0.0, 1.0);
    vec3 noise = vec3(grain * grain);
    float coverage = smoothstep(0.0, 0.35, p + 0.05 * grain);
    vec3 rgb = mix(c.rgb, noise * c.a, staticAmount);
    return vec4(rgb, c.a) * coverage;
}
