// Rising bokeh: u_bokeh_count soft discs of light (up to 200), each a mix of
// Color1 and Color2, floating upward at around u_speed while they slowly
// breathe in and out, their size around u_bokeh_size (times 6 pixels at 1080
// lines) and brightness around u_intensity (times 20 percent); screened
// over the picture. Smooth in iTime.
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
    float baseR = clamp(float(VXPFIX_u_bokeh_size), 0.0, 100.0) * 6.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.015;
    float strength = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.2;
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    float t = VXPFIX_iTime;
    vec3 light = vec3(0.0);
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float r = baseR * mix(0.4, 1.6, VXPFIX_hash1(fi * 7.0 + 1.0));
        float pace = speed * mix(0.5, 1.5, VXPFIX_hash1(fi * 7.0 + 2.0));
        float span = 1.0 + 2.0 * r + 0.1;
        float y = span * 0.5 - fract(VXPFIX_hash1(fi * 7.0 + 3.0) + t * pace / span) * span;
        float x = (VXPFIX_hash1(fi * 7.0 + 4.0) - 0.5) * (aspect.x + 2.0 * r) + 0.02 * sin(t * 0.5 + fi);
        float breathe = 0.6 + 0.4 * sin(t * mix(0.5, 1.5, VXPFIX_hash1(fi * 7.0 + 6.0)) + fi * 2.3);
        float b = VXPFIX_bokeh(length(p - vec2(x, y)), r, 1.5 / unit + r * 0.2);
        // Lifted toward white, so dark colours still glow over a bright picture.
        light += b * breathe * (mix(c1, c2, VXPFIX_hash1(fi * 7.0 + 5.0)) * 1.6 + 0.12);
    }
    return VXPFIX_screen(c, light * strength);
}
