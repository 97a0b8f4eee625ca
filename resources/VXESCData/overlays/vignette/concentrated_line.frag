// Speed lines: thin wedges in Color1 streaming from the frame's edges toward
// its centre, leaving a clear middle of u_radius percent of the half
// diagonal; u_line_width (1-100) sets how wide they get, u_speed how fast
// they flicker and shift (smoothly, from iTime). With u_alpha_applied the
// lines cut transparent gaps instead (coverage multiplying all channels).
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
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 1.5;
    const float count = 180.0;
    float x = angle * count;
    // Each slot's line: its own width and reach, drifting in time.
    float id = floor(x);
    float f = fract(x) - 0.5;
    float w = VXPFIX_value_noise(vec2(id * 7.31, t)) ;
    float reach = VXPFIX_value_noise(vec2(id * 3.17 + 40.0, t * 0.7));
    float widthScale = clamp(float(VXPFIX_u_line_width), 1.0, 100.0) / 10.0;
    float lineW = min(max(w - 0.3, 0.0) * 1.2 * widthScale, 0.95);
    float radius = clamp(float(VXPFIX_u_radius), 0.0, 150.0) / 100.0;
    float start = radius * 0.7 + (1.0 - reach) * 0.3;
    // Wedges thin toward the centre.
    float taper = clamp((dist - start) / 0.3, 0.0, 1.0);
    float halfW = lineW * 0.5 * taper;
    float px = max(fwidth(x), 1.0e-4);
    float line = clamp((halfW - abs(f)) / px + 0.5, 0.0, 1.0) * step(start, dist);
    if (VXPFIX_u_alpha_applied)
        return c * (1.0 - line);
    vec3 ink = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return vec4(mix(c.rgb, ink * c.a, line), c.a);
}
