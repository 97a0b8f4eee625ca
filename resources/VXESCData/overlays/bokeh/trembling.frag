// Trembling bokeh: u_bokeh_count (up to 200) discs of light, each a mix of
// Color1 and Color2, of around u_bokeh_size (times 6 pixels at 1080 lines),
// that hover where they are, quivering at u_speed and flickering at
// u_flickering_speed; u_intensity (times 20 percent) sets their brightness;
// u_vignette darkens the frame's edges. Screened over the picture; smooth in
// iTime.
#include "lib/color.glsl"
#include "lib/noise.glsl"
// The frame's size in pixels: the bound size, or from the coordinate steps
// where none is bound.
vec2 VXPFIX_frame_size(vec2 tc)
{
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    return (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
}

// Light screened over the picture (linear, either alpha form).
vec4 VXPFIX_screen(vec4 c, vec3 light)
{
    vec3 l = clamp(light, 0.0, 1.0) * c.a;
    return vec4(c.rgb + l * (1.0 - clamp(c.rgb / max(c.a, 1.0e-6), 0.0, 1.0)), c.a);
}

// A bokeh disc at distance d from its centre: full inside, a brighter rim,
// an edge soft over soft units.
float VXPFIX_bokeh(float d, float radius, float soft)
{
    float edge = 1.0 - smoothstep(radius - soft, radius + soft * 0.25, d);
    float rim = smoothstep(radius * 0.35, radius, d);
    return edge * (0.5 + 0.5 * rim);
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    vec2 aspect = size / unit;
    vec2 p = (vec2(tc.x, 1.0 - tc.y) - 0.5) * aspect;
    int count = clamp(VXPFIX_u_bokeh_count, 0, 200);
    float r0 = clamp(float(VXPFIX_u_bokeh_size), 0.0, 100.0) * 6.0 / 1080.0;
    float quiver = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.6;
    float flick = clamp(float(VXPFIX_u_flickering_speed), 0.0, 100.0) * 0.6;
    float strength = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.2;
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    float t = VXPFIX_iTime;
    vec3 light = vec3(0.0);
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        vec2 home = (vec2(VXPFIX_hash1(fi * 9.0 + 1.0), VXPFIX_hash1(fi * 9.0 + 2.0)) - 0.5) * aspect;
        vec2 jitter = vec2(VXPFIX_value_noise(vec2(t * quiver, fi * 3.0)), VXPFIX_value_noise(vec2(t * quiver, fi * 3.0 + 50.0))) - 0.5;
        vec2 pos = home + jitter * r0 * 1.2;
        float r = r0 * mix(0.5, 1.5, VXPFIX_hash1(fi * 9.0 + 3.0));
        float level = 0.35 + 0.65 * VXPFIX_value_noise(vec2(t * flick * 0.5, fi * 7.0 + 100.0));
        // Lifted toward white, so dark colours still glow over a bright picture.
        light += (mix(c1, c2, VXPFIX_hash1(fi * 9.0 + 4.0)) * 1.6 + 0.12) * VXPFIX_bokeh(length(p - pos), r, 1.5 / unit + r * 0.25) * level;
    }
    vec4 result = VXPFIX_screen(c, light * strength);
    if (VXPFIX_u_vignette)
        result.rgb *= 1.0 - 0.6 * smoothstep(0.35, 1.0, length(p / aspect) * 1.41421356);
    return result;
}
