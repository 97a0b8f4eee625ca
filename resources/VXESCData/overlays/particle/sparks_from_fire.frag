// Sparks from a fire: u_sparks_amount (times 6, up to 180) glowing embers
// rise from below the frame, u_sparks_size (times 1.6 pixels at 1080 lines)
// across, at around u_speed, tilted by u_angle degrees, wandering in the
// heat and cooling from yellow-white to deep red as they go out; with a
// faint glow along the bottom. Screened over the picture; smooth in iTime.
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
    int count = clamp(VXPFIX_u_sparks_amount * 6, 0, 180);
    float r0 = clamp(float(VXPFIX_u_sparks_size), 0.0, 100.0) * 1.6 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.05;
    float a = radians(clamp(float(VXPFIX_u_angle), -80.0, 80.0));
    vec2 up = vec2(sin(a), -cos(a));
    vec2 side = vec2(-up.y, up.x);
    float t = VXPFIX_iTime;
    vec3 light = vec3(0.0);
    for (int i = 0; i < 180; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float life = mix(1.5, 3.0, VXPFIX_hash1(fi * 6.0 + 1.0)) / max(speed, 0.05);
        float age = fract(VXPFIX_hash1(fi * 6.0 + 2.0) + t / life);
        float travel = age * mix(0.7, 1.3, VXPFIX_hash1(fi * 6.0 + 3.0)) * 1.2;
        vec2 start = vec2((VXPFIX_hash1(fi * 6.0 + 4.0) - 0.5) * aspect.x * 1.2, 0.55);
        float wander = (VXPFIX_value_noise(vec2(fi * 3.1, age * 4.0)) - 0.5) * 0.25 * age;
        vec2 pos = start + up * travel + side * wander;
        float r = r0 * mix(0.6, 1.4, VXPFIX_hash1(fi * 6.0 + 5.0)) * (1.0 - 0.5 * age);
        float d = length(p - pos);
        float glow = exp(-d * d / max(r * r, 1.0e-8)) + 0.25 * exp(-d * d / max(9.0 * r * r, 1.0e-8));
        float heat = 1.0 - age;
        vec3 colour = mix(vec3(0.6, 0.05, 0.0), mix(vec3(1.0, 0.45, 0.05), vec3(1.0, 0.9, 0.6), heat), heat);
        light += glow * colour * smoothstep(0.0, 0.1, age) * sqrt(heat) * 2.0;
    }
    // The fire's light from below.
    light += vec3(1.0, 0.35, 0.05) * 0.18 * smoothstep(0.1, 0.5, p.y) * float(count > 0);
    return VXPFIX_screen(c, light);
}
