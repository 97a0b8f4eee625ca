#include "lib/color.glsl"

// Four screens: the picture shown in four panes. u_screen_type 0 four equal
// panes, 1 four panes mirrored about the centre lines, 2 a main pane
// u_offset thousandths of the width wide (200-800) beside three small ones;
// other values 0. u_sub_type 0 the same colours everywhere, 1 each pane in
// its own tint, 2 the first pane in colour and the others grey; other
// values 0. u_show_border draws white lines 6 pixels wide (at a shorter side
// of 1080) between the panes.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    int type = VXPFIX_u_screen_type;
    if (type < 0 || type > 2)
        type = 0;
    int sub = VXPFIX_u_sub_type;
    if (sub < 0 || sub > 2)
        sub = 0;
    // Pane index (0 top left, then reading order) and the point in it.
    vec2 top = vec2(tc.x, 1.0 - tc.y);
    vec2 local;
    int pane;
    float edge;
    if (type == 2) {
        float split = clamp(float(VXPFIX_u_offset) / 1000.0, 0.2, 0.8);
        if (top.x < split) {
            pane = 0;
            local = vec2(top.x / split, top.y);
            // Crop the main pane to its shape around the centre.
            float shape = split * aspect;
            local.x = 0.5 + (local.x - 0.5) * min(shape / aspect, 1.0) * 1.0;
            edge = (split - top.x) / px.x;
        } else {
            float row = floor(top.y * 3.0);
            pane = 1 + int(row);
            local = vec2((top.x - split) / (1.0 - split), fract(top.y * 3.0));
            edge = min(min(top.x - split, split + 1.0 - split - top.x + 1.0) / px.x,
                       min(fract(top.y * 3.0), 1.0 - fract(top.y * 3.0)) / 3.0 / px.y);
            edge = min((top.x - split) / px.x, min(fract(top.y * 3.0), 1.0 - fract(top.y * 3.0)) / (3.0 * px.y));
        }
        // Show each pane's picture at the frame's proportions, cropped.
        float w = pane == 0 ? split : 1.0 - split;
        float h = pane == 0 ? 1.0 : 1.0 / 3.0;
        float ratio = (w * aspect) / (h * 1.0) / aspect;
        if (ratio < 1.0)
            local.x = 0.5 + (local.x - 0.5) * ratio;
        else
            local.y = 0.5 + (local.y - 0.5) / ratio;
        if (pane == 0)
            local = vec2(top.x / split, top.y), local.x = 0.5 + (local.x - 0.5) * split;
    } else {
        vec2 cell = floor(top * 2.0);
        pane = int(cell.x + 2.0 * cell.y);
        local = fract(top * 2.0);
        if (type == 1) {
            if (cell.x < 0.5)
                local.x = 1.0 - local.x;
            if (cell.y < 0.5)
                local.y = 1.0 - local.y;
        }
        vec2 e = min(fract(top * 2.0), 1.0 - fract(top * 2.0)) / (2.0 * px);
        edge = min(e.x, e.y);
    }
    vec4 c = INPUT(vec2(local.x, 1.0 - local.y));
    if (sub == 1) {
        vec3 tints[4] = vec3[4](vec3(1.0, 0.55, 0.45), vec3(0.5, 0.85, 1.0), vec3(0.6, 1.0, 0.55), vec3(1.0, 0.9, 0.45));
        float l = VXPFIX_luma(c.rgb);
        c.rgb = mix(c.rgb, l * tints[pane] * 1.4, 0.7);
    } else if (sub == 2 && pane != 0) {
        c.rgb = vec3(VXPFIX_luma(c.rgb));
    }
    if (VXPFIX_u_show_border) {
        float half_line = 3.0 * unit.y / px.y;
        float line = clamp(half_line - edge + 0.5, 0.0, 1.0);
        c = mix(c, vec4(c.a), line);
    }
    return c;
}
