// Colour-difference key: how much the key colour's dominant channel exceeds
// the other two measures how much of the key is in a pixel; above the
// threshold the pixel is removed, with a soft ramp below it, and the excess is
// taken off the colour that stays (despill). Key colour Color1 or, in pick
// mode, the picture's colour at the picked point; u_size the keyed area in
// thousandths of the frame around that point (1000: whole frame). Coverage
// multiplies all four channels.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 centre = clamp(vec2(float(VXPFIX_u_center_x), float(VXPFIX_u_center_y)) / 1000.0, 0.0, 1.0);
    vec3 key = VXPFIX_u_color1.rgb;
    if (VXPFIX_u_color_pick_mode) {
        vec4 k = INPUT(vec2(centre.x, 1.0 - centre.y));
        key = VXPFIX_linear_to_srgb(k.a > 0.0 ? k.rgb / k.a : k.rgb);
    }
    float a = max(c.a, 1.0e-6);
    vec3 e = VXPFIX_linear_to_srgb(c.rgb / a);
    // The key's strongest channel against the mean of the other two, for the
    // key and for the pixel; the pixel is judged in the key's own terms.
    vec3 w = key / max(max(key.r, max(key.g, key.b)), 1.0e-4);
    vec3 lead = step(vec3(0.999), w);
    lead /= max(dot(lead, vec3(1.0)), 1.0);
    vec3 rest = (vec3(1.0) - lead) / max(dot(vec3(1.0) - lead, vec3(1.0)), 1.0);
    float keyDiff = max(dot(key, lead) - dot(key, rest), 1.0e-3);
    float pixDiff = dot(e, lead) - dot(e, rest);
    // Hue agreement keeps warm and neutral tones out of a green key.
    vec3 kh = VXPFIX_rgb_to_hsv(key), ph = VXPFIX_rgb_to_hsv(e);
    float hd = abs(fract(ph.x - kh.x + 0.5) - 0.5);
    float hueMatch = 1.0 - smoothstep(0.08, 0.17, hd);
    float amount = clamp(pixDiff / keyDiff, 0.0, 1.0) * hueMatch;
    float t = clamp(float(VXPFIX_u_threshold), 1.0, 1000.0) / 1000.0;
    // The ramp starts 0.3 of the key's own strength above the threshold's
    // half: dull natural greens (grass, leaves) stay, a screen's strong
    // green goes; despill follows the ramp, so kept greens keep their colour.
    float lo = min(t * 0.5 + 0.3, 0.9), hi = min(t + 0.5, 1.0);
    float keep = 1.0 - smoothstep(lo, hi, amount);
    float spill = smoothstep(lo - 0.1, hi, amount);
    float size = clamp(float(VXPFIX_u_size), 0.0, 1000.0) / 1000.0;
    vec2 off = abs(st - centre);
    if (size < 1.0 && max(off.x, off.y) > size * 0.5)
        keep = 1.0;
    else {
        // Despill: the lead channel no higher than the others' mean.
        float excess = max(pixDiff, 0.0) * hueMatch * spill;
        e -= lead * excess;
    }
    return vec4(VXPFIX_srgb_to_linear(clamp(e, 0.0, 1.0)) * c.a, c.a) * keep;
}
