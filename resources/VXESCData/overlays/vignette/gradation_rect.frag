// Gradient frame: a border u_thickness percent of the shorter side wide,
// Color1 at the frame's edge turning into Color2 inward, fading out over
// u_feather percent of the border, at u_opacity percent. Direction types
// pick the sides: 0 top, 1 bottom, 2 left, 3 right, 4 top and bottom, 5 left
// and right, 6 top and left, 7 bottom and right, 8 (and others) all four.
// Opacity or thickness 0 gives the picture unchanged.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float width = clamp(float(VXPFIX_u_thickness), 0.0, 100.0) / 100.0 * min(size.x, size.y);
    if (width <= 0.0)
        return c;
    vec2 p = st * size;
    // Distances to the top, bottom, left and right edges.
    vec4 e = vec4(p.y, size.y - p.y, p.x, size.x - p.x);
    int type = VXPFIX_u_direction_type;
    vec4 use = type == 0 ? vec4(1, 0, 0, 0) : type == 1 ? vec4(0, 1, 0, 0) : type == 2 ? vec4(0, 0, 1, 0)
             : type == 3 ? vec4(0, 0, 0, 1) : type == 4 ? vec4(1, 1, 0, 0) : type == 5 ? vec4(0, 0, 1, 1)
             : type == 6 ? vec4(1, 0, 1, 0) : type == 7 ? vec4(0, 1, 0, 1) : vec4(1.0);
    // Unused sides far away (added, not mixed: a mix with 1e9 would round e away).
    e += (1.0 - use) * 1.0e9;
    float d = min(min(e.x, e.y), min(e.z, e.w));
    float t = clamp(d / width, 0.0, 1.0);
    float feather = clamp(float(VXPFIX_u_feather), 0.0, 100.0) / 100.0;
    float coverage = 1.0 - smoothstep(1.0 - max(feather, 0.01), 1.0, t);
    vec3 colour = mix(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb), t);
    float opacity = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) / 100.0;
    return vec4(mix(c.rgb, colour * c.a, coverage * opacity), c.a);
}
