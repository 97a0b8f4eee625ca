// Text and picture motion, departure: Rise with a fade.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Out(int type, float q, inout VXPFIX_State s)
{
	VXPFIX_Slide(vec2(0.0, -0.1), q, s);
	VXPFIX_Fade(q, s);
}
