// Starry sky: a field of twinkling stars in Color1 (density u_density, up
// to 100) drifting slowly across at u_speed over a faint nebula in Color2
// whose strength is u_amount (0-20); with u_vignette the edges darken by
// u_vignette_intensity (0-20). Screened over the picture; smooth in iTime.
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
    float t = VXPFIX_iTime;
    vec2 drift = vec2(t * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.004, 0.0);
    // Stars: one candidate per cell of a fine grid, a share of cells lit.
    float density = clamp(float(VXPFIX_u_density), 0.0, 100.0) / 100.0;
    vec3 star = vec3(0.0);
    for (int layer = 0; layer < 2; ++layer) {
        float scale = layer == 0 ? 28.0 : 60.0;
        vec2 q = (p + drift * (1.0 + float(layer))) * scale;
        vec2 id = floor(q);
        float pick = VXPFIX_hash2(id + float(layer) * 71.0);
        if (pick < density * (layer == 0 ? 0.08 : 0.12)) {
            vec2 at = id + 0.2 + 0.6 * VXPFIX_hash22(id + 13.0);
            float d = length(q - at) / scale * unit;
            float twinkle = 0.6 + 0.4 * sin(t * mix(1.0, 4.0, pick * 4.0) + pick * 50.0);
            float bright = layer == 0 ? 1.0 : 0.55;
            star += vec3(exp(-d * d / (layer == 0 ? 2.2 : 1.2))) * twinkle * bright;
        }
    }
    float neb = VXPFIX_fbm(p * 2.2 + drift * 0.5 + vec2(3.0, 7.0), 5);
    float amount = clamp(float(VXPFIX_u_amount), 0.0, 20.0) / 20.0;
    vec3 nebula = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb) * smoothstep(0.45, 0.85, neb) * amount * 0.5;
    vec4 result = VXPFIX_screen(c, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * star + nebula);
    float vig = clamp(float(VXPFIX_u_vignette_intensity), 0.0, 20.0) / 20.0;
    float dark = smoothstep(0.35, 1.0, length(p / aspect) * 1.41421356) * vig * 0.85;
    if (VXPFIX_u_vignette)
        result.rgb *= 1.0 - dark;
    return result;
}
