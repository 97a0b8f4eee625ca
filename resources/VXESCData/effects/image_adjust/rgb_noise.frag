// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// RGB noise: independent per-pixel noise in each colour channel, like a
// high-gain sensor, new every frame (iTime, seconds; deterministic).
// u_intensity (0..100) sets its strength (0 gives the input). With
// u_alpha_applied the noise also thins the picture's coverage, all four
// channels scaled together.
#include "lib/color.glsl"
#include "lib/noise.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    if (k <= 0.0)
        return c;
    vec2 p = floor(tc / VXPFIX_unit(tc) / 1.5);
    float frame = mod(floor(VXPFIX_iTime * 25.0 + 0.5), 1000.0);
    vec3 n = vec3(VXPFIX_hash3(vec3(p, frame)), VXPFIX_hash3(vec3(p, frame + 1000.0)), VXPFIX_hash3(vec3(p, frame + 2000.0)));
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    vec3 t = clamp(s + (n - 0.5) * k * 0.8, 0.0, 1.0);
    vec4 result = vec4(VXPFIX_srgb_to_linear(t), c.a);
    if (VXPFIX_u_alpha_applied)
        result *= 1.0 - k * 0.7 * VXPFIX_hash3(vec3(p, frame + 3000.0));
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
