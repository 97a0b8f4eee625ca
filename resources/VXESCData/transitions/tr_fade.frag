// Cross-fade: the a-picture weighted by AMix plus the b-picture weighted by
// BMix (the services pass BMix = 1 - AMix). Weights outside 0..1 are held
// to it.
vec4 FUNCNAME(vec2 tc)
{
    float a = clamp(VXPFIX_AMix, 0.0, 1.0);
    float b = clamp(VXPFIX_BMix, 0.0, 1.0);
    if (b == 0.0 && a == 1.0)
        return INPUT1(tc);
    if (a == 0.0 && b == 1.0)
        return INPUT2(tc);
    return clamp(INPUT1(tc) * a + INPUT2(tc) * b, 0.0, 1.0);
}
