#include "lib/noise.glsl"
#include "lib/color.glsl"

// Glitch 2: analog interference. Lines of the picture wobble and tear
// sideways with u_intensity (0-100), strongly in bursts every u_interval
// seconds; u_show_vignette darkens the corners, u_show_scan_line lays fine
// scan lines over it and u_horiz_scatter scatters pixels along the lines.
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
    float t = VXPFIX_iTime;
    float k = amount * VXPFIX_burst(t, interval);
    // A travelling wobble plus a tear where a noise band passes.
    float y = tc.y;
    float wobble = (VXPFIX_gradient_noise(vec2(y * 12.0, t * 3.0)) * 0.012 + sin(y * 90.0 + t * 20.0) * 0.002) * k;
    float tear_pos = fract(t * 0.37);
    float tear = exp(-abs(y - tear_pos) * 40.0) * 0.08 * k;
    float scatter = VXPFIX_u_horiz_scatter ? (VXPFIX_hash2(vec2(floor(tc.x / px.x), floor(y / px.y) + floor(t * 25.0))) - 0.5) * 0.03 * k : 0.0;
    vec2 uv = vec2(clamp(tc.x + wobble + tear + scatter, 0.0, 1.0), y);
    vec4 c = INPUT(uv);
    // A slight colour fringe on the tear.
    c.r = INPUT(vec2(clamp(uv.x + 0.006 * k, 0.0, 1.0), y)).r;
    if (VXPFIX_u_show_scan_line) {
        float line = 0.5 + 0.5 * sin(tc.y / (3.0 * unit.y) * 3.1415927);
        c.rgb *= 1.0 - 0.22 * line;
    }
    if (VXPFIX_u_show_vignette) {
        vec2 d = (tc - 0.5) * vec2(aspect, 1.0) / max(aspect, 1.0);
        c.rgb *= 1.0 - 0.6 * smoothstep(0.25, 0.75, length(d) * 1.1);
    }
    return c;
}
