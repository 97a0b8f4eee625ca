// Woven cloth: a plain weave of u_color1 warp threads (down) and u_color2
// weft threads (across), u_density threads per frame height (1-200), with
// u_line_gap percent of each thread's pitch left open (0-90). Threads are
// shaded round and dip where they pass under each other.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float density = clamp(VXPFIX_u_density, 1.0, 200.0);
    float gap = clamp(VXPFIX_u_line_gap, 0.0, 90.0) / 100.0;
    vec2 q = tc * vec2(res.x / max(res.y, 1.0), 1.0) * density;
    vec2 cell = floor(q);
    vec2 f = fract(q) - 0.5;
    float halfWidth = 0.5 * (1.0 - gap);
    float pxq = density / max(res.y, 1.0); // pattern units per pixel
    float warpCover = clamp((halfWidth - abs(f.x)) / pxq + 0.5, 0.0, 1.0);
    float weftCover = clamp((halfWidth - abs(f.y)) / pxq + 0.5, 0.0, 1.0);
    bool weftOnTop = mod(cell.x + cell.y, 2.0) > 0.5;
    // Round shading across each thread, dipping towards the crossing's ends.
    float warpShade = sqrt(max(1.0 - pow(f.x / max(halfWidth, 1.0e-3), 2.0), 0.0)) * (0.75 + 0.25 * cos(f.y * 3.14159265 * (weftOnTop ? 0.0 : 1.0)));
    float weftShade = sqrt(max(1.0 - pow(f.y / max(halfWidth, 1.0e-3), 2.0), 0.0)) * (0.75 + 0.25 * cos(f.x * 3.14159265 * (weftOnTop ? 1.0 : 0.0)));
    // Fibres along each thread.
    float fibreX = 0.9 + 0.2 * VXPFIX_value_noise(vec2(q.x * 14.0, q.y * 1.5));
    float fibreY = 0.9 + 0.2 * VXPFIX_value_noise(vec2(q.x * 1.5, q.y * 14.0) + 7.0);
    vec3 warp = VXPFIX_u_color1.rgb * (0.45 + 0.6 * warpShade) * fibreY;
    vec3 weft = VXPFIX_u_color2.rgb * (0.45 + 0.6 * weftShade) * fibreX;
    vec3 c = mix(VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, 0.5) * 0.15; // seen through the gaps
    if (weftOnTop) {
        c = mix(c, warp, warpCover);
        c = mix(c, weft * 1.05, weftCover);
    } else {
        c = mix(c, weft, weftCover);
        c = mix(c, warp * 1.05, warpCover);
    }
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
