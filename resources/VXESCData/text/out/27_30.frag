// Text and picture motion, departure: Flights along an angle: 27 plain, 28 turning, 29 zooming, 30 fading; picture motion also 31-34 along its own vector.
// q runs from 1 (away) to 0 (at rest) on arrival, from 0 to 1 on departure.
void VXPFIX_Out(int type, float q, inout VXPFIX_State s)
{
	VXPFIX_Flight(type, VXPFIX_FlightVector(type, true), q, s);
}
