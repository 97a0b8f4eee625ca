// Comic halftone: a screen of dots in Color1 at u_density dots per frame
// height, turned by u_angle degrees, laid over the picture at u_opacity
// percent. Coordinate types: 0 the dots grow where the picture is dark (a
// print screen), 1 (and others) they grow away from the point u_pos_x, u_pos_y
// (pixels from the centre at 1080 lines, y down) like a vignette. Shape types:
// 0 squares, 1 circles, 2 diamonds, 3 lines. u_shape_size (percent) scales
// the largest dot. With u_alpha_applied the dots punch transparent holes
// instead of being painted (coverage multiplying all four channels).
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float unit = min(size.x, size.y) / 1080.0;
    float density = clamp(float(VXPFIX_u_density), 2.0, 400.0);
    float cell = size.y / density;
    vec2 p = st * size;
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    mat2 turn = mat2(cos(a), sin(a), -sin(a), cos(a));
    vec2 g = turn * p / cell;
    vec2 id = floor(g);
    vec2 f = g - id - 0.5;
    // How big this cell's dot is, from its centre.
    vec2 centrePx = transpose(turn) * ((id + 0.5) * cell);
    float amount;
    if (VXPFIX_u_coord_type == 0) {
        vec4 s = INPUT(vec2(centrePx.x / size.x, 1.0 - centrePx.y / size.y));
        vec3 straight = s.a > 0.0 ? s.rgb / s.a : vec3(0.0);
        amount = 1.0 - VXPFIX_linear_to_srgb(vec3(VXPFIX_luma(straight))).r;
    } else {
        vec2 centre = size * 0.5 + clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -100000.0, 100000.0) * unit;
        float d = length(centrePx - centre) / (0.5 * length(size));
        amount = smoothstep(0.3, 1.05, d);
    }
    // At full size the dots still leave gaps, so they read as a screen.
    amount *= 0.7 * clamp(float(VXPFIX_u_shape_size), 0.0, 200.0) / 100.0;
    float dist;
    float radius;
    int shape = VXPFIX_u_shape_type;
    if (shape == 0) {
        dist = max(abs(f.x), abs(f.y));
        radius = 0.5 * sqrt(amount);
    } else if (shape == 2) {
        dist = abs(f.x) + abs(f.y);
        radius = sqrt(amount);
    } else if (shape == 3) {
        dist = abs(f.y);
        radius = 0.5 * amount;
    } else {
        dist = length(f);
        radius = 0.70710678 * sqrt(amount);
    }
    float px = max(fwidth(dist), 1.0e-4);
    float dot = clamp((radius - dist) / px + 0.5, 0.0, 1.0) * step(1.0e-3, amount);
    float opacity = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) / 100.0;
    if (VXPFIX_u_alpha_applied)
        return c * (1.0 - dot * opacity);
    vec3 ink = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return vec4(mix(c.rgb, ink * c.a, dot * opacity), c.a);
}
