#include "lib/noise.glsl"
#include "lib/color.glsl"

// Glitch 3: block corruption. Rectangular blocks of the picture jump to
// other places and flicker at u_speed (0-100) while the picture shifts in
// steps; u_intensity (0-100) sets how much breaks, strongly in bursts every
// u_interval seconds. u_rgb_split parts the colour channels, u_vertical
// makes the blocks tall columns instead of wide rows.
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
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    float interval = clamp(float(VXPFIX_u_interval), 1.0, 10.0);
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    float rate = mix(4.0, 30.0, clamp(float(VXPFIX_u_speed), 0.0, 100.0) / 100.0);
    float step_t = floor(VXPFIX_iTime * rate);
    float k = amount * VXPFIX_burst(VXPFIX_iTime, interval);
    vec2 q = VXPFIX_u_vertical ? tc.yx : tc;
    // Blocks: long in the glitch direction, thin across it.
    vec2 grid = vec2(3.0 + floor(VXPFIX_hash1(step_t) * 4.0), 14.0 + floor(VXPFIX_hash1(step_t + 1.0) * 16.0));
    vec2 cell = floor(q * grid);
    float r = VXPFIX_hash3(vec3(cell, step_t));
    vec2 shift = vec2(0.0);
    if (r < 0.35 * k)
        shift = (VXPFIX_hash22(cell + step_t) - 0.5) * vec2(0.4, 0.1);
    vec2 uq = fract(q + shift);
    vec2 uv = VXPFIX_u_vertical ? uq.yx : uq;
    vec4 c = INPUT(uv);
    if (VXPFIX_u_rgb_split) {
        // 4 to 24 pixels apart at a shorter side of 1080.
        vec2 d = (VXPFIX_u_vertical ? vec2(0.0, unit.y) : vec2(unit.x, 0.0)) * (4.0 + 20.0 * k);
        c.r = INPUT(fract(uv + d)).r;
        c.b = INPUT(fract(uv - d)).b;
    }
    // Broken blocks blink bright or dark.
    if (r < 0.08 * k)
        c.rgb = VXPFIX_hash1(r * 100.0 + step_t) > 0.5 ? c.rgb * 0.3 : min(c.rgb * 1.8 + 0.1 * c.a, vec3(c.a));
    return c;
}
