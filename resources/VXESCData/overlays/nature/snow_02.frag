// Snowfall: u_snow_amount (times 4, up to 200) large soft flakes of around
// u_snow_size (times 4 pixels at 1080 lines) falling at u_speed in the
// direction u_angle degrees, swaying by u_air; nearer flakes are bigger,
// softer and faster. With u_fog a white haze of u_fog_intensity percent.
// Screened over the picture; smooth in iTime.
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
    int count = clamp(VXPFIX_u_snow_amount * 4, 0, 200);
    float r0 = clamp(float(VXPFIX_u_snow_size), 0.0, 100.0) * 4.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.05;
    float air = clamp(float(VXPFIX_u_air), 0.0, 100.0) * 0.008;
    float a = radians(clamp(float(VXPFIX_u_angle), -80.0, 80.0));
    vec2 down = vec2(sin(a), cos(a));
    vec2 side = vec2(down.y, -down.x);
    float t = VXPFIX_iTime;
    float span = max(aspect.x, aspect.y) * 1.6;
    float snow = 0.0;
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float depth = VXPFIX_hash1(fi * 6.0 + 1.0);
        float r = r0 * mix(0.5, 1.8, depth);
        float pace = speed * mix(0.5, 1.3, depth);
        float along = fract(VXPFIX_hash1(fi * 6.0 + 2.0) + t * pace / span) * span - span * 0.5;
        float across = (VXPFIX_hash1(fi * 6.0 + 3.0) - 0.5) * span;
        across += air * sin(t * mix(0.8, 1.6, VXPFIX_hash1(fi * 6.0 + 4.0)) + fi * 2.0);
        vec2 pos = down * along + side * across;
        float d = length(p - pos);
        float soft = 1.5 / unit + r * mix(0.2, 0.6, depth);
        snow += (1.0 - smoothstep(r - soft, r + soft * 0.3, d)) * mix(0.6, 0.9, depth);
    }
    vec4 result = VXPFIX_screen(c, vec3(0.97, 0.98, 1.0) * snow);
    if (VXPFIX_u_fog) {
        float fog = clamp(float(VXPFIX_u_fog_intensity), 0.0, 100.0) / 100.0 * 0.45;
        result.rgb = mix(result.rgb, vec3(0.85, 0.88, 0.92) * c.a, fog * (0.4 + 0.6 * tc.y));
    }
    return result;
}
