// Transform: the input moved, scaled and turned by VXPFIX_Matrix, which
// takes output texture coordinates (x, y, 1) to input texture coordinates,
// and faded by VXPFIX_Opacity (0..1). Premultiplied alpha in and out, so the
// fade scales all four channels; outside the input is transparent.
vec4 FUNCNAME(vec2 tc)
{
	vec2 source = (VXPFIX_Matrix * vec3(tc, 1.0)).xy;
	if (any(lessThan(source, vec2(0.0))) || any(greaterThan(source, vec2(1.0))))
		return vec4(0.0);
	return INPUT(source) * clamp(VXPFIX_Opacity, 0.0, 1.0);
}
