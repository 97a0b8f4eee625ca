// Radial rays: light rays in Color1 streaming from the point u_pos_x,
// u_pos_y (pixels from the frame's centre at 1080 lines, y down), their
// reach u_star_size percent of the frame's diagonal, slowly turning and
// shimmering at u_speed. Ray types: 0 soft beams, 1 (and others) a sharp
// star of many thin rays, 2 a sunburst of broad wedges. u_brightness,
// u_contrast (-100 to 100) and u_exposure (-100 to 100, tenths of a stop)
// shape the rays; u_gamma is applied to the picture first. Normally the rays
// brighten the picture; u_apply_to_white_bg darkens with them instead (for
// light backgrounds); u_alpha_applied makes them the picture's coverage (the
// picture shows only in the rays, all four channels multiplied).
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
    float g = clamp(VXPFIX_u_gamma, 0.1, 10.0);
    vec3 straight = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    c.rgb = pow(clamp(straight, 0.0, 1.0), vec3(1.0 / g)) * c.a;
    vec2 origin = size * 0.5 + clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -100000.0, 100000.0) * unit / 1080.0;
    vec2 d = vec2(tc.x, 1.0 - tc.y) * size - origin;
    float dist = length(d) / length(size);
    float angle = atan(d.y, d.x) / 6.2831853;
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.01;
    float reach = max(clamp(float(VXPFIX_u_star_size), 0.0, 400.0) / 100.0, 1.0e-3);
    float rays;
    int type = VXPFIX_u_ray_type;
    if (type == 0) {
        rays = VXPFIX_value_noise(vec2(angle * 24.0 + t, t * 0.5)) * 0.7 + VXPFIX_value_noise(vec2(angle * 60.0 - t * 1.3, t)) * 0.3;
        rays = smoothstep(0.35, 0.9, rays);
    } else if (type == 2) {
        float w = fract(angle * 16.0 + t);
        rays = smoothstep(0.0, 0.08, w) * (1.0 - smoothstep(0.42, 0.5, w));
    } else {
        float x = angle * 90.0 + t * 3.0;
        float id = floor(x);
        float thin = mix(0.05, 0.35, VXPFIX_hash1(id)) * (0.6 + 0.4 * sin(t * 4.0 + id));
        float f = abs(fract(x) - 0.5);
        rays = clamp((thin * 0.5 - f) / max(fwidth(x), 1.0e-4) + 0.5, 0.0, 1.0) * mix(0.4, 1.0, VXPFIX_hash1(id + 7.0));
    }
    float falloff = exp(-dist / (reach * 0.22));
    float core = exp(-dist * dist / (reach * reach * 0.004));
    float v = rays * falloff + core;
    v *= exp2(clamp(float(VXPFIX_u_exposure), -100.0, 100.0) / 10.0);
    float k = clamp(float(VXPFIX_u_contrast), -100.0, 100.0) / 100.0;
    v = clamp((v - 0.5) * (1.0 + k) + 0.5 + clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 100.0, 0.0, 1.0);
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    if (VXPFIX_u_alpha_applied)
        return c * v;
    if (VXPFIX_u_apply_to_white_bg)
        return vec4(c.rgb * (1.0 - v * (1.0 - colour * 0.3)), c.a);
    return VXPFIX_screen(c, colour * v);
}
