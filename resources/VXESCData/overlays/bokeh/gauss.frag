// Gauss lights: three large, very soft blooms of light in Color1, Color2 and
// Color3 wandering slowly over the frame at u_speed, their strength
// u_intensity percent; screened over the picture. Smooth in iTime.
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
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.03;
    float strength = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    vec3 colours[3];
    colours[0] = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    colours[1] = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    colours[2] = VXPFIX_srgb_to_linear(VXPFIX_u_color3.rgb);
    vec3 light = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        float fi = float(i);
        vec2 pos = vec2(VXPFIX_value_noise(vec2(t + fi * 10.0, 1.0)) - 0.5, VXPFIX_value_noise(vec2(t + fi * 10.0, 7.0)) - 0.5) * aspect * 1.3;
        float sigma = 0.13 + 0.04 * fi;
        float d = length(p - pos);
        light += colours[i] * exp(-d * d / (2.0 * sigma * sigma));
    }
    return VXPFIX_screen(c, light * strength * 0.8);
}
