// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Noise reduction by a bilateral filter: each pixel is averaged with its
// neighbours that look alike, so grain goes and edges stay. u_intensity
// 0..100 sets how different a neighbour may be (0 gives the input);
// u_blur_intensity 0..100 widens the neighbourhood from 1 to 4 pixels (at a
// shorter side of 1080) between taps.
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
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    vec4 c = VXPFIX_input_td(tc);
    if (k <= 0.0)
        return c;
    vec2 step_ = VXPFIX_unit(tc) * (1.0 + clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) * 0.03);
    vec3 s0 = VXPFIX_linear_to_srgb(c.rgb);
    float sigma = 0.02 + 0.13 * k;
    vec4 sum = c;
    float total = 1.0;
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) {
            if (x == 0 && y == 0)
                continue;
            vec4 s = VXPFIX_input_td(tc + vec2(x, y) * step_);
            vec3 d = VXPFIX_linear_to_srgb(s.rgb) - s0;
            float w = exp(-dot(d, d) / (2.0 * sigma * sigma) - float(x * x + y * y) / 8.0);
            sum += s * w;
            total += w;
        }
    return sum / total;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
