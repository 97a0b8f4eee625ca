// Diagonal shine: a soft slanted bar of light in Color1, u_line_width pixels
// (at 1080 lines) wide, tilted u_angle degrees, sweeps over the picture from
// left to right in 2 / u_speed seconds after u_start_offset seconds, with
// easing u_ease_func_type; u_feather_pct (percent) softens it and
// u_light_intensity (0-10) sets its brightness; u_double_line adds a
// thinner second bar. With u_alpha_applied the picture is revealed by the
// sweep (transparent ahead of it, coverage multiplying all four channels).
// u_repeat sweeps again and again; otherwise once, after which the picture
// is unchanged.
#include "lib/color.glsl"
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
// Easing of a 0..1 progress: 0 linear, 1 ease in, 2 ease out, 3 ease in and
// out (cubic), 4 (and others) ease out with a soft landing (quintic).
float VXPFIX_ease(float x, int type)
{
    x = clamp(x, 0.0, 1.0);
    if (type == 0)
        return x;
    if (type == 1)
        return x * x * x;
    if (type == 2)
        return 1.0 - (1.0 - x) * (1.0 - x) * (1.0 - x);
    if (type == 3)
        return x < 0.5 ? 4.0 * x * x * x : 1.0 - 4.0 * (1.0 - x) * (1.0 - x) * (1.0 - x);
    float y = 1.0 - x;
    return 1.0 - y * y * y * y * y;
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    float span = 2.0 / max(clamp(float(VXPFIX_u_speed), 0.0, 100.0), 0.05);
    float t = VXPFIX_iTime - clamp(VXPFIX_u_start_offset, -3600.0, 3600.0);
    if (t < 0.0)
        return VXPFIX_u_alpha_applied ? vec4(0.0) : c;
    float raw = VXPFIX_u_repeat ? fract(t / span) : t / span;
    if (raw >= 1.0)
        return c;
    float p = VXPFIX_ease(raw, VXPFIX_u_ease_func_type);
    float a = radians(clamp(float(VXPFIX_u_angle), -80.0, 80.0));
    vec2 st = vec2(tc.x, 1.0 - tc.y) * size / unit;
    float x = st.x + (st.y - 0.5 * size.y / unit) * tan(a);
    float width = max(clamp(float(VXPFIX_u_line_width), 0.0, 2000.0) / 1080.0, 1.0 / unit);
    float slope = abs(tan(a)) * 0.5 * size.y / unit;
    float front = -slope - width + p * (size.x / unit + 2.0 * slope + 2.0 * width);
    float d = x - front;
    float feather = clamp(float(VXPFIX_u_feather_pct), 0.0, 100.0) / 100.0;
    float soft = mix(0.1, 1.0, feather);
    float bar = 1.0 - smoothstep(width * 0.5 * (1.0 - soft), width * 0.5, abs(d));
    float bar2 = VXPFIX_u_double_line ? 1.0 - smoothstep(width * 0.15 * (1.0 - soft), width * 0.15, abs(d + width * 0.9)) : 0.0;
    float strength = clamp(float(VXPFIX_u_light_intensity), 0.0, 10.0) / 10.0 * 1.5;
    vec3 light = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * (bar + bar2 * 0.7) * strength;
    vec4 result = VXPFIX_screen(c, light);
    if (VXPFIX_u_alpha_applied)
        result *= clamp(-d / max(width * 0.5, 1.0e-4) + 1.0, 0.0, 1.0);
    return result;
}
