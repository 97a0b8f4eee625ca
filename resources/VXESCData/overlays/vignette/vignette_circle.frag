// Vignette: the frame darkens (toward Color1) outside a circle, or with
// u_use_ellipse an ellipse of the frame's shape, of u_radius percent of the
// half diagonal (half height and width for the ellipse) around the point
// u_pos_x, u_pos_y (thousandths of the frame); u_blur_intensity percent sets
// how soft the falloff is. Color2 tints the falloff zone on its way to
// Color1, like an old print.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    vec2 centre = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -5000.0, 5000.0) / 1000.0;
    vec2 d = st - centre;
    float dist = VXPFIX_u_use_ellipse ? length(d * 2.0) : length(d * size) / (0.5 * length(size));
    float radius = clamp(float(VXPFIX_u_radius), 0.0, 300.0) / 100.0;
    float soft = mix(0.02, 0.9, clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) / 100.0);
    float t = smoothstep(radius, radius + soft, dist);
    // Inside the circle the picture passes unchanged.
    if (t <= 0.0)
        return c;
    vec3 tint = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    vec3 dark = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    // The falloff passes through the tint (multiplied) on its way to Color1.
    vec3 toned = mix(c.rgb, c.rgb * (tint * 2.0 + 0.25), smoothstep(0.0, 0.5, t) * (1.0 - t));
    vec3 rgb = mix(toned, dark * c.a, t * t);
    return vec4(rgb, c.a);
}
