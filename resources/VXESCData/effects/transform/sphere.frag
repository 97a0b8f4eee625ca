// Sphere: the picture wrapped around a turning globe (its width once around,
// its height from pole to pole) on a transparent frame. u_sphere_size is the
// diameter in percent of the frame's height; u_pos_x, u_pos_y move it
// (pixels at 1080 lines); it turns by u_offset_x/_y/_z degrees plus
// u_speed_x/_y/_z degrees a second of iTime. With u_lighting a light in
// Color1 from (u_light_pos_x, u_light_pos_y) (-100 to 100, left/up negative)
// shades it over an ambient Color2, with a highlight. Coverage multiplies all
// four channels.
#include "lib/color.glsl"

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
    vec2 shift = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -10000.0, 10000.0) / 1080.0;
    float radius = clamp(float(VXPFIX_u_sphere_size), 0.0, 1000.0) / 100.0 * 0.45;
    // Orthographic view: a disc on the screen, the depth from the disc.
    vec2 q = ((vec2(tc.x, 1.0 - tc.y) - 0.5) * vec2(aspect, 1.0) - shift) / max(radius, 1.0e-6);
    float rr = dot(q, q);
    float edge = (1.0 - sqrt(rr)) * radius * size.y;
    float coverage = clamp(edge + 0.5, 0.0, 1.0);
    if (rr >= 1.0 || radius <= 0.0)
        return vec4(0.0);
    vec3 n = vec3(q, -sqrt(1.0 - rr));
    float t = mod(VXPFIX_iTime, 3600.0);
    vec3 angles = vec3(float(VXPFIX_u_offset_x), float(VXPFIX_u_offset_y), float(VXPFIX_u_offset_z)) +
                  clamp(vec3(float(VXPFIX_u_speed_x), float(VXPFIX_u_speed_y), float(VXPFIX_u_speed_z)), -3600.0, 3600.0) * t;
    mat3 turn = VXPFIX_rotation(angles);
    vec3 local = n * turn;
    vec2 uv = vec2(atan(local.x, -local.z) / 6.2831853 + 0.5, acos(clamp(-local.y, -1.0, 1.0)) / 3.14159265);
    vec4 c = INPUT(vec2(uv.x, 1.0 - clamp(uv.y, 0.0, 1.0)));
    vec3 rgb = c.rgb;
    // Lighting is computed in every pixel so its values always take part.
    vec3 toLight = normalize(vec3(clamp(vec2(float(VXPFIX_u_light_pos_x), float(VXPFIX_u_light_pos_y)), -100.0, 100.0) / 100.0 * 1.5, -1.0));
    float diffuse = max(dot(n, toLight), 0.0);
    float highlight = pow(max(dot(reflect(-toLight, n), vec3(0.0, 0.0, -1.0)), 0.0), 24.0);
    vec3 lightColour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 ambient = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    vec3 lit = rgb * (ambient + lightColour * diffuse) + lightColour * highlight * 0.6 * c.a;
    if (VXPFIX_u_lighting)
        rgb = lit;
    return vec4(rgb, c.a) * coverage;
}
