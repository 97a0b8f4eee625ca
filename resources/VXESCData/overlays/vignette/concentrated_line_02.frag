// Focus lines on a dark surround: the frame's edges darken toward Color2
// outside a clear middle of u_radius percent of the half diagonal, and
// lines in Color1 with soft glowing cores shoot inward over it (width
// u_line_width 1-100, shifting at u_speed, smoothly in iTime). With
// u_alpha_applied the surround and the lines become transparency instead
// (coverage multiplying all channels).
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    vec2 d = (tc - 0.5) * size;
    float dist = length(d) / (0.5 * length(size));
    float angle = atan(d.y, d.x) / 6.2831853 + 0.5;
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 1.2;
    float radius = clamp(float(VXPFIX_u_radius), 0.0, 150.0) / 100.0;
    float surround = smoothstep(radius * 0.75, radius + 0.3, dist);
    const float count = 90.0;
    float x = angle * count;
    float id = floor(x);
    float f = fract(x) - 0.5;
    float w = VXPFIX_value_noise(vec2(id * 5.77, t));
    float reach = VXPFIX_value_noise(vec2(id * 2.13 + 11.0, t * 0.6));
    float widthScale = clamp(float(VXPFIX_u_line_width), 1.0, 100.0) / 10.0;
    float lineW = max(w - 0.3, 0.0) * widthScale;
    float start = radius * 0.7 + (1.0 - reach) * 0.3;
    float taper = clamp((dist - start) / 0.3, 0.0, 1.0);
    float core = exp(-((f / max(lineW * 0.35 * taper, 1.0e-3)) * (f / max(lineW * 0.35 * taper, 1.0e-3)))) * step(start, dist);
    vec3 ink = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 shade = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    if (VXPFIX_u_alpha_applied)
        return c * (1.0 - max(surround * 0.8, core));
    vec3 rgb = mix(c.rgb, shade * c.a, surround * 0.8);
    rgb = mix(rgb, ink * c.a, clamp(core, 0.0, 1.0));
    return vec4(rgb, c.a);
}
