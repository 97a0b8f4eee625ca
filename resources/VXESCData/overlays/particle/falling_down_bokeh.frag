// Falling bokeh: u_bokeh_count out-of-focus discs of light in Color1 (up to
// 200) drifting down the frame, each of its own size around u_bokeh_size
// (times 3 pixels at 1080 lines), pace around u_speed and brightness around
// u_intensity percent (times 5), swaying gently; screened over the picture.
// Positions are a smooth function of iTime.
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
    float baseR = clamp(float(VXPFIX_u_bokeh_size), 0.0, 100.0) * 3.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.02;
    float strength = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.05;
    float t = VXPFIX_iTime;
    float soft = 1.5 / unit + baseR * 0.15;
    float light = 0.0;
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float r = baseR * mix(0.5, 1.5, VXPFIX_hash1(fi * 5.0 + 1.0));
        float pace = speed * mix(0.6, 1.4, VXPFIX_hash1(fi * 5.0 + 2.0));
        float span = 1.0 + 2.0 * r + 0.1;
        float y = fract(VXPFIX_hash1(fi * 5.0 + 3.0) + t * pace / span) * span - span * 0.5;
        float x = (VXPFIX_hash1(fi * 5.0 + 4.0) - 0.5) * (aspect.x + 2.0 * r) +
                  0.03 * sin(t * 0.7 + fi * 1.7);
        float b = VXPFIX_bokeh(length(p - vec2(x, y)), r, soft);
        light += b * mix(0.35, 1.0, VXPFIX_hash1(fi * 5.0 + 5.0));
    }
    return VXPFIX_screen(c, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * light * strength);
}
