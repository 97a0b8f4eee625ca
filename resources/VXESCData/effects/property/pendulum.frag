// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Pendulum: the picture swings like a pendulum hung from the middle of the
// top edge. u_rotate_amount (0..90 degrees) sets the swing (0 gives the
// picture at rest), u_speed (1..100) the pace, u_size (10..200) percent
// scales the picture; with u_wobble it also rocks a little about its own
// centre. Around the picture is transparent. iTime is in seconds.
// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec2 unit = VXPFIX_unit(tc);
    vec2 aspect = unit.y / unit;
    float t = mod(VXPFIX_iTime, 10000.0);
    float speed = clamp(float(VXPFIX_u_speed), 1.0, 100.0) * 0.08;
    float angle = radians(clamp(float(VXPFIX_u_rotate_amount), 0.0, 90.0)) * sin(t * speed);
    float scale = clamp(float(VXPFIX_u_size), 10.0, 200.0) * 0.01;
    vec2 pivot = vec2(0.5, 0.0);
    vec2 p = (tc - pivot) * aspect;
    mat2 rot = mat2(cos(angle), -sin(angle), sin(angle), cos(angle));
    p = rot * p;
    if (VXPFIX_u_wobble) {
        float w = angle * 0.3 * sin(t * speed * 2.0);
        vec2 centre = vec2(0.0, 0.5 * aspect.y);
        p = mat2(cos(w), -sin(w), sin(w), cos(w)) * (p - centre) + centre;
    }
    vec2 uv = p / aspect / scale + pivot;
    vec2 px = max(fwidth(uv), vec2(1.0e-5));
    vec2 e = min(uv, 1.0 - uv) / px;
    float k = clamp(min(e.x, e.y) + 0.5, 0.0, 1.0);
    return VXPFIX_input_td(clamp(uv, 0.0, 1.0)) * k;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
