// Spurting heart: u_particle_count (up to 200) shapes (u_particle_type 0
// circles, 1 squares, 2 hearts, 3 stars, 4 triangles) of u_particle_size
// (times 8 pixels at 1080 lines) burst from the point u_pos_x, u_pos_y
// (thousandths of the frame, top 0) and fly out to the outline of a heart
// u_major_radius (percent of half the frame's height) across, again every
// 20 / u_speed seconds, turning at u_rotate_speed; with u_hovering the heart
// stays formed and gently beats. Colours: u_random_color_type 0 Color1,
// 1-15 the colour presets' sets (lib/palette.glsl), others random warm
// hues; u_blur_intensity softens the shapes.
// Drawn over the picture; smooth in iTime within each burst.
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
    float r0 = clamp(float(VXPFIX_u_particle_size), 0.0, 100.0) * 8.0 / 1080.0;
    float speed = max(clamp(float(VXPFIX_u_speed), 0.0, 100.0), 0.1);
    float period = 20.0 / speed;
    float radius = clamp(float(VXPFIX_u_major_radius), 0.0, 400.0) / 100.0 * 0.5;
    vec2 origin = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -2000.0, 3000.0) / 1000.0 * aspect;
    float spin = clamp(float(VXPFIX_u_rotate_speed), -100.0, 100.0) * 0.3;
    float blur = 1.0 + clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) * 1.5;
    vec3 base = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    int type = VXPFIX_u_particle_type;
    float t = VXPFIX_iTime;
    float phase = VXPFIX_u_hovering ? 1.0 : fract(t / period);
    float burst = 1.0 - pow(1.0 - clamp(phase / 0.35, 0.0, 1.0), 3.0);
    float fade = VXPFIX_u_hovering ? 1.0 : 1.0 - smoothstep(0.75, 1.0, phase);
    float beat = VXPFIX_u_hovering ? 1.0 + 0.06 * pow(max(sin(t * 5.0), 0.0), 4.0) : 1.0;
    vec4 result = c;
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        // Its place on the heart curve (a published parametric form), y down.
        float s = (fi + 0.5) / float(max(count, 1)) * 6.2831853;
        float sn = sin(s);
        vec2 heart = vec2(16.0 * sn * sn * sn, -(13.0 * cos(s) - 5.0 * cos(2.0 * s) - 2.0 * cos(3.0 * s) - cos(4.0 * s))) / 17.0;
        vec2 pos = origin + heart * radius * burst * beat + (VXPFIX_hash22(vec2(fi, 5.0)) - 0.5) * 0.02;
        float r = r0 * mix(0.7, 1.3, VXPFIX_hash1(fi * 4.0 + 1.0));
        vec2 d = p - pos;
        if (dot(d, d) > r * r * 4.0)
            continue;
        float a = spin * t + fi;
        vec2 local = mat2(cos(a), sin(a), -sin(a), cos(a)) * d / max(r, 1.0e-5);
        float field = VXPFIX_shape(local, type);
        float cover = clamp(0.5 - field / (max(fwidth(field), 1.0e-4) * blur), 0.0, 1.0) * fade;
        vec3 colour = VXPFIX_u_random_color_type == 0 ? base
                    : VXPFIX_is_palette(VXPFIX_u_random_color_type)
                        ? VXPFIX_palette_colour(VXPFIX_u_random_color_type, VXPFIX_hash1(fi * 4.0 + 2.0))
                        : VXPFIX_srgb_to_linear(VXPFIX_hsv_to_rgb(vec3(mix(-0.08, 0.1, VXPFIX_hash1(fi * 4.0 + 2.0)) + 1.0, 0.75, 1.0)));
        result = vec4(mix(result.rgb, colour * c.a, cover), result.a);
    }
    return result;
}
