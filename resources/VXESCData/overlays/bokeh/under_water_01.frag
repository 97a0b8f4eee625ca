// Under water: the picture sinks into water of Color2 (u_intensity percent),
// with shafts of light in Color1 slanting down from the surface above
// u_pos_x (thousandths of the width) and rippling caustic light on
// everything, all moving at u_speed. Smooth in iTime.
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

float VXPFIX_caustic(vec2 p, float t)
{
    // Bright lines where two drifting noise fields cross their middle.
    float a = VXPFIX_value_noise3(vec3(p * 6.0, t));
    float b = VXPFIX_value_noise3(vec3(p * 6.0 + 17.0, t * 1.3));
    return pow(max(1.0 - abs(a - b) * 2.0, 0.0), 8.0);
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    vec2 aspect = size / unit;
    vec2 p = vec2(tc.x, 1.0 - tc.y) * aspect;
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.08;
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    vec3 water = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    vec3 sun = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    // Depth haze: deeper (lower) is bluer and darker.
    float depth = mix(0.35, 0.8, 1.0 - tc.y) * amount;
    vec3 rgb = mix(c.rgb, c.rgb * water * 1.5 + water * 0.08 * c.a, depth);
    // Shafts from the surface point.
    vec2 source = vec2(clamp(float(VXPFIX_u_pos_x), -1000.0, 2000.0) / 1000.0 * aspect.x, -0.3);
    vec2 d = p - source;
    float angle = atan(d.x, d.y);
    float shafts = VXPFIX_value_noise(vec2(angle * 14.0, t * 0.6)) * 0.6 + VXPFIX_value_noise(vec2(angle * 31.0, t)) * 0.4;
    shafts = smoothstep(0.45, 0.95, shafts) * exp(-length(d) * 1.2);
    float caustic = VXPFIX_caustic(p, t) * (1.0 - 0.5 * (1.0 - tc.y));
    rgb += sun * (shafts * 0.55 + caustic * 0.25) * amount * c.a;
    return vec4(rgb, c.a);
}
