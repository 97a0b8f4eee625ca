// Through space: stars in Color1 rush out from the frame's centre toward the
// viewer, stretching into streaks as they pass; u_amount (times 40 stars, up
// to 400) sets how many, u_speed how fast. Screened over the picture; smooth
// in iTime.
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
    int count = clamp(VXPFIX_u_amount * 40, 0, 400);
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.06;
    float t = VXPFIX_iTime;
    float pixel = 1.0 / unit;
    float light = 0.0;
    for (int i = 0; i < 400; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float ang = VXPFIX_hash1(fi * 4.0 + 1.0) * 6.2831853;
        vec2 dir = vec2(cos(ang), sin(ang));
        // Depth runs from far (1) to the viewer (0); the screen distance grows as 1 / depth.
        float z = 1.0 - fract(VXPFIX_hash1(fi * 4.0 + 2.0) + t * speed * mix(0.7, 1.3, VXPFIX_hash1(fi * 4.0 + 3.0)));
        float near = 0.06 / max(z, 0.02);
        float far = 0.06 / max(z + 0.02 + speed * 0.02, 0.02);
        // Distance of p to the streak from far to near along dir.
        float along = dot(p, dir);
        float across = abs(dot(p, vec2(-dir.y, dir.x)));
        float inStreak = clamp((along - far) / max(near - far, 1.0e-4), 0.0, 1.0);
        float tip = along > near ? along - near : (along < far ? far - along : 0.0);
        float w = pixel * mix(0.6, 2.0, 1.0 - z);
        float d = length(vec2(tip, across));
        float fade = smoothstep(1.0, 0.7, z) * smoothstep(0.0, 0.05, z);
        light += exp(-d * d / (w * w)) * fade * mix(0.4, 1.0, inStreak);
    }
    return VXPFIX_screen(c, VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb) * light);
}
