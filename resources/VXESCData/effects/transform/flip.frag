// Flip: FlipType 0 turns the picture left to right, 1 upside down, 2 both
// (a half turn); any other value is taken as 0. Every pixel comes from the
// centre of its mirror pixel, so the result is exact.

vec4 FUNCNAME(vec2 tc)
{
    int type = VXPFIX_FlipType;
    // Snap to the centre of the pixel, so rounding never mixes in a neighbour.
    vec2 n = floor(1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6)) + 0.5);
    vec2 p = (floor(tc * n) + 0.5) / n;
    if (type == 1)
        p.y = 1.0 - p.y;
    else if (type == 2)
        p = vec2(1.0) - p;
    else
        p.x = 1.0 - p.x;
    return INPUT(p);
}
