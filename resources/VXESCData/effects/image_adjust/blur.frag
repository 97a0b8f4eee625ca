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

// The 64 taps: offset in deviations (golden-angle spiral, radius
// sqrt((i + 0.5) / 64) * 2.5, angle i * 2.39996323) and the Gaussian weight
// of that radius, divided by the sum of all weights with the centre's 1.
// Kept as constants: a software rasteriser would otherwise compute the
// sqrt, cos, sin and exp of every tap again for each block of pixels.
const float VXPFIX_centre_weight = 0.04859505;
const vec3 VXPFIX_taps[64] = vec3[64](
    vec3(0.220971, 0.000000, 0.0474230), vec3(-0.282215, 0.258532, 0.0451631), vec3(0.043198, -0.492214, 0.0430108),
    vec3(0.355714, 0.463966, 0.0409611), vec3(-0.652779, -0.115467, 0.0390091), vec3(0.618369, -0.393356, 0.0371501),
    vec3(-0.206832, 0.769406, 0.0353797), vec3(-0.394452, -0.759493, 0.0336937), vec3(0.855803, 0.312538, 0.0320880),
    vec3(-0.890320, 0.367511, 0.0305589), vec3(0.429193, -0.917161, 0.0291026), vec3(0.317163, 1.011165, 0.0277157),
    vec3(-0.955932, -0.553982, 0.0263949), vec3(1.121417, -0.246540, 0.0251370), vec3(-0.684384, 0.973465, 0.0239391),
    vec3(-0.158108, -1.220112, 0.0227983), vec3(0.970631, 0.818049, 0.0217118), vec3(-1.306165, 0.054014, 0.0206772),
    vec3(0.952747, -0.948111, 0.0196918), vec3(-0.063742, 1.378490, 0.0187534), vec3(-0.906542, -1.086340, 0.0178597),
    vec3(1.436062, 0.193220, 0.0170086), vec3(-1.216773, 0.846599, 0.0161980), vec3(0.332492, -1.477962, 0.0154261),
    vec3(0.769037, 1.342073, 0.0146910), vec3(-1.503395, -0.479624, 0.0139909), vec3(1.460357, -0.674722, 0.0133241),
    vec3(-0.632663, 1.511716, 0.0126892), vec3(-0.564638, -1.569837, 0.0120845), vec3(1.502440, 0.789641, 0.0115086),
    vec3(-1.668833, 0.439899, 0.0109601), vec3(0.948576, -1.475254, 0.0104378), vec3(0.301748, 1.755784, 0.0099404),
    vec3(-1.430020, -1.107488, 0.0094667), vec3(1.829255, -0.151550, 0.0090156), vec3(-1.264401, 1.366780, 0.0085859),
    vec3(0.009210, -1.887953, 0.0081768), vec3(1.285762, 1.417365, 0.0077871), vec3(-1.930737, -0.178940, 0.0074160),
    vec3(1.564468, -1.187376, 0.0070626), vec3(-0.355951, 1.956624, 0.0067260), vec3(-1.072210, -1.703849, 0.0064055),
    vec3(1.964800, 0.538470, 0.0061002), vec3(-1.833714, 0.941032, 0.0058095), vec3(0.724654, -1.954630, 0.0055327),
    vec3(0.794779, 1.952354, 0.0052690), vec3(-1.925660, -0.912606, 0.0050179), vec3(2.058158, -0.634552, 0.0047788),
    vec3(-1.100391, 1.877623, 0.0045510), vec3(-0.461608, -2.149628, 0.0043342), vec3(1.810443, 1.286054, 0.0041276),
    vec3(-2.225393, 0.277346, 0.0039309), vec3(1.467636, -1.724239, 0.0037436), vec3(0.083300, 2.284222, 0.0035652),
    vec3(-1.619317, -1.643191, 0.0033953), vec3(2.325035, 0.118881, 0.0032335), vec3(-1.810808, 1.496180, 0.0030794),
    vec3(0.327438, -2.346917, 0.0029326), vec3(1.355512, 1.968623, 0.0027929), vec3(-2.349123, -0.540528, 0.0026598),
    vec3(2.114842, -1.198185, 0.0025330), vec3(-0.756230, 2.331089, 0.0024123), vec3(-1.025243, -2.247753, 0.0022974),
    vec3(2.292440, 0.972570, 0.0021879));

vec4 VXPFIX_top_down(vec2 tc)
{
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    vec4 c = VXPFIX_input_td(tc);
    if (k <= 0.0)
        return c;
    vec2 step = VXPFIX_unit(tc) * (15.0 * k);
    vec4 sum = c * VXPFIX_centre_weight;
    for (int i = 0; i < 64; ++i)
        sum += VXPFIX_input_td(tc + VXPFIX_taps[i].xy * step) * VXPFIX_taps[i].z;
    return sum;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
