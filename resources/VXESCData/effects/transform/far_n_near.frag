// Far and near: the picture as a card in space, seen through a camera whose
// view the untouched card fills exactly. u_rect_size is the card's size in
// thousandths of the frame; u_pos_x, u_pos_y, u_pos_z move it (thousandths of
// the frame's width, height and height; y down, z away from the viewer);
// u_rotate_angle_x, _y, _z turn it (degrees, in that order) about its
// centre; u_opacity (percent) is its coverage. Around the card the frame is
// transparent; coverage multiplies all four channels. Size 1000 with
// everything else 0 and opacity 100 gives the picture unchanged.

mat3 VXPFIX_rotation(vec3 degrees)
{
    vec3 a = radians(mod(degrees, 360.0));
    mat3 rx = mat3(1.0, 0.0, 0.0, 0.0, cos(a.x), sin(a.x), 0.0, -sin(a.x), cos(a.x));
    mat3 ry = mat3(cos(a.y), 0.0, -sin(a.y), 0.0, 1.0, 0.0, sin(a.y), 0.0, cos(a.y));
    mat3 rz = mat3(cos(a.z), sin(a.z), 0.0, -sin(a.z), cos(a.z), 0.0, 0.0, 0.0, 1.0);
    return rz * ry * rx;
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float aspect = size.x / size.y;
    const float distance = 2.0;
    // Screen point in frame heights; the camera sits at z = -distance.
    vec3 eye = vec3(0.0, 0.0, -distance);
    vec3 dir = vec3((vec2(tc.x, 1.0 - tc.y) - 0.5) * vec2(aspect, 1.0), distance);
    float k = clamp(VXPFIX_u_rect_size, 0.0, 100000.0) / 1000.0;
    vec3 centre = clamp(vec3(VXPFIX_u_pos_x * aspect, VXPFIX_u_pos_y, VXPFIX_u_pos_z), -100000.0, 100000.0) / 1000.0;
    mat3 turn = VXPFIX_rotation(vec3(VXPFIX_u_rotate_angle_x, VXPFIX_u_rotate_angle_y, VXPFIX_u_rotate_angle_z));
    // Into the card's own frame (the transpose undoes the turn).
    vec3 o = (eye - centre) * turn;
    vec3 d = dir * turn;
    if (abs(d.z) < 1.0e-6 || k <= 0.0)
        return vec4(0.0);
    float hit = -o.z / d.z;
    if (hit <= 0.0)
        return vec4(0.0);
    vec2 local = (o + d * hit).xy;
    vec2 uv = local / (vec2(aspect, 1.0) * k) + 0.5;
    // Anti-aliased card edge, in output pixels.
    vec2 edge = (0.5 - abs(uv - 0.5));
    vec2 perPixel = max(vec2(length(vec2(dFdx(uv.x), dFdy(uv.x))), length(vec2(dFdx(uv.y), dFdy(uv.y)))), vec2(1.0e-6));
    float inside = clamp(min(edge.x / perPixel.x, edge.y / perPixel.y) + 0.5, 0.0, 1.0);
    float opacity = clamp(VXPFIX_u_opacity, 0.0, 100.0) / 100.0;
    return INPUT(vec2(clamp(uv.x, 0.0, 1.0), 1.0 - clamp(uv.y, 0.0, 1.0))) * inside * opacity;
}
