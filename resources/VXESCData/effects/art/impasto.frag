// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Impasto: thick oil paint. A Kuwahara filter (the mean of the calmest of
// four quadrants) turns the picture into flat brush dabs, u_intensity
// (0..100) sets their size, and the paint is lit from the top left as a
// relief whose depth grows with u_emboss_intensity (0..10).
#include "lib/color.glsl"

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
    vec2 unit = VXPFIX_unit(tc);
    float radius = 4.0 + clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.4;
    vec2 step_ = unit * radius / 2.0;
    vec3 mean[4];
    float var[4];
    for (int q = 0; q < 4; ++q) {
        vec2 dir = vec2(q == 1 || q == 3 ? 1.0 : -1.0, q >= 2 ? 1.0 : -1.0);
        vec3 sum = vec3(0.0), sum2 = vec3(0.0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                vec3 s = VXPFIX_linear_to_srgb(VXPFIX_input_td(tc + dir * vec2(x, y) * step_).rgb);
                sum += s;
                sum2 += s * s;
            }
        mean[q] = sum / 9.0;
        vec3 v = sum2 / 9.0 - mean[q] * mean[q];
        var[q] = v.r + v.g + v.b;
    }
    vec3 paint = mean[0];
    float best = var[0];
    for (int q = 1; q < 4; ++q)
        if (var[q] < best) {
            best = var[q];
            paint = mean[q];
        }
    // Relief from the paint's own structure: neighbouring dab means.
    float depth = 0.6 + clamp(float(VXPFIX_u_emboss_intensity), 0.0, 10.0) * 0.5;
    float hl = dot(mean[0], vec3(0.333)), hr = dot(mean[3], vec3(0.333));
    float light = (hr - hl) * depth;
    vec3 t = clamp(paint * (1.0 - light * 0.8) + max(-light, 0.0) * 0.25, 0.0, 1.0);
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
