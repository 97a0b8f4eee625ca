// Cube: the picture on the six faces of a turning cube (the centre square of
// the picture on each face), lit from the viewer's upper left, on a
// transparent frame. u_cube_size is the edge in percent of half the frame's
// height; u_pos_x, u_pos_y move it (pixels at 1080 lines); the cube turns by
// u_offset_x/_y/_z degrees plus u_speed_x/_y/_z degrees a second of iTime;
// u_show_border draws its edges. Coverage multiplies all four channels.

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
    float h = clamp(float(VXPFIX_u_cube_size), 0.0, 1000.0) / 100.0 * 0.25;
    if (h <= 0.0)
        return vec4(0.0);
    vec3 o = eye * turn;
    vec3 d = dir * turn;
    // Slab test against the box [-h, h]^3.
    vec3 inv = 1.0 / (sign(d) * max(abs(d), vec3(1.0e-6)) + vec3(equal(d, vec3(0.0))) * 1.0e-6);
    vec3 t0 = (-h - o) * inv, t1 = (h - o) * inv;
    vec3 tmin = min(t0, t1), tmax = max(t0, t1);
    float enter = max(max(tmin.x, tmin.y), tmin.z);
    float leave = min(min(tmax.x, tmax.y), tmax.z);
    // Anti-aliased silhouette: how far the ray runs through the box, in
    // pixels of its own change across the screen.
    float thick = leave - enter;
    float coverage = clamp(thick / max(fwidth(thick), 1.0e-6), 0.0, 1.0);
    if (thick <= 0.0 || leave <= 0.0)
        return vec4(0.0);
    vec3 p = o + d * enter;
    vec3 a = abs(p) / h;
    vec3 n;
    vec2 uv;
    if (a.x >= a.y && a.x >= a.z) {
        n = vec3(sign(p.x), 0.0, 0.0);
        uv = vec2(p.z * sign(p.x), p.y) / h;
    } else if (a.y >= a.z) {
        n = vec3(0.0, sign(p.y), 0.0);
        uv = vec2(p.x, p.z * sign(p.y)) / h;
    } else {
        n = vec3(0.0, 0.0, sign(p.z));
        uv = vec2(-p.x * sign(p.z), p.y) / h;
    }
    // The centre square of the picture on each face.
    vec2 src = uv * 0.5 * vec2(1.0 / aspect, 1.0) + 0.5;
    vec4 c = INPUT(vec2(clamp(src.x, 0.0, 1.0), 1.0 - clamp(src.y, 0.0, 1.0)));
    // Light from the viewer's upper left.
    vec3 light = normalize(vec3(-0.5, -0.6, -1.0));
    float shade = 0.45 + 0.55 * max(dot(turn * n, light), 0.0);
    vec3 rgb = c.rgb * shade;
    if (VXPFIX_u_show_border) {
        vec2 e = 1.0 - abs(uv);
        float m = min(e.x, e.y);
        float border = 1.0 - smoothstep(0.025, 0.025 + max(fwidth(m), 1.0e-4), m);
        rgb = mix(rgb, vec3(c.a), border);
    }
    return vec4(rgb, c.a) * coverage;
}
