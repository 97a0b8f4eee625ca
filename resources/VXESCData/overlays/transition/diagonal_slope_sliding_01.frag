// Diagonal wipe: a slanted band in Color1 u_line_width pixels (at 1080 lines)
// wide, tilted u_angle degrees, sweeps across the frame (right to left, or
// left to right with u_reverse_move_direction) in 2 / u_speed seconds with
// easing u_ease_func_type, edges softened by u_feather_pct percent; with
// u_double_line a second band in Color2 follows it. Behind the sweep the
// picture settles from u_zoom_factor percent to its own size; ahead of it
// the frame is transparent with u_alpha_applied (coverage multiplying all
// four channels), else the picture shows dimmed. u_repeat sweeps again and
// again; otherwise once, after which the picture is unchanged.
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
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    float span = 2.0 / max(clamp(float(VXPFIX_u_speed), 0.0, 100.0), 0.05);
    float t = VXPFIX_iTime;
    float raw = VXPFIX_u_repeat ? fract(t / span) : t / span;
    if (raw >= 1.0)
        return INPUT(tc);
    float p = VXPFIX_ease(raw, VXPFIX_u_ease_func_type);
    float a = radians(clamp(float(VXPFIX_u_angle), -80.0, 80.0));
    vec2 st = vec2(tc.x, 1.0 - tc.y) * size / unit;
    // Position across the sweep: the slanted line's x at this height.
    float x = st.x + (st.y - 0.5 * size.y / unit) * tan(a);
    float reach = size.x / unit;
    float width = clamp(float(VXPFIX_u_line_width), 0.0, 2000.0) / 1080.0;
    float slope = abs(tan(a)) * 0.5 * size.y / unit;
    float travel = reach + 2.0 * slope + 2.5 * width;
    float front = VXPFIX_u_reverse_move_direction ? -slope - width + p * travel : reach + slope + width - p * travel;
    float ahead = VXPFIX_u_reverse_move_direction ? x - front : front - x;
    float feather = max(clamp(float(VXPFIX_u_feather_pct), 0.0, 100.0) / 100.0 * width, 1.5 / unit);
    float band1 = smoothstep(-feather, 0.0, -ahead) * (1.0 - smoothstep(width - feather, width, -ahead));
    float band2 = VXPFIX_u_double_line ? smoothstep(-feather, 0.0, -ahead - width * 1.25) * (1.0 - smoothstep(width * 0.5 - feather, width * 0.5, -ahead - width * 1.25)) : 0.0;
    float passed = smoothstep(-feather, 0.0, -ahead - width * (VXPFIX_u_double_line ? 1.75 : 1.0));
    // The picture behind the sweep zooms back from the zoom factor.
    float zoom = mix(clamp(float(VXPFIX_u_zoom_factor), 10.0, 1000.0) / 100.0, 1.0, p);
    vec4 c = INPUT((tc - 0.5) / zoom + 0.5);
    vec4 plain = INPUT(tc);
    vec4 before = VXPFIX_u_alpha_applied ? vec4(0.0) : vec4(plain.rgb * 0.35, plain.a);
    vec4 result = mix(before, c, passed);
    result = mix(result, vec4(VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb), 1.0), band2);
    result = mix(result, vec4(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), 1.0), band1);
    return result;
}
