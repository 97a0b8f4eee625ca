// Text and picture motion, arrival: Zooms: 10 from nothing, 11 from the largest size, 12 and 13 stretched across and down, 14 turning, 15 fading from the largest size, 16 popping, 17 from half size.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Enter(int type, float q, inout VXPFIX_State s)
{
	VXPFIX_Zooms(type, q, s);
}
