// Chroma key by distance in the colour plane: pixels whose chroma lies within
// the tolerance of the key colour become transparent, with a soft edge of the
// given width, and the key colour's spill is taken out of what stays. The key
// colour is Color1, or (pick mode) the picture's colour at the picked point.
// u_size is the keyed area in thousandths of the frame around the picked
// point (1000 and more: the whole frame); outside it the picture passes
// untouched. Coverage multiplies all four channels, so premultiplied and
// postmultiplied input both come out right.
#include "lib/color.glsl"

// Chroma (Cb, Cr) of an sRGB-encoded colour, Rec. 709.
vec2 VXPFIX_chroma(vec3 e)
{
    float y = dot(e, vec3(0.2126, 0.7152, 0.0722));
    return vec2((e.b - y) / 1.8556, (e.r - y) / 1.5748);
}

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
    vec2 d = VXPFIX_chroma(e) - VXPFIX_chroma(key);
    float dist = length(d);
    // Tolerance and softness in percent of the chroma plane's reach.
    float tolerance = clamp(VXPFIX_u_min_distance, 0.0, 100.0) * 0.0025;
    float softness = max(clamp(VXPFIX_u_max_distance, 0.0, 100.0) * 0.0025, 0.004);
    float keep = smoothstep(tolerance, tolerance + softness, dist);
    // Keyed area: a square of u_size thousandths around the picked point.
    // Outside it the key does not act, so neither does the spill removal.
    float size = clamp(float(VXPFIX_u_size), 0.0, 1000.0) / 1000.0;
    vec2 off = abs(st - centre);
    if (size < 1.0 && max(off.x, off.y) > size * 0.5)
        return c;
    // Spill: take the key's chroma component out of what is left.
    vec2 kc = VXPFIX_chroma(key);
    float kl = length(kc);
    if (kl > 1.0e-4 && keep > 0.0) {
        vec2 dir = kc / kl;
        float along = dot(VXPFIX_chroma(e), dir);
        float spill = max(along, 0.0) * (1.0 - smoothstep(tolerance, tolerance + softness * 4.0 + 0.1, dist));
        vec2 ch = VXPFIX_chroma(e) - dir * spill;
        float y = dot(e, vec3(0.2126, 0.7152, 0.0722));
        vec3 fixedE = vec3(y + 1.5748 * ch.y, 0.0, y + 1.8556 * ch.x);
        fixedE.g = (y - 0.2126 * fixedE.r - 0.0722 * fixedE.b) / 0.7152;
        e = clamp(fixedE, 0.0, 1.0);
    }
    return vec4(VXPFIX_srgb_to_linear(e) * c.a, c.a) * keep;
}
