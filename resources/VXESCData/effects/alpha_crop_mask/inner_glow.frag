// Inner glow: light in Color1 (times u_Input_White, 0-10, and
// u_color_intensity percent) that spreads u_glow_radius pixels (at 1080
// lines) inward from the picture's edges (the frame's border and the edges of
// its own shape), softened by u_glow_feather percent, laid over the picture
// at u_opacity percent. Opacity 0 gives the picture unchanged.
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
    float radius = max(clamp(float(VXPFIX_u_glow_radius), 0.0, 1000.0) * unit, 0.5);
    float feather = clamp(float(VXPFIX_u_glow_feather), 0.0, 100.0) / 100.0;
    // Distance to the frame's border, exact.
    vec2 px = tc * size;
    float edge = min(min(px.x, size.x - px.x), min(px.y, size.y - px.y));
    float frameGlow = 1.0 - smoothstep(0.0, radius, edge);
    // The shape's edges: how much of a disc around the pixel is transparent.
    float sum = 0.0;
    for (int i = 0; i < 24; ++i) {
        float fi = float(i) + 0.5;
        float rr = sqrt(fi / 24.0);
        float a = fi * 2.39996323;
        sum += VXPFIX_alpha_at(tc + rr * radius * vec2(cos(a), sin(a)) / size);
    }
    float shapeGlow = clamp((1.0 - sum / 24.0) * 2.0, 0.0, 1.0);
    float glow = max(frameGlow, shapeGlow);
    // Feather 0: a hard-edged band; 100: a long, soft falloff.
    glow = pow(glow, mix(0.35, 2.2, feather));
    float strength = clamp(float(VXPFIX_u_Input_White), 0.0, 10.0) * clamp(float(VXPFIX_u_color_intensity), 0.0, 100.0) / 100.0;
    float amount = clamp(glow * strength, 0.0, 1.0) * clamp(float(VXPFIX_u_opacity), 0.0, 100.0) / 100.0;
    vec3 tint = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return vec4(mix(c.rgb, tint * c.a, amount), c.a);
}
