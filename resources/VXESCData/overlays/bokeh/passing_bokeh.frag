// Passing bokeh: u_bokeh_count (up to 50) large out-of-focus discs in
// Color1 glide across the frame around the height u_pos_y (thousandths,
// top 0), of around u_bokeh_size (times 5 pixels at 1080 lines), at around
// u_speed, their brightness u_intensity percent; with u_flicker they pulse.
// Screened over the picture; smooth in iTime.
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
    int count = clamp(VXPFIX_u_bokeh_count, 0, 50);
    float r0 = clamp(float(VXPFIX_u_bokeh_size), 0.0, 200.0) * 5.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.03;
    float y0 = clamp(float(VXPFIX_u_pos_y), -500.0, 1500.0) / 1000.0 - 0.5;
    float strength = clamp(float(VXPFIX_u_intensity), 0.0, 200.0) / 100.0;
    float t = VXPFIX_iTime;
    float light = 0.0;
    for (int i = 0; i < 50; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float r = r0 * mix(0.6, 1.4, VXPFIX_hash1(fi * 6.0 + 1.0));
        float span = aspect.x + 4.0 * r0 + 0.2;
        float pace = speed * mix(0.6, 1.4, VXPFIX_hash1(fi * 6.0 + 2.0));
        float x = fract(VXPFIX_hash1(fi * 6.0 + 3.0) + t * pace / span) * span - span * 0.5;
        float y = y0 + (VXPFIX_hash1(fi * 6.0 + 4.0) - 0.5) * 0.35 + 0.03 * sin(t * 0.8 + fi * 2.0);
        float pulse = VXPFIX_u_flicker ? 0.55 + 0.45 * sin(t * mix(2.0, 5.0, VXPFIX_hash1(fi * 6.0 + 5.0)) + fi) : 1.0;
        light += VXPFIX_bokeh(length(p - vec2(x, y)), r, 1.5 / unit + r * 0.12) * pulse * mix(0.5, 1.0, VXPFIX_hash1(fi * 6.0 + 6.0));
    }
    return VXPFIX_screen(c, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * light * strength * 0.8);
}
