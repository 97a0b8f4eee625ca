// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Pop-art comic: flat colours, halftone dots in the shadows and ink lines.
// u_dot_size (1..100 pixels at a shorter side of 1080) spaces the dots,
// u_line_intensity (0..100) sets the ink, u_edge_intensity (0..100) how
// faint an edge still gets a line, u_line_color_intensity (0..100) tints the
// lines from black towards a dark version of the local colour. With
// u_alpha_applied only ink and dots are kept: the paper becomes transparent
// (all four channels scaled by the coverage).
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

// An edge-aware average (a small bilateral filter) of the sRGB-encoded
// picture: flattens texture inside regions, keeps their borders.
vec3 VXPFIX_smooth(vec2 tc, vec2 unit, float radius)
{
    vec3 s0 = VXPFIX_linear_to_srgb(VXPFIX_input_td(tc).rgb);
    vec3 sum = s0;
    float total = 1.0;
    for (int i = 0; i < 16; ++i) {
        float r = sqrt((float(i) + 0.5) / 16.0);
        float a = float(i) * 2.39996323;
        vec3 s = VXPFIX_linear_to_srgb(VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * radius * unit).rgb);
        vec3 d = s - s0;
        float w = exp(-dot(d, d) * 40.0);
        sum += s * w;
        total += w;
    }
    return sum / total;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec3 s = VXPFIX_smooth(tc, unit, 6.0);
    vec3 hsv = VXPFIX_rgb_to_hsv(s);
    float level = floor(hsv.z * 4.0 + 0.5) / 4.0;
    vec3 flat_ = VXPFIX_hsv_to_rgb(vec3(hsv.x, min(hsv.y * 1.3, 1.0), max(level, 0.25)));
    float size = clamp(float(VXPFIX_u_dot_size), 1.0, 100.0);
    vec2 p = (tc / unit) / size;
    p = mat2(0.7071, 0.7071, -0.7071, 0.7071) * p;
    float d = length(fract(p) - 0.5);
    float dark = 1.0 - hsv.z;
    float radius = sqrt(clamp(dark * 1.2 - 0.15, 0.0, 1.0)) * 0.5;
    float aa = 0.7 / size;
    float dot_ = 1.0 - smoothstep(radius - aa, radius + aa, d);
    float e = VXPFIX_edge(tc, unit * (1.0 + clamp(float(VXPFIX_u_line_intensity), 0.0, 100.0) * 0.02));
    float sens = clamp(float(VXPFIX_u_edge_intensity), 0.0, 100.0) * 0.01;
    float lo = mix(0.9, 0.12, sens);
    float ink = smoothstep(lo, lo + 0.15, e) * clamp(0.4 + float(VXPFIX_u_line_intensity) * 0.01, 0.0, 1.0);
    vec3 inkColour = mix(vec3(0.0), flat_ * 0.35, clamp(float(VXPFIX_u_line_color_intensity), 0.0, 100.0) * 0.01);
    vec3 t = mix(flat_, flat_ * 0.45, dot_ * 0.8);
    t = mix(t, inkColour, ink);
    vec4 result = vec4(VXPFIX_srgb_to_linear(t), c.a);
    if (VXPFIX_u_alpha_applied)
        result *= clamp(max(ink, dot_ * 0.8), 0.0, 1.0);
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
