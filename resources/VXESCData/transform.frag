// Transform: the phase's vertex matrix places, scales and turns the picture
// (the effect's SetGLState) and the phase clears to transparent, so the
// outside stays transparent; here the picture is only faded by
// VXPFIX_Opacity (0..1), all four channels alike.
vec4 FUNCNAME(vec2 tc)
{
	return INPUT(tc) * clamp(VXPFIX_Opacity, 0.0, 1.0);
}
