// Passing lights: streaks of blurred light in colours between Color1 and
// Color2 rush past in the direction u_angle (degrees) at u_speed, like
// lights seen from a moving car; u_density (0-100) sets how many,
// u_bokeh_intensity (percent) how bright; u_vignette_intensity (0-100)
// darkens the frame's edges. Screened over the picture; smooth in iTime.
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
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    vec2 dir = vec2(cos(a), sin(a));
    vec2 side = vec2(-dir.y, dir.x);
    int count = int(clamp(float(VXPFIX_u_density), 0.0, 100.0) * 0.8);
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.25;
    float strength = clamp(float(VXPFIX_u_bokeh_intensity), 0.0, 400.0) / 100.0;
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    float t = VXPFIX_iTime;
    float span = length(aspect) + 1.0;
    vec3 light = vec3(0.0);
    for (int i = 0; i < 80; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float lane = (VXPFIX_hash1(fi * 7.0 + 1.0) - 0.5) * length(aspect);
        float r = mix(0.01, 0.045, VXPFIX_hash1(fi * 7.0 + 2.0));
        float len = mix(0.1, 0.35, VXPFIX_hash1(fi * 7.0 + 3.0));
        float pace = speed * mix(0.6, 1.4, VXPFIX_hash1(fi * 7.0 + 4.0));
        float along = fract(VXPFIX_hash1(fi * 7.0 + 5.0) + t * pace / span) * span - span * 0.5;
        vec2 local = vec2(dot(p, dir) - along, dot(p, side) - lane);
        // A capsule: a disc smeared along the motion.
        float x = clamp(local.x, -len, 0.0);
        float d = length(vec2(local.x - x, local.y));
        float fade = mix(0.25, 1.0, (x + len) / len);
        light += mix(c1, c2, VXPFIX_hash1(fi * 7.0 + 6.0)) * VXPFIX_bokeh(d, r, 1.5 / unit + r * 0.5) * fade;
    }
    vec4 result = VXPFIX_screen(c, light * strength * 0.8);
    float vig = clamp(float(VXPFIX_u_vignette_intensity), 0.0, 100.0) / 100.0;
    result.rgb *= 1.0 - vig * smoothstep(0.3, 1.0, length(p / aspect) * 1.41421356);
    return result;
}
