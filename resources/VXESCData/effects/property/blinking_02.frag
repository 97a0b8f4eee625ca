// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Strobe: bright flashes like a camera flash or a stage strobe. Each flash
// rises at once and decays quickly; u_speed (1..20) gives u_speed / 2
// flashes a second, u_intensity (0..10) their strength (0 gives the input).
// iTime is in seconds.
vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 10.0) * 0.1;
    if (k <= 0.0)
        return c;
    float rate = clamp(float(VXPFIX_u_speed), 1.0, 20.0) * 0.5;
    float phase = fract(mod(VXPFIX_iTime, 10000.0) * rate);
    float flash = smoothstep(0.0, 0.04, phase) * exp(-phase * 9.0);
    // Exposure up, then towards white: the picture washes out at the peak.
    vec3 lit = c.rgb * (1.0 + 3.0 * flash * k);
    lit = mix(lit, vec3(c.a), flash * k * 0.6);
    return vec4(min(lit, vec3(max(c.a, 0.0))), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
