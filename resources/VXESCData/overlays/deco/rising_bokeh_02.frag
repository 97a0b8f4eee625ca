// Rising bubbles: u_bubble_amount (times 20, up to 200) soap bubbles of
// around u_bubble_size (times 6 pixels at 1080 lines) float up at u_speed,
// wobbling; each is a clear film with a bright rim and a highlight.
// u_cell_attr1 (0-10) sets how much they wobble, u_cell_attr2 (0-10) how
// thick their rims are, u_cell_attr3 (0-10) how strongly they shimmer in
// rainbow colours. Drawn over the picture; smooth in iTime.
#include "lib/color.glsl"
#include "lib/noise.glsl"
// The frame's size in pixels: the bound size, or from the coordinate steps
// where none is bound.
vec2 VXPFIX_frame_size(vec2 tc)
{
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    return (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
}

// Light screened over the picture (linear, either alpha form).
vec4 VXPFIX_screen(vec4 c, vec3 light)
{
    vec3 l = clamp(light, 0.0, 1.0) * c.a;
    return vec4(c.rgb + l * (1.0 - clamp(c.rgb / max(c.a, 1.0e-6), 0.0, 1.0)), c.a);
}

// A bokeh disc at distance d from its centre: full inside, a brighter rim,
// an edge soft over soft units.
float VXPFIX_bokeh(float d, float radius, float soft)
{
    float edge = 1.0 - smoothstep(radius - soft, radius + soft * 0.25, d);
    float rim = smoothstep(radius * 0.35, radius, d);
    return edge * (0.5 + 0.5 * rim);
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    vec2 aspect = size / unit;
    vec2 p = (vec2(tc.x, 1.0 - tc.y) - 0.5) * aspect;
    int count = clamp(VXPFIX_u_bubble_amount * 20, 0, 200);
    float r0 = clamp(float(VXPFIX_u_bubble_size), 0.0, 100.0) * 6.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.02;
    float wobble = clamp(float(VXPFIX_u_cell_attr1), 0.0, 10.0) / 10.0;
    float rim = mix(0.04, 0.3, clamp(float(VXPFIX_u_cell_attr2), 0.0, 10.0) / 10.0);
    float shimmer = clamp(float(VXPFIX_u_cell_attr3), 0.0, 10.0) / 10.0;
    float t = VXPFIX_iTime;
    vec3 light = vec3(0.0);
    for (int i = 0; i < 200; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float r = r0 * mix(0.5, 1.6, VXPFIX_hash1(fi * 6.0 + 1.0));
        float span = 1.0 + 2.0 * r + 0.1;
        float y = span * 0.5 - fract(VXPFIX_hash1(fi * 6.0 + 2.0) + t * speed * mix(0.6, 1.4, VXPFIX_hash1(fi * 6.0 + 3.0)) / span) * span;
        float x = (VXPFIX_hash1(fi * 6.0 + 4.0) - 0.5) * aspect.x + wobble * 0.04 * sin(t * 1.3 + fi * 2.0);
        vec2 d = p - vec2(x, y);
        float dist = length(d);
        if (dist > r * 1.2)
            continue;
        // A slightly squashed, wobbling outline.
        float ang = atan(d.y, d.x);
        float edgeR = r * (1.0 + wobble * 0.06 * sin(ang * 3.0 + t * 3.0 + fi));
        float k = dist / edgeR;
        float film = smoothstep(1.0 - rim, 1.0, k) * (1.0 - smoothstep(1.0, 1.0 + 1.5 / (unit * edgeR), k));
        vec3 tint = mix(vec3(1.0), VXPFIX_hsv_to_rgb(vec3(fract(ang / 6.2831853 + t * 0.1 + fi * 0.3), 0.6, 1.0)), shimmer);
        float spot = exp(-dot(d / edgeR - vec2(-0.35, -0.35), d / edgeR - vec2(-0.35, -0.35)) / 0.02);
        light += VXPFIX_srgb_to_linear(tint) * film * 0.7 + vec3(spot * 0.8);
    }
    return VXPFIX_screen(c, light);
}
