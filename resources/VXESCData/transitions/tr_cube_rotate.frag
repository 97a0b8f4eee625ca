// Cube: the two pictures are neighbouring faces of a cube that turns a
// quarter in perspective, stepping back as it turns so that its edge stays
// in the frame. Direction 0 turns to the left (the new picture on the right
// face), 1 turns downwards (the new picture on the top face).
vec4 VXPFIX_from(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT1(uv) : INPUT2(uv);
}

vec4 VXPFIX_to(vec2 uv)
{
    return VXPFIX_u_reverse ? INPUT2(uv) : INPUT1(uv);
}

vec4 VXPFIX_face(bool to, bool swap, vec2 uv)
{
    uv = clamp(swap ? uv.yx : uv, 0.0, 1.0);
    return to ? VXPFIX_to(uv) : VXPFIX_from(uv);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    if (!(p > 0.0))
        return VXPFIX_from(tc);
    if (p >= 1.0)
        return VXPFIX_to(tc);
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
    if (enter > leave || leave < 0.0)
        return vec4(0.0);
    vec3 hit = o + r * enter;
    vec4 colour;
    float facing;
    // Distance to the outer side edge of the face hit (the shared edge needs
    // no smoothing), for a one-pixel silhouette.
    float side;
    if (tmin.z >= tmin.x) {
        // The front face: the old picture.
        colour = VXPFIX_face(false, swap, vec2(hit.x / w + 0.5, hit.y / h + 0.5));
        facing = abs(c);
        side = hit.x + half_size.x;
    } else {
        // The side face: the new picture, its edge at the front face on its left.
        colour = VXPFIX_face(true, swap, vec2(0.5 - hit.z / w, hit.y / h + 0.5));
        facing = abs(s);
        side = hit.z + half_size.z;
    }
    colour.rgb *= 0.7 + 0.3 * facing;
    float edge = clamp((half_size.y - abs(hit.y)) / step2.y + 0.5, 0.0, 1.0) * clamp(side / step2.y + 0.5, 0.0, 1.0);
    return colour * edge;
}
