// Shock wave: a ring races out from the frame's centre at u_speed (percent
// of the half diagonal a second, times 4), u_thickness pixels (at 1080
// lines) wide. Normally it is a bright ring in Color1 of u_intensity
// percent; with u_displacement it is a clear ring that bends the picture
// like a pressure wave, with a faint tint. u_repeat sends a new wave every
// time the last leaves the frame; otherwise one wave, after which the
// picture is unchanged.
#include "lib/color.glsl"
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
    float reach = 0.5 * length(size);
    vec2 d = (tc - 0.5) * size;
    float dist = length(d);
    float speed = max(clamp(float(VXPFIX_u_speed), 0.0, 1000.0) * 0.04, 0.01);
    float thickness = max(clamp(float(VXPFIX_u_thickness), 0.0, 2000.0) * unit / 1080.0, 1.0);
    float period = (1.0 + 2.0 * thickness / reach) / speed;
    float t = VXPFIX_iTime;
    float phase = VXPFIX_u_repeat ? fract(t / period) * period : t;
    float radius = phase * speed * reach;
    float x = (dist - radius) / thickness;
    if (abs(x) >= 1.0)
        return INPUT(tc);
    // A smooth pulse across the ring, and its slope for the bending.
    float pulse = (1.0 - x * x) * (1.0 - x * x);
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    float fade = 1.0 - smoothstep(0.7, 1.0, radius / reach);
    vec3 ring = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    if (VXPFIX_u_displacement) {
        float slope = -4.0 * x * (1.0 - x * x);
        vec2 dir = d / max(dist, 1.0e-4);
        vec2 offset = dir * slope * thickness * 0.25 * amount * fade / size;
        vec4 c = INPUT(clamp(tc - offset, 0.0, 1.0));
        return vec4(c.rgb + ring * pulse * 0.12 * amount * fade * c.a, c.a);
    }
    vec4 c = INPUT(tc);
    return VXPFIX_screen(c, ring * pulse * amount * fade * 1.2);
}
