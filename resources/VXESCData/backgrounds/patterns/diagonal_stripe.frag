// Diagonal stripes of u_color1 and u_color2 at 45 degrees, u_gap design
// pixels per stripe pair, sliding along at u_speed (0-100;
// u_reverse_movement the other way). u_type: 1 (and any other) even
// stripes, 2 thin u_color1 lines on u_color2, 3 double lines, 4 stripes
// fading softly into each other.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float unit = min(res.x, res.y) / 1080.0;
    float period = max(clamp(float(VXPFIX_u_gap), 4.0, 2000.0) * unit, 2.0);
    // Speed 1 slides about a third of a stripe pair a second (not a whole
    // fraction of one, so no speed looks like standing still).
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.37 * period;
    if (VXPFIX_u_reverse_movement)
        t = -t;
    vec2 px = tc * res;
    float s = (px.x + px.y) * 0.70710678 - t; // across the stripes, pixels
    float x = mod(s, period); // position within one pair
    int type = VXPFIX_u_type >= 1 && VXPFIX_u_type <= 4 ? VXPFIX_u_type : 1;
    float k; // 1 = colour 1
    if (type == 2) {
        float w = max(period * 0.12, 1.0);
        k = clamp(w * 0.5 - abs(x - period * 0.5) + 0.5, 0.0, 1.0);
    } else if (type == 3) {
        float w = max(period * 0.1, 1.0);
        float d = min(abs(x - period * 0.35), abs(x - period * 0.65));
        k = clamp(w * 0.5 - d + 0.5, 0.0, 1.0);
    } else if (type == 4) {
        k = 0.5 + 0.5 * cos(6.2831853 * x / period);
    } else {
        float d = min(x, period - x) - period * 0.25; // > 0 in colour 2's half
        k = clamp(0.5 - d, 0.0, 1.0);
    }
    vec3 c = mix(VXPFIX_u_color2.rgb, VXPFIX_u_color1.rgb, k);
    return vec4(VXPFIX_srgb_to_linear(c), 1.0);
}
