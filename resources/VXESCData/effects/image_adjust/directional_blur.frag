// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Directional (motion) blur along u_angle (degrees, 0 horizontal, counted
// anticlockwise); u_intensity 0..100 sets the length of the streak, up to 80
// pixels at a shorter side of 1080. 0 gives the input.
// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float k = clamp(VXPFIX_u_intensity, 0.0, 100.0) * 0.01;
    vec4 c = VXPFIX_input_td(tc);
    if (!(k > 0.0))
        return c;
    vec2 unit = VXPFIX_unit(tc);
    float a = radians(mod(VXPFIX_u_angle, 360.0));
    vec2 dir = vec2(cos(a), -sin(a)) * unit * 80.0 * k;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < 33; ++i) {
        float t = float(i) / 32.0 - 0.5;
        float w = 1.0 - abs(t) * 0.8;
        sum += VXPFIX_input_td(tc + dir * t) * w;
        total += w;
    }
    return sum / total;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
