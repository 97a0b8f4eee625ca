// Flames: fire licks up from the bottom of the frame to about
// u_flame_height percent of its height, flickering at u_speed; its body in
// Color1 with a hot yellow-white core and dark red tips, built from rising
// noise. Screened over the picture; smooth in iTime.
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
    // x across in frame heights, h upward from the bottom edge (0..1).
    float x = (tc.x - 0.5) * size.x / size.y;
    float h = tc.y;
    float height = clamp(float(VXPFIX_u_flame_height), 0.0, 100.0) / 100.0;
    if (height <= 0.0)
        return c;
    float t = VXPFIX_iTime * (0.5 + clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.5);
    // Rising, stretched noise; tongues form where it is strong.
    vec2 q = vec2(x * 5.0, h * 3.0 - t * 1.2);
    float n = VXPFIX_fbm(q, 5);
    float tongues = VXPFIX_value_noise(vec2(x * 3.0, t * 0.4)) * 0.6 + 0.4;
    float reach = height * mix(0.55, 1.25, tongues);
    float k = h / max(reach, 1.0e-3);
    // Dense at the base, breaking into tongues higher up.
    float body = clamp((1.0 - k) * 1.1 + (n - 0.55) * 2.2 * smoothstep(0.0, 0.5, k), 0.0, 1.0);
    body *= smoothstep(1.1, 0.5, k);
    body = body * body * (0.55 + 0.45 * smoothstep(0.6, 0.0, k));
    vec3 base = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 core = vec3(1.0, 0.92, 0.7);
    vec3 tip = vec3(0.35, 0.03, 0.0);
    vec3 colour = mix(tip, base, smoothstep(0.0, 0.45, body));
    colour = mix(colour, core, smoothstep(0.75, 1.0, body) * smoothstep(0.5, 0.0, k));
    float glow = 0.12 * height * exp(-h / max(height * 0.5, 1.0e-3));
    return VXPFIX_screen(c, colour * body + base * glow);
}
