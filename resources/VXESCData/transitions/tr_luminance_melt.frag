#include "lib/noise.glsl"

// Luminance melt: the old picture sags and drips downwards, its dark parts
// dissolving first and its bright parts last, uncovering the new one. The
// direction (only 0 offered) seeds the drips.
vec4 VXPFIX_from(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT1(uv) : INPUT2(uv);
}

vec4 VXPFIX_to(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT2(uv) : INPUT1(uv);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    if (!(p > 0.0))
        return VXPFIX_from(tc);
    if (p >= 1.0)
        return VXPFIX_to(tc);
    float seed = float(VXPFIX_u_direction_type) * 17.0;
    // Drips: a sag that varies smoothly across the frame.
    float n = VXPFIX_value_noise(vec2(tc.x * 18.0 + seed, 1.5)) * 0.6 + VXPFIX_value_noise(vec2(tc.x * 55.0 + seed, 7.5)) * 0.4;
    float sag = p * p * (0.25 + 0.75 * n);
    float y = tc.y + sag;
    vec4 a = VXPFIX_from(vec2(tc.x, clamp(y, 0.0, 1.0)));
    // sRGB-like lightness of the old picture where it sags to.
    float light = sqrt(clamp(dot(a.rgb, vec3(0.2126, 0.7152, 0.0722)), 0.0, 1.0));
    // Parts darker than the threshold have gone; it rises past every value.
    float threshold = p * 1.5 - 0.2 + 0.2 * n;
    float keep = smoothstep(threshold - 0.04, threshold + 0.04, light + 0.15 * n);
    keep *= clamp((1.0 - y) / px.y + 0.5, 0.0, 1.0);
    keep *= 1.0 - smoothstep(0.9, 1.0, p);
    return mix(VXPFIX_to(tc), a, keep);
}
