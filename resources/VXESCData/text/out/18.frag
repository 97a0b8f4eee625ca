// Text and picture motion, departure: Spin.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Out(int type, float q, inout VXPFIX_State s)
{
	VXPFIX_Spin(VXPFIX_MaxTurn(), q, s);
}
