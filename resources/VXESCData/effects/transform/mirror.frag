// Mirror: u_MirrorType 0 reflects the left half onto the right, 1 the top
// half onto the bottom, 2 the top-left quarter onto the other three; any
// other value is taken as 0. u_invert takes the other half (or quarter) as
// the source. The kept half is the picture unchanged and the reflection is
// exact. (tc.y grows upward in the chain: the top half is tc.y above 0.5.)

vec4 FUNCNAME(vec2 tc)
{
    int type = VXPFIX_u_MirrorType;
    bvec2 axis = type == 1 ? bvec2(false, true) : (type == 2 ? bvec2(true, true) : bvec2(true, false));
    vec2 p = tc;
    if (axis.x)
        p.x = VXPFIX_u_invert ? (tc.x < 0.5 ? 1.0 - tc.x : tc.x) : (tc.x > 0.5 ? 1.0 - tc.x : tc.x);
    if (axis.y)
        p.y = VXPFIX_u_invert ? (tc.y > 0.5 ? 1.0 - tc.y : tc.y) : (tc.y < 0.5 ? 1.0 - tc.y : tc.y);
    return INPUT(p);
}
