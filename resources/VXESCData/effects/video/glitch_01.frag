#include "lib/noise.glsl"
#include "lib/color.glsl"

// Glitch 1: digital break-up. Horizontal slices of the picture jump
// sideways and its colour channels come apart, strongly in bursts, with
// u_intensity (0-100) setting how far.
// Burst strength at time t: a burst of about 0.3 s at a random moment of
// every interval of u_interval seconds (1-10), and a faint unrest between.
float VXPFIX_burst(float t, float interval)
{
    float slot = floor(t / interval);
    float start = VXPFIX_hash1(slot * 7.0 + 3.0) * max(interval - 0.3, 0.0);
    float local = t - slot * interval - start;
    float burst = local > 0.0 && local < 0.3 ? 1.0 : 0.0;
    return max(burst, 0.25);
}

vec4 FUNCNAME(vec2 tc)
{
    float interval = clamp(float(VXPFIX_u_interval), 1.0, 10.0);
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    // The picture changes 12 times a second, as a broken decoder does.
    float step_t = floor(VXPFIX_iTime * 12.0);
    float k = amount * VXPFIX_burst(VXPFIX_iTime, interval);
    if (k <= 0.0)
        return INPUT(tc);
    // Slices of random height.
    float band = floor(tc.y * mix(8.0, 28.0, VXPFIX_hash1(step_t)));
    float r = VXPFIX_hash2(vec2(band, step_t));
    float shift = r > 0.55 ? (VXPFIX_hash2(vec2(band + 11.0, step_t)) - 0.5) * 0.25 * k : 0.0;
    float split = 0.02 * k * (VXPFIX_hash1(step_t + 5.0) - 0.3);
    vec2 uv = vec2(fract(tc.x + shift), tc.y);
    vec4 c = INPUT(uv);
    vec4 red = INPUT(vec2(fract(uv.x + split), uv.y));
    vec4 blue = INPUT(vec2(fract(uv.x - split), uv.y));
    return vec4(red.r, c.g, blue.b, c.a);
}
