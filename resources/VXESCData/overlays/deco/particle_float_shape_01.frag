// Floating shapes: u_particle_count (up to 200) shapes (u_particle_type 0
// circles, 1 squares, 2 hearts, 3 stars, 4 triangles) of u_particle_size
// (times 10 pixels at 1080 lines) rise from a line centred at u_x_pos,
// u_y_pos (fractions of the frame, top 0) and u_spawn_width times the
// frame's width, at u_speed, turning at u_rotate_speed and fading as they
// go; with u_hovering they bob in place instead. Colours: u_random_color_type
// 0 Color1, 1-15 the colour presets' sets (lib/palette.glsl), others random
// hues. u_blur_intensity softens their
// edges; u_exposure (stops tenths) and u_gamma shape their brightness.
// Drawn over the picture; smooth in iTime.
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
// The particle shapes as a field that is negative inside, about the
// distance in radii near the edge: 0 circle, 1 square, 2 heart, 3 five-
// pointed star, 4 triangle; others a circle. p is in the shape's own frame
// (radius 1), y down. Callers anti-alias with the field's screen slope.
float VXPFIX_shape(vec2 p, int type)
{
    if (type == 1) {
        vec2 d = abs(p) - vec2(0.75);
        return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
    }
    if (type == 2) {
        // The implicit heart (x^2 + y^2 - 1)^3 - x^2 y^3 = 0, y up.
        float x = p.x * 1.15, y = -p.y * 1.15 + 0.2;
        float a = x * x + y * y - 1.0;
        return (a * a * a - x * x * y * y * y) * 0.5;
    }
    if (type == 3) {
        float sector = 3.14159265 / 5.0;
        float a = atan(p.x, -p.y);
        a = mod(a + sector, 2.0 * sector) - sector;
        vec2 q = length(p) * vec2(abs(sin(a)), cos(a));
        vec2 tip = vec2(0.0, 1.0);
        vec2 inner = 0.45 * vec2(sin(sector), cos(sector));
        vec2 e = inner - tip;
        vec2 w = q - tip;
        vec2 h = w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
        return length(h) * ((e.x * w.y - e.y * w.x) > 0.0 ? 1.0 : -1.0);
    }
    if (type == 4) {
        vec2 q = vec2(abs(p.x), -p.y);
        return max(q.x * 0.866 + q.y * 0.5, -q.y) - 0.45;
    }
    return length(p) - 0.85;
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    vec2 aspect = size / unit;
    vec2 p = vec2(tc.x, 1.0 - tc.y) * aspect;
    int count = clamp(VXPFIX_u_particle_count, 0, 200);
    float r0 = clamp(VXPFIX_u_particle_size, 0.0, 100.0) * 10.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.03;
    float spin = clamp(float(VXPFIX_u_rotate_speed), -100.0, 100.0) * 0.2;
    vec2 origin = clamp(vec2(VXPFIX_u_x_pos, VXPFIX_u_y_pos), -2.0, 3.0) * aspect;
    float width = clamp(VXPFIX_u_spawn_width, 0.0, 10.0) * aspect.x;
    float blur = 1.0 + clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) * 1.5;
    float gain = exp2(clamp(float(VXPFIX_u_exposure), -100.0, 100.0) / 10.0);
    float g = clamp(VXPFIX_u_gamma, 0.1, 10.0);
    vec3 base = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    int type = VXPFIX_u_particle_type;
    float t = VXPFIX_iTime;
    float pixel = 1.0 / unit;
    vec4 result = c;
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float r = r0 * mix(0.6, 1.4, VXPFIX_hash1(fi * 7.0 + 1.0));
        vec2 pos;
        float life;
        if (VXPFIX_u_hovering) {
            pos = vec2(origin.x + (VXPFIX_hash1(fi * 7.0 + 2.0) - 0.5) * width,
                       origin.y - VXPFIX_hash1(fi * 7.0 + 3.0) * 0.8 + 0.03 * sin(t * 1.5 + fi * 2.0));
            life = 0.5;
        } else {
            life = fract(VXPFIX_hash1(fi * 7.0 + 3.0) + t * speed * mix(0.7, 1.3, VXPFIX_hash1(fi * 7.0 + 4.0)));
            pos = vec2(origin.x + (VXPFIX_hash1(fi * 7.0 + 2.0) - 0.5) * width + 0.04 * sin(t + fi),
                       origin.y - life * 1.1);
        }
        vec2 d = p - pos;
        if (dot(d, d) > r * r * 4.0)
            continue;
        float a = spin * t + fi;
        vec2 local = mat2(cos(a), sin(a), -sin(a), cos(a)) * d / r;
        float field = VXPFIX_shape(local, type);
        float soft = max(fwidth(field), 1.0e-4) * blur;
        float cover = clamp(0.5 - field / soft, 0.0, 1.0);
        float fade = smoothstep(0.0, 0.1, life) * (1.0 - smoothstep(0.6, 1.0, life));
        cover = pow(cover, g) * fade * 0.9;
        vec3 colour = VXPFIX_u_random_color_type == 0 ? base
                    : VXPFIX_is_palette(VXPFIX_u_random_color_type)
                        ? VXPFIX_palette_colour(VXPFIX_u_random_color_type, VXPFIX_hash1(fi * 7.0 + 5.0))
                        : VXPFIX_srgb_to_linear(VXPFIX_hsv_to_rgb(vec3(VXPFIX_hash1(fi * 7.0 + 5.0), 0.65, 1.0)));
        colour = min(colour * gain, vec3(4.0));
        result = vec4(mix(result.rgb, colour * c.a, cover), result.a);
    }
    return result;
}
