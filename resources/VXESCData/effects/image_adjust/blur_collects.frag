// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// A collection of blurs around a centre (u_pos_x, u_pos_y in -1..1, 0 the
// middle of the frame). u_blur_type: 0 zoom (radial streaks out of the
// centre), 1 spin (arcs around it), 2 focus (sharp at the centre, a Gaussian
// blur growing outwards), 3 box (an even blur over the whole frame); other
// values 0. u_intensity 0..100 sets the strength (0 gives the input).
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
    vec4 c = VXPFIX_input_td(tc);
    if (k <= 0.0)
        return c;
    vec2 unit = VXPFIX_unit(tc);
    vec2 aspect = unit.y / unit; // texture to square units
    vec2 centre = vec2(0.5) + clamp(vec2(VXPFIX_u_pos_x, -VXPFIX_u_pos_y), -1.0, 1.0) * 0.5;
    int type = VXPFIX_u_blur_type;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    if (type == 1) {
        vec2 d = (tc - centre) * aspect;
        float r = length(d);
        float a0 = atan(d.y, d.x);
        float span = k * 0.35;
        for (int i = 0; i < 40; ++i) {
            float t = float(i) / 39.0 - 0.5;
            float a = a0 + t * span;
            sum += VXPFIX_input_td(centre + vec2(cos(a), sin(a)) * r / aspect) * (1.0 - abs(t));
            total += 1.0 - abs(t);
        }
    } else if (type == 2 || type == 3) {
        float sigma = 12.0 * k;
        if (type == 2)
            sigma *= smoothstep(0.05, 0.7, length((tc - centre) * aspect) / max(aspect.x, aspect.y));
        for (int i = 0; i < 48; ++i) {
            float r = sqrt((float(i) + 0.5) / 48.0) * 2.5;
            float a = float(i) * 2.39996323;
            float w = type == 2 ? exp(-0.5 * r * r) : 1.0;
            sum += VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * sigma * unit) * w;
            total += w;
        }
    } else {
        vec2 d = tc - centre;
        float span = k * 0.3;
        for (int i = 0; i < 40; ++i) {
            float t = float(i) / 39.0;
            sum += VXPFIX_input_td(centre + d * (1.0 - span * t)) * (1.0 - 0.5 * t);
            total += 1.0 - 0.5 * t;
        }
    }
    return sum / total;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
