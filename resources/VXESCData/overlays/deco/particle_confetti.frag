// Confetti: u_bokeh_count (times 5, up to 200) paper pieces in bright
// colours, u_bokeh_size (times 8 pixels at 1080 lines) long, flutter across
// the frame at u_speed, spinning and tumbling (their width follows the
// tumble) and swaying by u_air. Direction u_direction: 0 up, 1 up-right,
// 2 right, 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left, 8 (and
// others) falling with a breeze. Drawn over the picture; smooth in iTime.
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
    int count = clamp(VXPFIX_u_bokeh_count * 5, 0, 200);
    float len0 = clamp(float(VXPFIX_u_bokeh_size), 0.0, 100.0) * 8.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.08;
    float air = clamp(float(VXPFIX_u_air), 0.0, 100.0) * 0.004;
    int dirType = VXPFIX_u_direction;
    vec2 dir = dirType >= 0 && dirType < 8 ? vec2(sin(float(dirType) * 0.78539816), -cos(float(dirType) * 0.78539816))
                                           : normalize(vec2(0.3, 1.0));
    vec2 side = vec2(-dir.y, dir.x);
    float span = length(aspect) + 0.2;
    float t = VXPFIX_iTime;
    float pixel = 1.0 / unit;
    vec4 result = c;
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float pace = speed * mix(0.6, 1.4, VXPFIX_hash1(fi * 9.0 + 1.0));
        float along = fract(VXPFIX_hash1(fi * 9.0 + 2.0) + t * pace / span) * span - span * 0.5;
        float across = (VXPFIX_hash1(fi * 9.0 + 3.0) - 0.5) * span + air * sin(t * 2.0 + fi * 1.3);
        vec2 pos = dir * along + side * across;
        vec2 d = p - pos;
        float len = len0 * mix(0.7, 1.3, VXPFIX_hash1(fi * 9.0 + 4.0));
        if (dot(d, d) > len * len * 2.0)
            continue;
        float spin = t * mix(-4.0, 4.0, VXPFIX_hash1(fi * 9.0 + 5.0)) + fi;
        float tumble = cos(t * mix(3.0, 7.0, VXPFIX_hash1(fi * 9.0 + 6.0)) + fi * 2.0);
        vec2 local = mat2(cos(spin), sin(spin), -sin(spin), cos(spin)) * d;
        vec2 half2 = vec2(len * 0.5, len * 0.22 * max(abs(tumble), 0.08));
        vec2 e = abs(local) - half2;
        float dist = length(max(e, 0.0)) + min(max(e.x, e.y), 0.0);
        float cover = clamp(0.5 - dist / pixel, 0.0, 1.0);
        vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_hsv_to_rgb(vec3(VXPFIX_hash1(fi * 9.0 + 7.0), 0.75, 1.0)));
        colour *= mix(0.6, 1.0, abs(tumble));
        result = vec4(mix(result.rgb, colour, cover), mix(result.a, 1.0, cover));
    }
    return result;
}
