// Text and picture motion, arrival: Drop with bounces.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Enter(int type, float q, inout VXPFIX_State s)
{
	s.offset.y -= 1.0 - VXPFIX_BounceOut(1.0 - q);
}
