// Fine snow: four layers of small flakes drifting down and sideways at
// u_speed, u_snow_amount (1-20) setting how many; with u_fog a haze in
// Color1 of u_fog_intensity percent, thicker toward the top. Screened over
// the picture; smooth in iTime.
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
    vec2 p = vec2((tc.x - 0.5) * size.x, (1.0 - tc.y) * size.y) / unit;
    float t = VXPFIX_iTime * (0.3 + clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.3);
    float amount = clamp(float(VXPFIX_u_snow_amount), 0.0, 20.0) / 20.0;
    float snow = 0.0;
    for (int layer = 0; layer < 4; ++layer) {
        float fl = float(layer);
        float scale = mix(26.0, 9.0, fl / 3.0);
        vec2 q = p * scale;
        q += vec2(sin(t * 0.4 + fl) * 0.8, -t * mix(0.8, 1.6, fl / 3.0));
        vec2 id = floor(q);
        float seed = VXPFIX_hash2(id + fl * 31.0);
        if (seed > 0.15 + 0.6 * amount)
            continue;
        vec2 at = id + 0.5 + 0.35 * (VXPFIX_hash22(id + fl * 7.0) - 0.5) * 2.0;
        at.x += 0.25 * sin(t * mix(0.6, 1.4, seed) + seed * 40.0);
        float d = length(q - at) / scale * unit;
        float rad = mix(0.8, 2.2, fl / 3.0) * unit / 1080.0 * 2.0 + 0.5;
        snow += (1.0 - smoothstep(rad * 0.5, rad, d)) * mix(0.5, 0.95, fl / 3.0);
    }
    vec4 result = VXPFIX_screen(c, vec3(0.95, 0.97, 1.0) * snow);
    if (VXPFIX_u_fog) {
        float fog = clamp(float(VXPFIX_u_fog_intensity), 0.0, 100.0) / 100.0 * 0.6 * (0.5 + 0.5 * tc.y);
        result.rgb = mix(result.rgb, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * c.a, fog);
    }
    return result;
}
