#include "lib/noise.glsl"
#include "lib/color.glsl"

// Old television: the picture on a curved, round-cornered tube. Each switch
// adds one trait: u_old_screen_aspect a 4:3 tube, u_gray black and white,
// u_vscan a rolling interference bar, u_desync the picture slipping
// vertically and rolling every few seconds, u_scan_line scan lines, u_black_bg black around
// the tube (else the picture dimmed and blurred), u_row_resolution coarse
// lines, u_vignette darker edges, u_wobble a wavering picture, u_ghost a
// faint echo to the right, u_border a cabinet of u_color1 around the tube,
// u_after_image a bright band sweeping down.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    float t = VXPFIX_iTime;
    vec4 original = INPUT(tc);
    // The tube: 4:3 or the frame's shape, inset in a cabinet.
    float inset = VXPFIX_u_border ? 0.86 : 0.97;
    vec2 tube = VXPFIX_u_old_screen_aspect ? vec2(min(4.0 / 3.0, aspect), 1.0) : vec2(aspect, 1.0);
    tube *= inset;
    vec2 q = (tc - 0.5) * vec2(aspect, 1.0);
    vec2 s = q / (0.5 * tube);
    // Curvature: the tube bulges towards the viewer.
    vec2 bent = s * (1.0 + 0.08 * dot(s, s));
    vec2 uv = bent * 0.5 + 0.5;
    if (VXPFIX_u_desync) {
        // An unlocked vertical hold: the picture creeps, then rolls away
        // faster and catches again every four seconds.
        float roll = fract(t * 0.25);
        uv.y = fract(uv.y + 0.03 + roll * roll * 0.6);
    }
    if (VXPFIX_u_wobble)
        uv.x += sin(uv.y * 30.0 + t * 8.0) * 0.003 + sin(t * 1.3) * 0.002;
    if (VXPFIX_u_row_resolution) {
        float rows = 240.0;
        uv.y = (floor(uv.y * rows) + 0.5) / rows;
    }
    vec2 cuv = clamp(uv, 0.0, 1.0);
    vec4 c = INPUT(cuv);
    if (VXPFIX_u_ghost)
        c = mix(c, INPUT(clamp(cuv - vec2(0.015, 0.0), 0.0, 1.0)), 0.25);
    if (VXPFIX_u_gray)
        c.rgb = vec3(VXPFIX_luma(c.rgb));
    if (VXPFIX_u_scan_line) {
        float line = 0.5 + 0.5 * cos(uv.y * 240.0 * 6.2831853);
        c.rgb *= 0.78 + 0.22 * line;
    }
    if (VXPFIX_u_vscan) {
        float bar = fract(uv.y * 0.8 - t * 0.15);
        c.rgb *= 1.0 - 0.25 * smoothstep(0.0, 0.15, bar) * smoothstep(0.35, 0.15, bar);
        c.rgb += 0.05 * VXPFIX_hash2(uv * 400.0 + floor(t * 25.0)) * c.a;
    }
    if (VXPFIX_u_after_image) {
        float sweep = fract(-t * 0.4);
        float d = uv.y - sweep;
        c.rgb += vec3(0.12) * exp(-abs(d) * 60.0) * c.a;
    }
    if (VXPFIX_u_vignette)
        c.rgb *= 1.0 - 0.55 * smoothstep(0.5, 1.4, length(bent));
    // Round-cornered tube edge, anti-aliased in pixels.
    vec2 corner = abs(bent) - vec2(1.0 - 0.12);
    float dist = length(max(corner, 0.0)) - 0.12;
    float inside = clamp(-dist * 0.5 * tube.y / px.y + 0.5, 0.0, 1.0);
    vec4 outside;
    if (VXPFIX_u_border) {
        vec3 cabinet = VXPFIX_srgb_to_linear(clamp(VXPFIX_u_color1.rgb, 0.0, 1.0));
        // A bevel shading the cabinet towards the tube.
        float bevel = smoothstep(0.0, 0.12, dist);
        outside = vec4(cabinet * (0.55 + 0.45 * bevel) * original.a, original.a);
    } else if (VXPFIX_u_black_bg) {
        outside = vec4(0.0, 0.0, 0.0, original.a);
    } else {
        outside = vec4(original.rgb * 0.35, original.a);
    }
    if (VXPFIX_u_black_bg && VXPFIX_u_border)
        outside.rgb *= 0.6;
    return mix(outside, c, inside);
}
