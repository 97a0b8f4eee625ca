// Mirror: u_MirrorType 0 reflects the left half onto the right, 1 the top
// half onto the bottom, 2 the top-left quarter onto the other three; any
// other value is taken as 0. u_invert takes the other half (or quarter) as
// the source. The kept half is the picture unchanged and the reflection is
// exact. (tc.y grows upward in the chain: the top half is tc.y above 0.5.)

vec4 FUNCNAME(vec2 tc)
{
    int type = VXPFIX_u_MirrorType;
    bvec2 axis = type == 1 ? bvec2(false, true) : (type == 2 ? bvec2(true, true) : bvec2(true, false));
    // Snap to the centre of the pixel, so rounding never mixes in a neighbour.
    vec2 n = floor(1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6)) + 0.5);
    vec2 q = (floor(tc * n) + 0.5) / n;
    vec2 p = q;
    if (axis.x)
        p.x = VXPFIX_u_invert ? (q.x < 0.5 ? 1.0 - q.x : q.x) : (q.x > 0.5 ? 1.0 - q.x : q.x);
    if (axis.y)
        p.y = VXPFIX_u_invert ? (q.y > 0.5 ? 1.0 - q.y : q.y) : (q.y < 0.5 ? 1.0 - q.y : q.y);
    return INPUT(p);
}
