// Optical flare added onto the picture: a head at (u_pos_x, u_pos_y)
// (thousandths of the frame) and a tail of ghosts and halos along the line
// from it through the frame's centre (u_tail_length 0-100 how far).
// Head types: 1 a soft star of four rays; 2 (and any other) a glow with a
// long anamorphic streak; 3 a sparkling starburst of many rays. Colour
// presets: 1 (and any other) warm gold, 2 cold blue, 3 rose, 4 emerald,
// 5 white. u_intensity and u_flare_size (0-100) scale brightness and size,
// u_ray_height the rays' length; the head turns (u_head_rotate_speed),
// breathes (u_head_animate_speed) and flickers (u_flickering_speed).
#include "lib/shapes2d.glsl"
#include "lib/noise.glsl"

vec3 VXPFIX_flare_tint(int preset, float k)
{
    // Two tints per preset: the head's core and its outer colour.
    vec3 a, b;
    if (preset == 2) { a = vec3(0.55, 0.8, 1.0); b = vec3(0.1, 0.3, 1.0); }
    else if (preset == 3) { a = vec3(1.0, 0.7, 0.85); b = vec3(0.9, 0.15, 0.5); }
    else if (preset == 4) { a = vec3(0.7, 1.0, 0.85); b = vec3(0.05, 0.7, 0.4); }
    else if (preset == 5) { a = vec3(1.0); b = vec3(0.75, 0.8, 0.9); }
    else { a = vec3(1.0, 0.9, 0.7); b = vec3(1.0, 0.45, 0.1); }
    return mix(a, b, clamp(k, 0.0, 1.0));
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float h = frame.y;
    vec2 px = tc * frame;
    vec2 head = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -2000.0, 3000.0) / 1000.0 * frame;
    vec2 p = (px - head) / h;
    float t = VXPFIX_iTime;
    float intensity = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 50.0;
    float size = 0.02 + 0.18 * clamp(float(VXPFIX_u_flare_size), 0.0, 100.0) / 100.0;
    float rays = clamp(float(VXPFIX_u_ray_height), 0.0, 100.0) / 100.0;
    float spin = t * clamp(float(VXPFIX_u_head_rotate_speed), -100.0, 100.0) * 0.05;
    float breathe = 1.0 + 0.15 * sin(t * clamp(float(VXPFIX_u_head_animate_speed), 0.0, 100.0) * 0.6);
    float flickerSpeed = clamp(float(VXPFIX_u_flickering_speed), 0.0, 100.0);
    float flicker = 1.0 - 0.6 * (flickerSpeed > 0.0 ? VXPFIX_value_noise(vec2(t * flickerSpeed * 0.8, 7.0)) : 0.0);
    int preset = VXPFIX_u_color_preset_type;
    int type = VXPFIX_u_flare_head_type;
    float r = length(p) / (size * breathe);
    float a = atan(p.y, p.x) + spin;
    vec3 light = vec3(0.0);
    // Core and glow.
    light += VXPFIX_flare_tint(preset, 0.0) * exp(-r * r * 6.0) * 1.6;
    light += VXPFIX_flare_tint(preset, 0.7) * exp(-r * 1.6) * 0.55;
    if (type == 1) {
        float star = pow(abs(cos(a * 2.0)), 60.0) * exp(-r * (1.2 - rays * 0.9));
        light += VXPFIX_flare_tint(preset, 0.3) * star * 1.2;
    } else if (type == 3) {
        float burst = 0.0;
        for (int i = 0; i < 3; ++i) {
            float fi = float(i);
            float rays01 = VXPFIX_value_noise(vec2(a * (6.0 + fi * 5.0) / 6.2831853 * 6.0 + fi * 13.0, fi));
            burst += pow(rays01, 6.0 + fi * 2.0) * exp(-r * (0.7 - rays * 0.5 + fi * 0.3));
        }
        light += VXPFIX_flare_tint(preset, 0.4) * burst * 1.5;
        light += VXPFIX_flare_tint(preset, 0.2) * pow(abs(cos(a * 3.0)), 120.0) * exp(-r * 0.4) * rays;
    } else {
        // Anamorphic streak: thin and long across the frame.
        float streak = exp(-abs(p.y) / (size * 0.025 * breathe)) * exp(-abs(p.x) / (0.2 + rays * 1.2));
        light += VXPFIX_flare_tint(preset, 0.55) * streak * 1.4;
        float ring = exp(-pow((r - 2.2) * 3.0, 2.0)) * 0.12;
        light += VXPFIX_flare_tint(preset, 0.8) * ring;
    }
    // Tail: ghosts along the axis through the centre, each its own size and tint.
    vec2 axis = (frame * 0.5 - head) / h;
    float tail = clamp(float(VXPFIX_u_tail_length), 0.0, 100.0) / 100.0;
    if (tail > 0.0) {
        for (int i = 0; i < 7; ++i) {
            float fi = float(i);
            float along = (0.35 + fi * 0.3) * (0.4 + tail * 1.6);
            vec2 g = axis * along;
            float gs = size * (0.25 + 0.8 * VXPFIX_hash1(fi * 3.0 + 1.0));
            float gr = length(p - g) / gs;
            float disc = smoothstep(1.0, 0.85, gr) * (0.35 + 0.65 * gr * gr);
            float halo = exp(-pow((gr - 1.0) * 6.0, 2.0)) * 0.6;
            float k = VXPFIX_hash1(fi * 7.0 + 3.0);
            light += VXPFIX_flare_tint(preset, k) * (disc * 0.09 + halo * 0.05) * (1.0 - fi / 9.0);
        }
    }
    light *= intensity * flicker;
    // Added in light, then rolled off so bright cores do not clip harshly.
    vec3 c = base.rgb + light;
    c = c / (1.0 + max(c - 1.0, 0.0) * 0.5);
    return vec4(c, max(base.a, clamp(dot(light, vec3(0.3333)), 0.0, 1.0)));
}
