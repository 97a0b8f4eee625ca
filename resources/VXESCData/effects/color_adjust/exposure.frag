// Exposure in photographic stops: linear light times 2^(u_intensity / 25),
// so u_intensity 25 doubles the light and -100..100 spans -4..+4 stops.
// 0 gives the input.
vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    float stops = clamp(float(VXPFIX_u_intensity), -100.0, 100.0) / 25.0;
    if (stops == 0.0)
        return c;
    vec3 l = c.rgb * exp2(stops);
    return vec4(l, c.a);
}
