// Under water, wavering: the picture sways as if seen through moving water
// (u_intensity percent sets how much), tinted slightly and lit by a net of
// rippling caustic light in Color1, all moving at u_speed. Smooth in iTime;
// intensity 0 gives the picture unchanged.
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
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    vec2 aspect = size / unit;
    vec2 p = vec2(tc.x, 1.0 - tc.y) * aspect;
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.1;
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    vec2 wobble = vec2(VXPFIX_value_noise3(vec3(p * 3.0, t)), VXPFIX_value_noise3(vec3(p * 3.0 + 9.0, t))) - 0.5;
    vec4 c = INPUT(clamp(tc + wobble * 0.025 * amount, 0.0, 1.0));
    float a = VXPFIX_value_noise3(vec3(p * 5.0, t * 0.8));
    float b = VXPFIX_value_noise3(vec3(p * 5.0 + 23.0, t * 1.1));
    float caustic = pow(max(1.0 - abs(a - b) * 2.0, 0.0), 10.0);
    vec3 light = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 rgb = mix(c.rgb, c.rgb * vec3(0.75, 0.95, 1.1), 0.4 * amount);
    rgb += light * caustic * 0.35 * amount * c.a;
    return vec4(rgb, c.a);
}
