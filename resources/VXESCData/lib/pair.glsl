// A transition's two pictures, each read once. A software rasteriser runs
// every branch of a program, so a picture read in several branches (or in
// each arm of a select) is drawn again for every read, with the clip's
// conversion and effects inside it: a transition reads its pictures here at
// the points it needs and chooses among the results by selects.
// The old picture at a and the new one at b (u_reverse swaps the inputs).
void VXPFIX_pair(vec2 a, vec2 b, out vec4 from, out vec4 to)
{
    vec4 first = INPUT1(VXPFIX_u_reverse ? a : b);
    vec4 second = INPUT2(VXPFIX_u_reverse ? b : a);
    from = VXPFIX_u_reverse ? first : second;
    to = VXPFIX_u_reverse ? second : first;
}
