// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Stretch (slit scan): a line across the frame, at u_angle degrees (or
// horizontal, across the height, with u_horizontal), moves to and fro over
// time (iTime, u_speed 0..100) around u_offset (0..100, percent along the
// frame, 50 the middle). Beyond the line the picture is stretched away
// from it: u_intensity (0..100) sets how much (100: ten times longer). With
// u_mirror both sides are stretched. 0 gives the input.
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
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    if (k <= 0.0)
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 aspect = unit.y / unit; // square units of the frame height
    float a = VXPFIX_u_horizontal ? 1.5707963 : radians(mod(float(VXPFIX_u_angle), 360.0));
    vec2 dir = vec2(cos(a), sin(a));
    vec2 p = (tc - 0.5) * aspect;
    float span = abs(dir.x) * aspect.x * 0.5 + abs(dir.y) * aspect.y * 0.5;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.02;
    float line = ((clamp(float(VXPFIX_u_offset), 0.0, 100.0) - 50.0) * 0.02 + 0.3 * sin(mod(VXPFIX_iTime, 10000.0) * speed)) * span;
    float s = dot(p, dir) - line;
    // Up to ten times longer at 100.
    float factor = 1.0 / (1.0 + 9.0 * k);
    if (s > 0.0 || VXPFIX_u_mirror)
        s *= factor;
    vec2 q = p + dir * (line + s - dot(p, dir));
    return VXPFIX_input_td(clamp(q / aspect + 0.5, 0.0, 1.0));
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
