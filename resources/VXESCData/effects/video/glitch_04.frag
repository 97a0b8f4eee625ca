#include "lib/noise.glsl"
#include "lib/color.glsl"

// Glitch 4: worn tape. Tracking bands roll down the picture, pulling lines
// sideways and washing them with static, with u_intensity (0-100), strongly
// in bursts every u_interval seconds; u_show_noise adds snow over the whole
// picture and u_show_scan_line fine scan lines.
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
    // A tracking band rolling down the frame (tc.y runs up).
    float band_y = 1.0 - fract(t * 0.23);
    float band = smoothstep(0.08, 0.0, abs(tc.y - band_y)) * (0.4 + 0.6 * k);
    float line = floor(tc.y / px.y);
    float jitter = (VXPFIX_hash2(vec2(line, floor(t * 25.0))) - 0.5);
    float pull = band * (0.02 + jitter * 0.03) + jitter * 0.004 * k;
    vec2 uv = vec2(clamp(tc.x + pull, 0.0, 1.0), tc.y);
    vec4 c = INPUT(uv);
    // Colour bleeding to the right, as tape chroma does.
    vec4 bleed = INPUT(vec2(clamp(uv.x - 0.01 * (0.5 + k), 0.0, 1.0), uv.y));
    c.rb = mix(c.rb, bleed.rb, 0.5);
    float snow = VXPFIX_hash2(vec2(floor(tc.x / px.x), line) + floor(t * 25.0) * 17.0);
    float static_level = band * 0.6;
    if (VXPFIX_u_show_noise)
        static_level += 0.06 + 0.25 * k;
    c.rgb = mix(c.rgb, vec3(snow * c.a), clamp(static_level, 0.0, 1.0) * 0.7);
    if (VXPFIX_u_show_scan_line) {
        float s = 0.5 + 0.5 * sin(tc.y / (2.5 * unit.y) * 3.1415927);
        c.rgb *= 1.0 - 0.25 * s;
    }
    return c;
}
