// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Blinking: the picture switches off and on in a steady rhythm of u_speed
// / 2 blinks a second (u_speed 1..20), with soft edges so the change is not
// a hard cut. u_intensity (0..10) sets
// how far it goes off (10: completely; 0 gives the input). Off means dark by
// default; with u_alpha_applied it fades to transparent (all four channels
// scaled together); with u_transparency it flashes to white instead.
// iTime is in seconds.
vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float depth = clamp(float(VXPFIX_u_intensity), 0.0, 10.0) * 0.1;
    if (depth <= 0.0)
        return c;
    float rate = clamp(float(VXPFIX_u_speed), 1.0, 20.0) * 0.5;
    float phase = fract(mod(VXPFIX_iTime, 10000.0) * rate);
    // Half the cycle on, half off, each edge eased over a tenth of a cycle.
    float off = smoothstep(0.45, 0.55, phase) * (1.0 - smoothstep(0.9, 1.0, phase));
    float k = 1.0 - depth * off;
    if (VXPFIX_u_alpha_applied)
        return c * k;
    if (VXPFIX_u_transparency)
        return vec4(c.rgb + (vec3(c.a) - c.rgb) * (1.0 - k), c.a);
    return vec4(c.rgb * k, c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
