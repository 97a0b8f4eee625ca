// Text and picture motion, departure: Drop with bounces.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Out(int type, float q, inout VXPFIX_State s)
{
	s.offset.y += q * q;
}
