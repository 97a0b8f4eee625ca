// Passes the input through unchanged: the gamma effect with the linear curve
// and the display node behind a compute phase.
vec4 FUNCNAME(vec2 tc)
{
	return INPUT(tc);
}
