// Cube: the two pictures are neighbouring faces of a cube that turns a
// quarter in perspective, stepping back as it turns so that its edge stays
// in the frame. Direction 0 turns to the left (the new picture on the right
// face), 1 turns downwards (the new picture on the top face).
#include "lib/pair.glsl"

vec2 VXPFIX_face(bool swap, vec2 uv)
{
    return clamp(swap ? uv.yx : uv, 0.0, 1.0);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 1)
        dir = 0;
    bool swap = dir == 1;
    vec2 t = swap ? tc.yx : tc;
    vec2 step2 = swap ? px.yx : px;
    // Frame units: faces w wide (the depth of the cube too) and h high.
    float w = step2.y / step2.x;
    float h = 1.0;
    vec3 eye = vec3(0.0, 0.0, 2.2 * max(w, h));
    float theta = -p * 1.5707963;
    float back = 0.5 * w * sin(p * 3.1415927);
    vec3 centre = vec3(0.0, 0.0, -0.5 * w - back);
    vec3 screen = vec3((t - 0.5) * vec2(w, h), 0.0);
    vec3 dirv = normalize(screen - eye);
    // Into the cube's frame: turn by -theta about the vertical axis.
    float c = cos(theta);
    float s = sin(theta);
    vec3 o = eye - centre;
    o = vec3(c * o.x - s * o.z, o.y, s * o.x + c * o.z);
    vec3 r = vec3(c * dirv.x - s * dirv.z, dirv.y, s * dirv.x + c * dirv.z);
    vec3 half_size = vec3(0.5 * w, 0.5 * h, 0.5 * w);
    // Slabs: the nearest entry point.
    vec3 inv = 1.0 / r;
    vec3 t0 = (-half_size - o) * inv;
    vec3 t1 = (half_size - o) * inv;
    vec3 tmin = min(t0, t1);
    vec3 tmax = max(t0, t1);
    float enter = max(max(tmin.x, tmin.y), tmin.z);
    float leave = min(min(tmax.x, tmax.y), tmax.z);
    bool miss = enter > leave || leave < 0.0;
    vec3 hit = o + r * enter;
    // The front face shows the old picture, the side face the new one, its
    // edge at the front face on its left.
    bool front = tmin.z >= tmin.x;
    vec2 on_front = VXPFIX_face(swap, vec2(hit.x / w + 0.5, hit.y / h + 0.5));
    vec2 on_side = VXPFIX_face(swap, vec2(0.5 - hit.z / w, hit.y / h + 0.5));
    vec4 from, to;
    VXPFIX_pair(ends ? tc : on_front, ends ? tc : on_side, from, to);
    vec4 colour = front ? from : to;
    float facing = front ? abs(c) : abs(s);
    // Distance to the outer side edge of the face hit (the shared edge needs
    // no smoothing), for a one-pixel silhouette.
    float side = front ? hit.x + half_size.x : hit.z + half_size.z;
    colour.rgb *= 0.7 + 0.3 * facing;
    float edge = clamp((half_size.y - abs(hit.y)) / step2.y + 0.5, 0.0, 1.0) * clamp(side / step2.y + 0.5, 0.0, 1.0);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : (miss ? vec4(0.0) : colour * edge));
}
