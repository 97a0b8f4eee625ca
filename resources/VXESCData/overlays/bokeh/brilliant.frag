// Brilliant bokeh: u_bokeh_count (up to 200) glittering discs of light, each
// a mix of Color1 and Color2, of around u_bokeh_size (times 5 pixels at 1080
// lines), drifting slowly at u_speed and sparkling: every disc now and then
// flares with a four-pointed glint. u_bokeh_intensity (percent) sets their
// brightness. Screened over the picture; smooth in iTime.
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
    float r0 = clamp(float(VXPFIX_u_bokeh_size), 0.0, 100.0) * 5.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.01;
    float strength = clamp(float(VXPFIX_u_bokeh_intensity), 0.0, 400.0) / 100.0;
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    float t = VXPFIX_iTime;
    vec3 light = vec3(0.0);
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        vec2 home = (vec2(VXPFIX_hash1(fi * 8.0 + 1.0), VXPFIX_hash1(fi * 8.0 + 2.0)) - 0.5) * (aspect + 0.2);
        float ang = VXPFIX_hash1(fi * 8.0 + 3.0) * 6.2831853;
        vec2 drift = vec2(cos(ang), sin(ang)) * speed * t;
        vec2 pos = mod(home + drift + aspect * 0.5 + 0.1, aspect + 0.2) - aspect * 0.5 - 0.1;
        float r = r0 * mix(0.4, 1.4, VXPFIX_hash1(fi * 8.0 + 4.0));
        vec2 d = p - pos;
        float dist = length(d);
        vec3 colour = mix(c1, c2, VXPFIX_hash1(fi * 8.0 + 5.0)) * 1.6 + 0.15;
        float disc = VXPFIX_bokeh(dist, r, 1.5 / unit + r * 0.3) * 0.45;
        // The glint: a four-pointed star that swells and fades.
        float phase = sin(t * mix(1.5, 3.5, VXPFIX_hash1(fi * 8.0 + 6.0)) + fi * 3.7);
        float flare = smoothstep(0.55, 1.0, phase);
        float cross = min(abs(d.x), abs(d.y));
        float glint = exp(-cross * cross / (r * r * 0.004)) * exp(-dist / (r * 2.5)) + exp(-dist * dist / (r * r * 0.05));
        light += colour * (disc + glint * flare * 0.9);
    }
    return VXPFIX_screen(c, light * strength);
}
