// Text and picture motion, arrival: Slides: 2 left, 3 right, 4 top, 5 bottom, 6 top left, 7 top right, 8 bottom left, 9 bottom right.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Enter(int type, float q, inout VXPFIX_State s)
{
	VXPFIX_Slide(VXPFIX_Direction(type - 2), q, s);
}
