// Magic particles: a trail of sparkles swept across the frame at height
// u_pos_y (thousandths, top 0) along a gentle wave, once every 25 / u_speed
// seconds (u_repeat: over and over; otherwise once, then the trail fades
// away). u_particle_count (up to 200) particles of u_particle_size (times 6
// pixels at 1080 lines; u_random_size varies it) and type 0 dots, 1 four-
// pointed stars, 2 (and others) sparkles with a glow, 3 rings, spin at
// u_rotate_speed, spread by u_spread_factor, fall by u_gravity and glow
// softer with u_blur_intensity; colours: u_random_color_type 0 Color1,
// 1-15 the colour presets' sets (lib/palette.glsl), others hues cycling
// along the trail. u_flickering
// makes them twinkle. Screened over the picture; smooth in iTime.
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
    vec2 p = (vec2(tc.x, 1.0 - tc.y) - 0.5) * aspect;
    int count = clamp(VXPFIX_u_particle_count, 0, 200);
    float speed = max(clamp(float(VXPFIX_u_speed), 0.0, 100.0), 0.1);
    float period = 25.0 / speed;
    float t = VXPFIX_iTime;
    // The pass starts with the head a little way in, so the first frame
    // already shows a trail.
    float cycle = (VXPFIX_u_repeat ? fract(t / period) : clamp(t / period, 0.0, 2.0)) * 0.85 + 0.15;
    float y0 = clamp(float(VXPFIX_u_pos_y), -500.0, 1500.0) / 1000.0 - 0.5;
    float r0 = clamp(float(VXPFIX_u_particle_size), 0.0, 100.0) * 6.0 / 1080.0;
    float spread = clamp(float(VXPFIX_u_spread_factor), 0.0, 100.0) * 0.012;
    float gravity = clamp(float(VXPFIX_u_gravity), -100.0, 100.0) * 0.02;
    float blur = 1.0 + clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) * 0.5;
    float spin = clamp(float(VXPFIX_u_rotate_speed), -100.0, 100.0) * 0.5;
    vec3 base = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 light = vec3(0.0);
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        // Each particle leaves the head at its moment along the pass and lives a while.
        float born = VXPFIX_hash1(fi * 9.0 + 1.0);
        float life = 0.5;
        float age = (cycle * 1.35 - born) / life;
        if (age < 0.0 || age > 1.0)
            continue;
        float headX = (born * 1.35 - 0.15) * (aspect.x + 0.4) - aspect.x * 0.5 - 0.2;
        vec2 head = vec2(headX, y0 + 0.08 * sin(born * 9.0));
        vec2 dir = normalize(VXPFIX_hash22(vec2(fi, 3.0)) - 0.5 + vec2(1.0e-3));
        vec2 pos = head + dir * spread * age + vec2(0.0, gravity * age * age * 0.3 + 0.04 * age);
        float size0 = VXPFIX_u_random_size ? mix(0.4, 1.6, VXPFIX_hash1(fi * 9.0 + 2.0)) : 1.0;
        float r = r0 * size0 * (1.0 - 0.6 * age);
        vec2 d = p - pos;
        float ang = spin * (t + fi);
        d = mat2(cos(ang), sin(ang), -sin(ang), cos(ang)) * d;
        float dist = length(d);
        float shape;
        int type = VXPFIX_u_particle_type;
        if (type == 0) {
            shape = exp(-dist * dist / (r * r * 0.3 * blur));
        } else if (type == 1) {
            float cross = min(abs(d.x), abs(d.y));
            shape = exp(-cross * cross / (r * r * 0.01 * blur)) * exp(-dist * dist / (r * r * 1.5));
        } else if (type == 3) {
            shape = exp(-(((dist - r * 0.7) / (r * 0.12 * blur)) * ((dist - r * 0.7) / (r * 0.12 * blur))));
        } else {
            float cross = min(abs(d.x), abs(d.y));
            shape = exp(-cross * cross / (r * r * 0.006 * blur)) * exp(-dist * dist / (r * r * 2.0)) +
                    0.6 * exp(-dist * dist / (r * r * 0.15 * blur));
        }
        vec3 colour = base;
        if (VXPFIX_is_palette(VXPFIX_u_random_color_type))
            colour = VXPFIX_palette_colour(VXPFIX_u_random_color_type, VXPFIX_hash1(fi * 9.0 + 3.0));
        else if (VXPFIX_u_random_color_type != 0)
            colour = VXPFIX_srgb_to_linear(VXPFIX_hsv_to_rgb(vec3(fract(born * 2.0 + t * 0.1), 0.6, 1.0)));
        float flicker = VXPFIX_u_flickering ? 0.5 + 0.5 * sin(t * 20.0 + fi * 7.0) : 1.0;
        light += colour * shape * (1.0 - age * age) * flicker * 1.3;
    }
    return VXPFIX_screen(c, light);
}
