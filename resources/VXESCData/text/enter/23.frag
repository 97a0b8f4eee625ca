// Text and picture motion, arrival: Flip about the horizontal axis.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Enter(int type, float q, inout VXPFIX_State s)
{
	VXPFIX_Flip(true, q, s);
}
