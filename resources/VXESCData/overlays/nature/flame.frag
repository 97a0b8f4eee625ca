// Flames: fire licks up from the bottom of the frame to about
// u_flame_height percent of its height, flickering at u_speed; its body in
// Color1 with a hot yellow-white core and dark red tips, built from rising
// noise. The fire covers the picture, its glow is screened around it;
// smooth in iTime.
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
    // k: 0 at the bottom edge, 1 at the flame height.
    float k = h / height;
    // Rising noise stretched upward, its columns swaying, so the fire breaks
    // into tall licking tongues rather than a blur.
    float sway = (VXPFIX_value_noise(vec2(x * 2.0, h * 2.0 - t * 0.8)) - 0.5) * 0.25 * k;
    vec2 q = vec2((x + sway) * 7.0, h * 2.5 / height - t * 2.2);
    float n = VXPFIX_fbm(q, 5);
    // Each tongue reaches its own height, changing slowly.
    float tongues = VXPFIX_value_noise(vec2((x + sway) * 5.0, t * 0.6));
    float reach = mix(0.55, 1.3, tongues);
    float field = (1.0 - k / reach) * 1.2 + (n - 0.5) * (0.6 + 1.6 * min(k, 1.0));
    // Nothing breaks loose far above the flames.
    field = min(field, (1.4 - k) * 2.5);
    if (field <= -0.1)
        return VXPFIX_screen(c, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * 0.15 * exp(-k * 2.0) * height);
    // Colour by heat: dark red at the tips, Color1 in the body, yellow and
    // white at the hot base.
    float heat = clamp(field / 1.3, 0.0, 1.0);
    vec3 base = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 tip = vec3(0.45, 0.04, 0.0);
    vec3 hot = vec3(1.0, 0.75, 0.2);
    vec3 core = vec3(1.0, 0.95, 0.8);
    vec3 colour = mix(tip, base, smoothstep(0.0, 0.3, heat));
    colour = mix(colour, hot, smoothstep(0.5, 0.85, heat));
    colour = mix(colour, core, smoothstep(0.9, 1.0, heat) * smoothstep(0.4, 0.05, k));
    // Opaque body, thin ragged edges, a glow screened around it.
    float cover = smoothstep(-0.05, 0.2, field);
    vec4 lit = VXPFIX_screen(c, base * 0.15 * exp(-k * 2.0) * height);
    return vec4(mix(lit.rgb, colour * c.a, cover), c.a);
}
