// Cylinder: the picture wrapped once around a turning open cylinder, lit
// from the viewer's upper left, its inside darker, on a transparent frame.
// u_cylinder_radius and u_cylinder_height are percent of half the frame's
// height; u_pos_x, u_pos_y move it (pixels at 1080 lines); it turns by
// u_offset_x/_y/_z degrees plus u_speed_x/_y/_z degrees a second of iTime.
// Coverage multiplies all four channels.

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
    const float distance = 2.5;
    vec2 shift = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -10000.0, 10000.0) / 1080.0;
    vec3 eye = vec3(0.0, 0.0, -distance);
    vec3 dir = normalize(vec3((vec2(tc.x, 1.0 - tc.y) - 0.5) * vec2(aspect, 1.0) - shift, distance));
    float t = mod(VXPFIX_iTime, 3600.0);
    vec3 angles = vec3(float(VXPFIX_u_offset_x), float(VXPFIX_u_offset_y), float(VXPFIX_u_offset_z)) +
                  clamp(vec3(float(VXPFIX_u_speed_x), float(VXPFIX_u_speed_y), float(VXPFIX_u_speed_z)), -3600.0, 3600.0) * t;
    mat3 turn = VXPFIX_rotation(angles);
    float radius = clamp(float(VXPFIX_u_cylinder_radius), 0.0, 1000.0) / 100.0 * 0.5;
    float height = clamp(float(VXPFIX_u_cylinder_height), 0.0, 1000.0) / 100.0 * 0.5;
    vec3 o = eye * turn;
    vec3 d = dir * turn;
    // Ray against the infinite tube x^2 + z^2 = radius^2 about the y axis.
    float A = d.x * d.x + d.z * d.z;
    float B = 2.0 * (o.x * d.x + o.z * d.z);
    float C = o.x * o.x + o.z * o.z - radius * radius;
    float disc = B * B - 4.0 * A * C;
    float root = sqrt(max(disc, 0.0));
    float near = (-B - root) / max(2.0 * A, 1.0e-8);
    float far = (-B + root) / max(2.0 * A, 1.0e-8);
    // Anti-aliased sides: the chord through the tube; top and bottom rims
    // from the height of the hit.
    float chord = disc / max(A, 1.0e-8);
    float side = clamp(chord / max(fwidth(chord), 1.0e-6), 0.0, 1.0);
    vec3 pn = o + d * near;
    vec3 pf = o + d * far;
    float inNear = clamp((height - abs(pn.y)) / max(fwidth(pn.y), 1.0e-6), 0.0, 1.0);
    float inFar = clamp((height - abs(pf.y)) / max(fwidth(pf.y), 1.0e-6), 0.0, 1.0);
    if (disc <= 0.0 || radius <= 0.0 || height <= 0.0)
        return vec4(0.0);
    vec3 light = normalize(vec3(-0.5, -0.6, -1.0));
    // Outside of the near wall.
    vec2 uvn = vec2(atan(pn.x, -pn.z) / 6.2831853 + 0.5, pn.y / (2.0 * height) + 0.5);
    vec4 cn = INPUT(vec2(clamp(uvn.x, 0.0, 1.0), 1.0 - clamp(uvn.y, 0.0, 1.0)));
    vec3 nn = turn * normalize(vec3(pn.x, 0.0, pn.z));
    vec4 front = vec4(cn.rgb * (0.45 + 0.55 * max(dot(nn, light), 0.0)), cn.a);
    // Inside of the far wall, seen through the open ends or past the near wall.
    vec2 uvf = vec2(atan(pf.x, -pf.z) / 6.2831853 + 0.5, pf.y / (2.0 * height) + 0.5);
    vec4 cf = INPUT(vec2(clamp(uvf.x, 0.0, 1.0), 1.0 - clamp(uvf.y, 0.0, 1.0)));
    vec4 back = vec4(cf.rgb * 0.35, cf.a);
    vec4 result = front * inNear + back * inFar * (1.0 - inNear * front.a);
    return result * side;
}
