// Striped border: hard-edged stripes in Color1, u_stripe_width pixels (at
// 1080 lines) wide with equal gaps, at u_angle degrees, covering the frame
// outside an ellipse of u_radius percent of its size (the middle stays
// clear). Anti-aliased.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float width = max(clamp(float(VXPFIX_u_stripe_width), 1.0, 2000.0) * min(size.x, size.y) / 1080.0, 1.0);
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    vec2 p = (st - 0.5) * size;
    float x = dot(p, vec2(cos(a), sin(a))) / (2.0 * width);
    float f = abs(fract(x) - 0.5) * 2.0 * width;
    float stripe = clamp(f - width * 0.5 + 0.5, 0.0, 1.0);
    float radius = clamp(float(VXPFIX_u_radius), 0.0, 200.0) / 100.0;
    vec2 e = (st - 0.5) * 2.0;
    float outside = clamp((length(e) - radius) * min(size.x, size.y) * 0.5 + 0.5, 0.0, 1.0);
    vec3 ink = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return vec4(mix(c.rgb, ink * c.a, stripe * outside), c.a);
}
