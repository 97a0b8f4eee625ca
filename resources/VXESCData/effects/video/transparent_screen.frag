#include "lib/color.glsl"

// Slanted screen: the picture kept on one side of a line slanting at
// u_slope_angle degrees from the horizontal (y up), the side the angle faces
// (the line's left: half a turn on keeps the other side), the other side
// transparent. The kept part reaches u_offset thousandths of the way across
// the frame from the kept side (measured along the line's normal: along the
// width for an upright line, along the height for a level one). The kept part
// shows the picture at u_zoom_factor per cent (50-400, else 100) about
// (u_center_x_pos, u_center_y_pos) thousandths (y down). u_show_line draws
// the cut in u_color1, u_thickness pixels wide (at a shorter side of 1080,
// 0-50).
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    float angle = radians(float(VXPFIX_u_slope_angle));
    float reach = clamp(float(VXPFIX_u_offset) / 1000.0, -1.0, 2.0);
    // Toward the kept side, and the frame's extent that way (in pixels).
    vec2 dir = vec2(cos(angle), sin(angle));
    vec2 normal = vec2(-dir.y, dir.x);
    vec2 size = 1.0 / px;
    float across = abs(normal.x) * size.x + abs(normal.y) * size.y;
    // Signed distance from the cut in pixels, positive on the kept side.
    float dist = dot(normal, (tc - 0.5) * size) - across * (0.5 - reach);
    float keep = clamp(dist + 0.5, 0.0, 1.0);
    float zoom = float(VXPFIX_u_zoom_factor);
    zoom = (zoom >= 50.0 && zoom <= 400.0 ? zoom : 100.0) / 100.0;
    vec2 focus = vec2(float(VXPFIX_u_center_x_pos), 1000.0 - float(VXPFIX_u_center_y_pos)) / 1000.0;
    vec2 uv = focus + (tc - focus) / zoom;
    vec4 c = INPUT(clamp(uv, 0.0, 1.0)) * keep;
    if (VXPFIX_u_show_line) {
        float half_width = 0.5 * clamp(float(VXPFIX_u_thickness), 0.0, 50.0) * unit.y / px.y;
        float line = clamp(half_width - abs(dist) + 0.5, 0.0, 1.0);
        vec4 colour = vec4(VXPFIX_srgb_to_linear(clamp(VXPFIX_u_color1.rgb, 0.0, 1.0)), 1.0);
        c = colour * line + c * (1.0 - line);
    }
    return c;
}
