// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Line drawing: the picture's edges drawn as lines on white paper.
// u_line_intensity (0..100) sets the line weight, u_edge_intensity (0..100)
// how faint an edge still gets a line, u_line_color_intensity (0..100) the
// line colour from black to the picture's own colour, with a faint wash of
// the picture on the paper.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

// Sobel gradient magnitude of the sRGB-encoded luma, taps d apart (at
// least one output pixel, so small pictures keep their lines).
float VXPFIX_lum(vec2 p)
{
    return dot(VXPFIX_linear_to_srgb(VXPFIX_input_td(p).rgb), vec3(0.2126, 0.7152, 0.0722));
}

float VXPFIX_edge(vec2 tc, vec2 d)
{
    d = max(d, max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6))); // at least one output pixel
    float tl = VXPFIX_lum(tc + vec2(-d.x, -d.y)), t = VXPFIX_lum(tc + vec2(0.0, -d.y)), tr = VXPFIX_lum(tc + vec2(d.x, -d.y));
    float l = VXPFIX_lum(tc + vec2(-d.x, 0.0)), r = VXPFIX_lum(tc + vec2(d.x, 0.0));
    float bl = VXPFIX_lum(tc + vec2(-d.x, d.y)), b = VXPFIX_lum(tc + vec2(0.0, d.y)), br = VXPFIX_lum(tc + vec2(d.x, d.y));
    float gx = (tr + 2.0 * r + br) - (tl + 2.0 * l + bl);
    float gy = (bl + 2.0 * b + br) - (tl + 2.0 * t + tr);
    return sqrt(gx * gx + gy * gy);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    float weight = clamp(float(VXPFIX_u_line_intensity), 0.0, 100.0) * 0.01;
    float e = VXPFIX_edge(tc, unit * (1.0 + weight * 2.0));
    float sens = clamp(float(VXPFIX_u_edge_intensity), 0.0, 100.0) * 0.01;
    float lo = mix(0.8, 0.08, sens);
    float line = smoothstep(lo, lo + 0.2, e) * (0.5 + 0.5 * weight);
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float colourAmount = clamp(float(VXPFIX_u_line_color_intensity), 0.0, 100.0) * 0.01;
    vec3 ink = mix(vec3(0.05), s * 0.8, colourAmount);
    vec3 paper = mix(vec3(1.0), s, 0.12 * colourAmount) * 0.98;
    vec3 t = mix(paper, ink, clamp(line * 1.5, 0.0, 1.0));
    return vec4(VXPFIX_srgb_to_linear(t), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
