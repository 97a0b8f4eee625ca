// Garland: two strings of little light bulbs hang in curves across the top
// of the frame. Bulb colours: u_random_color_type 0 Color1 and Color2 in
// turn, 1-15 the colour presets' sets (lib/palette.glsl), others bright
// random hues. With u_animated the bulbs twinkle
// in a chasing pattern at u_blinking_speed, timed to repeat evenly over the
// clip (u_duration); without it they glow steadily. Drawn over the picture.
#include "lib/color.glsl"
#include "lib/noise.glsl"
#include "lib/palette.glsl"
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
    vec2 p = vec2(tc.x * aspect.x, 1.0 - tc.y);
    float t = VXPFIX_iTime;
    float speed = clamp(float(VXPFIX_u_blinking_speed), 0.0, 100.0) * 0.35;
    // Whole chase cycles over the clip, so it loops cleanly.
    float duration = max(VXPFIX_u_duration, 0.0);
    float rate = speed;
    if (duration > 0.5 && speed > 0.0)
        rate = max(floor(speed * duration + 0.5), 1.0) / duration;
    vec3 c1 = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 c2 = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    vec4 result = c;
    float pixel = 1.0 / unit;
    for (int s = 0; s < 2; ++s) {
        float fs = float(s);
        // A string sagging between points along the top.
        float spans = 2.0 + fs;
        float w = aspect.x / spans;
        float k = floor(p.x / w);
        float x = (p.x - k * w) / w;
        float sag = mix(0.12, 0.2, fs);
        float y0 = mix(0.02, 0.06, fs);
        float curve = y0 + sag * 4.0 * x * (1.0 - x);
        // The wire.
        float wd = abs(p.y - curve) / sqrt(1.0 + ((sag * 4.0 * (1.0 - 2.0 * x) / w) * (sag * 4.0 * (1.0 - 2.0 * x) / w)));
        float wire = clamp((1.2 * pixel - wd) / pixel + 0.5, 0.0, 1.0) * 0.8;
        result.rgb = mix(result.rgb, vec3(0.02) * c.a, wire);
        // Bulbs at even steps along the string.
        float bulbs = 9.0;
        float bx = (floor(x * bulbs) + 0.5) / bulbs;
        float id = k * bulbs + floor(x * bulbs) + fs * 100.0;
        vec2 at = vec2((k + bx) * w, y0 + sag * 4.0 * bx * (1.0 - bx) + 0.025);
        vec2 d = p - at;
        d.y *= 0.8;
        float dist = length(d);
        vec3 colour = VXPFIX_u_random_color_type == 0 ? (mod(id, 2.0) < 1.0 ? c1 : c2)
                    : VXPFIX_is_palette(VXPFIX_u_random_color_type)
                        ? VXPFIX_palette_colour(VXPFIX_u_random_color_type, VXPFIX_hash1(id * 3.0 + 1.0))
                        : VXPFIX_srgb_to_linear(VXPFIX_hsv_to_rgb(vec3(VXPFIX_hash1(id * 3.0 + 1.0), 0.8, 1.0)));
        float on = 1.0;
        if (VXPFIX_u_animated)
            on = 0.25 + 0.75 * smoothstep(-0.2, 0.6, sin(6.2831853 * (t * rate - id * 0.17)));
        float bulb = clamp((0.014 - dist) / pixel + 0.5, 0.0, 1.0);
        float glow = exp(-dist * dist / 0.0005) * 0.5 * on;
        result.rgb = mix(result.rgb, colour * mix(0.35, 1.0, on) * c.a + vec3(0.5) * on * exp(-dist * dist / 0.00003) * c.a, bulb);
        result.rgb += colour * glow * c.a * (1.0 - bulb);
    }
    return result;
}
