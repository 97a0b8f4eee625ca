// Border: a line of u_border_width pixels (at 1080 lines) in Color1 along the
// inside of the picture's outline, that is the frame's border and the edges
// of its own shape. Alpha below the threshold (u_smooth_threshold percent
// between 50 % at 0 and 99 % at 100) counts as outside. u_smooth_border softens
// the line's inner edge. Width 0 gives the picture unchanged.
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
    float width = clamp(float(VXPFIX_u_border_width), 0.0, 540.0) * min(size.x, size.y) / 1080.0;
    if (width <= 0.0)
        return c;
    float threshold = 0.5 + clamp(float(VXPFIX_u_smooth_threshold), 0.0, 100.0) * 0.0049;
    vec2 px = tc * size;
    // Distance to the frame's border, exact; to the shape's edge, the
    // nearest of rings of taps out to the line's width.
    float dist = min(min(px.x, size.x - px.x), min(px.y, size.y - px.y));
    for (int ring = 1; ring <= 6; ++ring) {
        float rr = width * float(ring) / 6.0;
        if (rr >= dist)
            break;
        for (int k = 0; k < 16; ++k) {
            float a = (float(k) + 0.5 * float(ring & 1)) * 0.39269908;
            if (VXPFIX_alpha_at(tc + rr * vec2(cos(a), sin(a)) / size) < threshold)
                dist = min(dist, rr);
        }
    }
    float soft = VXPFIX_u_smooth_border ? max(width * 0.5, 1.0) : 1.0;
    float band = clamp((width - dist) / soft + 0.5, 0.0, 1.0);
    if (c.a < threshold)
        band = 0.0;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return vec4(mix(c.rgb, colour * c.a, band), c.a);
}
