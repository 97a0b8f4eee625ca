// Glow: a soft halo of u_glow_radius pixels (at 1080 lines; u_glow_feather
// percent softens its falloff) in Color1 times u_Input_White (0-10), added to
// the picture. Glow types: 0 the bright parts glow, 1 the picture's shape
// glows outward (outer glow, seen where the picture is transparent), 2 the
// whole picture glows in its own colours. Radius 0 or strength 0 gives the
// picture unchanged.
#include "lib/color.glsl"

vec4 VXPFIX_at(vec2 p)
{
    if (p.x < 0.0 || p.y < 0.0 || p.x > 1.0 || p.y > 1.0)
        return vec4(0.0);
    return INPUT(p);
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float unit = min(size.x, size.y) / 1080.0;
    float radius = clamp(float(VXPFIX_u_glow_radius), 0.0, 500.0) * unit;
    float feather = clamp(float(VXPFIX_u_glow_feather), 0.0, 100.0) / 100.0;
    float strength = clamp(float(VXPFIX_u_Input_White), 0.0, 10.0);
    int type = clamp(VXPFIX_u_glow_type, 0, 2);
    if (radius <= 0.0 || strength <= 0.0)
        return c;
    vec3 sum = vec3(0.0);
    float total = 0.0;
    float falloff = mix(4.0, 1.0, feather);
    for (int i = 0; i < 40; ++i) {
        float fi = float(i) + 0.5;
        float rr = sqrt(fi / 40.0);
        float a = fi * 2.39996323;
        vec4 s = VXPFIX_at(tc + rr * radius * vec2(cos(a), sin(a)) / size);
        float w = exp(-falloff * rr * rr);
        vec3 v;
        if (type == 0) {
            vec3 st = s.a > 0.0 ? s.rgb / s.a : vec3(0.0);
            v = vec3(smoothstep(0.5, 1.0, VXPFIX_luma(st)) * s.a);
        } else if (type == 1) {
            v = vec3(s.a);
        } else {
            v = s.rgb;
        }
        sum += v * w;
        total += w;
    }
    vec3 glow = sum / total * strength;
    vec3 tint = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    if (type == 1) {
        float g = clamp(glow.r, 0.0, 1.0);
        return vec4(c.rgb + tint * g * (1.0 - c.a), c.a + g * (1.0 - c.a));
    }
    // Screen-like: the glow brightens without blowing out what is bright already.
    vec3 added = glow * tint * 0.6;
    return vec4(c.rgb + added * (1.0 - 0.6 * clamp(c.rgb, 0.0, 1.0)), c.a);
}
