// Text and picture motion, arrival: Fade.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Enter(int type, float q, inout VXPFIX_State s)
{
	VXPFIX_Fade(q, s);
}
