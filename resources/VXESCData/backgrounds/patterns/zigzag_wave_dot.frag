// Moving pattern of u_color1 on u_color2: u_pattern_type 1 (and any other)
// zigzag bands, 2 waves, 3 a dot grid. u_pattern_size (1-100) the scale
// (5 is about 86 design pixels per repeat), u_angle turns the pattern,
// u_speed (0-100) moves it along (u_reverse_movement the other way).
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float unit = min(res.x, res.y) / 1080.0;
    float period = clamp(float(VXPFIX_u_pattern_size), 1.0, 100.0) * 17.28 * unit;
    period = max(period, 4.0);
    vec2 px = VXPFIX_gen_rotate(tc * res - res * 0.5, mod(float(VXPFIX_u_angle), 360.0));
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.5;
    if (VXPFIX_u_reverse_movement)
        t = -t;
    vec2 p = px / period + vec2(t, 0.0); // pattern units
    int type = VXPFIX_u_pattern_type >= 1 && VXPFIX_u_pattern_type <= 3 ? VXPFIX_u_pattern_type : 1;
    float d; // pattern units, negative on colour 1
    if (type == 2) {
        float y = p.y - 0.22 * sin(p.x * 6.2831853 * 0.5);
        float f = fract(y) - 0.5;
        // Distance across the wavy band, corrected for the slope.
        float slope = 0.22 * 3.14159265 * cos(p.x * 3.14159265);
        d = (abs(f) - 0.22) / sqrt(1.0 + slope * slope);
    } else if (type == 3) {
        vec2 q = p;
        q.x += 0.5 * mod(floor(q.y), 2.0);
        d = length(fract(q) - 0.5) - 0.28;
    } else {
        float tri = abs(fract(p.x * 0.5) * 2.0 - 1.0); // 0..1 triangle
        float y = p.y - tri * 0.5;
        float f = fract(y) - 0.5;
        d = (abs(f) - 0.2) / 1.118;
    }
    float cover = clamp(0.5 - d * period, 0.0, 1.0);
    vec3 c = mix(VXPFIX_u_color2.rgb, VXPFIX_u_color1.rgb, cover);
    return vec4(VXPFIX_srgb_to_linear(c), 1.0);
}
