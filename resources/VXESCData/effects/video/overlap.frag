#include "lib/color.glsl"

// Overlap: the picture shrunk to u_size per cent (1-100, else 60) and moved
// by (u_pos_x, u_pos_y) thousandths of the frame from the centre (y down),
// laid over itself enlarged to u_bg_zoom per cent (100-400), moved by
// (u_bg_pos_x, u_bg_pos_y) thousandths, and there grey (u_gray), blurred
// (u_blur) and adjusted by u_brightness and u_contrast (-100-100). u_shadow
// casts a shadow of u_color1 u_shadow_offset pixels (at a shorter side of
// 1080, times 4) down and right, soft with u_use_shadow_feather.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    // Background.
    float zoom = clamp(float(VXPFIX_u_bg_zoom), 100.0, 400.0) / 100.0;
    vec2 bg_offset = vec2(float(VXPFIX_u_bg_pos_x), -float(VXPFIX_u_bg_pos_y)) / 1000.0;
    vec2 buv = 0.5 + (tc - 0.5 - bg_offset) / zoom;
    vec4 bg = vec4(0.0);
    if (VXPFIX_u_blur) {
        // A 5 x 5 box of taps 14 pixels apart (at a shorter side of 1080),
        // shifted per pixel (interleaved gradient noise) against ghosting.
        vec2 jitter = vec2(fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))),
                           fract(52.9829189 * fract(dot(gl_FragCoord.yx, vec2(0.06711056, 0.00583715))))) - 0.5;
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                bg += INPUT(clamp(buv + (vec2(float(i), float(j)) + jitter) * 14.0 * unit / zoom, 0.0, 1.0));
        bg /= 25.0;
    } else {
        bg = INPUT(clamp(buv, 0.0, 1.0));
    }
    vec3 rgb = bg.a > 0.0 ? VXPFIX_linear_to_srgb(bg.rgb / bg.a) : vec3(0.0);
    if (VXPFIX_u_gray)
        rgb = vec3(dot(rgb, vec3(0.2126, 0.7152, 0.0722)));
    float brightness = clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 100.0;
    float contrast = clamp(float(VXPFIX_u_contrast), -100.0, 100.0) / 100.0;
    rgb = clamp((rgb - 0.5) * (1.0 + contrast) + 0.5 + brightness * 0.5, 0.0, 1.0);
    bg = vec4(VXPFIX_srgb_to_linear(rgb) * bg.a, bg.a);
    // Foreground.
    float size = float(VXPFIX_u_size);
    size = (size >= 1.0 && size <= 100.0 ? size : 60.0) / 100.0;
    vec2 centre = vec2(0.5) + vec2(float(VXPFIX_u_pos_x), -float(VXPFIX_u_pos_y)) / 1000.0;
    vec2 fuv = 0.5 + (tc - centre) / size;
    vec2 e = (vec2(0.5 * size) - abs(tc - centre)) / px;
    float inside = clamp(e.x + 0.5, 0.0, 1.0) * clamp(e.y + 0.5, 0.0, 1.0);
    vec4 fg = INPUT(clamp(fuv, 0.0, 1.0));
    vec4 result = bg;
    if (VXPFIX_u_shadow) {
        vec2 shift = vec2(1.0, -1.0) * clamp(float(VXPFIX_u_shadow_offset), 0.0, 100.0) * 4.0 * unit;
        vec2 se = (vec2(0.5 * size) - abs(tc - centre - shift)) / px;
        float soft = VXPFIX_u_use_shadow_feather ? 30.0 * unit.y / px.y : 1.0;
        float shadow = clamp(se.x / soft + 0.5, 0.0, 1.0) * clamp(se.y / soft + 0.5, 0.0, 1.0);
        vec3 colour = VXPFIX_srgb_to_linear(clamp(VXPFIX_u_color1.rgb, 0.0, 1.0));
        result.rgb = mix(result.rgb, colour * result.a, shadow * 0.85);
    }
    // The shrunk picture over the rest (premultiplied "over").
    return fg * inside + result * (1.0 - fg.a * inside);
}
