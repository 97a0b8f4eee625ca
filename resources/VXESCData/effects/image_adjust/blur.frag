// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Gaussian blur. u_intensity 0..100 sets the radius (standard deviation up to
// 15 pixels at a shorter side of 1080; 0 gives the input). 64 taps on a
// golden-angle spiral cover the kernel out to 2.5 deviations, weighted by
// the Gaussian.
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
    vec2 unit = VXPFIX_unit(tc);
    float sigma = 15.0 * k;
    vec4 sum = c;
    float total = 1.0;
    for (int i = 0; i < 64; ++i) {
        float r = sqrt((float(i) + 0.5) / 64.0) * 2.5;
        float a = float(i) * 2.39996323;
        float w = exp(-0.5 * r * r);
        sum += VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * sigma * unit) * w;
        total += w;
    }
    return sum / total;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
