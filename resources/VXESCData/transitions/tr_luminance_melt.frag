#include "lib/noise.glsl"

// Luminance melt: the old picture runs down the frame like wet paint, its
// dark parts faster than its bright ones, uncovering the new one from the
// top. The direction (only 0 offered) seeds the drips.
#include "lib/pair.glsl"

// The old picture alone, for the drop's search.
vec4 VXPFIX_from(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT1(uv) : INPUT2(uv);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    float seed = float(VXPFIX_u_direction_type) * 17.0;
    // Drips: how fast each column runs, varying smoothly across the frame.
    float n = VXPFIX_value_noise(vec2(tc.x * 18.0 + seed, 1.5)) * 0.6 + VXPFIX_value_noise(vec2(tc.x * 55.0 + seed, 7.5)) * 0.4;
    // The old picture runs down, dark parts faster than bright ones: the
    // point seen here has come from above by a drop that depends on its own
    // lightness (three steps of a fixed-point search). By the end every
    // point has dropped out of the frame.
    float base = p * p * (0.75 + 0.25 * n);
    float drop = base * 1.35;
    vec4 a = vec4(0.0);
    for (int i = 0; i < 3; ++i) {
        a = VXPFIX_from(vec2(tc.x, clamp(tc.y + drop, 0.0, 1.0)));
        float light = sqrt(clamp(dot(a.rgb, vec3(0.2126, 0.7152, 0.0722)), 0.0, 1.0));
        drop = base * (1.35 + 1.6 * (1.0 - light));
    }
    vec4 from, to;
    VXPFIX_pair(ends ? tc : vec2(tc.x, clamp(tc.y + drop, 0.0, 1.0)), tc, from, to);
    float keep = clamp((1.0 - tc.y - drop) / px.y + 0.5, 0.0, 1.0);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(to, from, keep));
}
