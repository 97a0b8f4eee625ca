// Travelling mist: a band of drifting fog in Color1 centred at u_pos_y
// (thousandths of the height, top 0), u_intensity percent thick, rolling
// sideways at u_speed; u_luminance (0-100) makes it glow. Smooth in iTime.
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
    vec2 p = vec2(tc.x * size.x / size.y, 1.0 - tc.y);
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.03;
    float centre = clamp(float(VXPFIX_u_pos_y), -500.0, 1500.0) / 1000.0;
    float band = exp(-(((p.y - centre) / 0.28) * ((p.y - centre) / 0.28)));
    float n = VXPFIX_fbm(vec2(p.x * 2.0 - t, p.y * 4.0) , 5);
    float n2 = VXPFIX_fbm(vec2(p.x * 4.0 - t * 1.7 + 5.0, p.y * 6.0 + 3.0), 4);
    float density = smoothstep(0.3, 0.8, n * 0.65 + n2 * 0.35) * band;
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0 * 0.75;
    vec3 fogColour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    float glow = clamp(float(VXPFIX_u_luminance), 0.0, 100.0) / 100.0;
    float a = clamp(density * amount, 0.0, 1.0);
    vec3 rgb = mix(c.rgb, fogColour * c.a, a) + fogColour * glow * density * 0.5 * c.a;
    return vec4(rgb, c.a);
}
