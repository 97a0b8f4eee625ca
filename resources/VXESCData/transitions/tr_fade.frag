// Cross-fade: the a-picture weighted by AMix plus the b-picture weighted by
// BMix (the services pass BMix = 1 - AMix). Weights outside 0..1 are held
// to it. Both pictures are read and the end cases chosen by a select, not
// by early returns: a software rasteriser runs every branch of a program
// with returns, which doubled the cost of the whole phase.
vec4 FUNCNAME(vec2 tc)
{
    float a = clamp(VXPFIX_AMix, 0.0, 1.0);
    float b = clamp(VXPFIX_BMix, 0.0, 1.0);
    vec4 x = INPUT1(tc);
    vec4 y = INPUT2(tc);
    vec4 mixed = clamp(x * a + y * b, 0.0, 1.0);
    return (b == 0.0 && a == 1.0) ? x : ((a == 0.0 && b == 1.0) ? y : mixed);
}
