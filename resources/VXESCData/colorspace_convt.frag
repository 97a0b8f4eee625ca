// Colour-space conversion: VXPFIX_ConvMatrix, written before this text,
// takes linear RGB of one set of primaries to another. Linear, so it holds
// for premultiplied values too.
vec4 FUNCNAME(vec2 tc)
{
	vec4 x = INPUT(tc);
	x.rgb = VXPFIX_ConvMatrix * x.rgb;
	return x;
}
