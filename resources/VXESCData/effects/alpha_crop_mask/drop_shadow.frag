// Drop shadow: the picture's own alpha, moved by (u_pos_x, u_pos_y) tenths of
// a pixel (at 1080 lines; 200 = 20 px right and down) and blurred over
// u_blur_intensity * 0.4 pixels, in Color1 behind the picture. Where the
// picture is opaque it stays as it is; the shadow shows where it is
// transparent (and beyond a frame-filling picture it falls off the frame).
// Premultiplied "over": right for either alpha form.
#include "lib/color.glsl"

float VXPFIX_alpha_at(vec2 p)
{
    if (p.x < 0.0 || p.y < 0.0 || p.x > 1.0 || p.y > 1.0)
        return 0.0;
    return INPUT(p).a;
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float unit = min(size.x, size.y) / 1080.0;
    vec2 offset = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -20000.0, 20000.0) * 0.1 * unit / size;
    float radius = clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) * 0.4 * unit;
    vec2 centre = tc - vec2(offset.x, -offset.y);
    // A golden-angle disc of taps, Gaussian weighted.
    float sum = 0.0, total = 0.0;
    for (int i = 0; i < 32; ++i) {
        float fi = float(i) + 0.5;
        float rr = sqrt(fi / 32.0);
        float a = fi * 2.39996323;
        vec2 o = rr * radius * vec2(cos(a), sin(a)) / size;
        float w = exp(-2.0 * rr * rr);
        sum += VXPFIX_alpha_at(centre + o) * w;
        total += w;
    }
    float shadow = sum / total * VXPFIX_u_color1.a;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return vec4(c.rgb + colour * shadow * (1.0 - c.a), c.a + shadow * (1.0 - c.a));
}
