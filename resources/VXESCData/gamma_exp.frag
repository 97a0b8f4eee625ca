// Gamma expansion (curve to linear light): a linear segment scaled by
// VXPFIX_Factor up to VXPFIX_Beta, above it a fourth-order polynomial in the
// value with coefficients VXPFIX_Curve. Alpha passes unchanged.
vec4 FUNCNAME(vec2 tc)
{
	vec4 x = INPUT(tc);
	// The fits hold on 0..1 only.
	vec3 v = clamp(x.rgb, 0.0, 1.0);
	vec3 a = v * VXPFIX_Factor;
	vec3 b = VXPFIX_Curve[0] + (VXPFIX_Curve[1] + (VXPFIX_Curve[2] + (VXPFIX_Curve[3] + VXPFIX_Curve[4] * v) * v) * v) * v;
	vec3 f = vec3(greaterThan(v, vec3(VXPFIX_Beta)));
	return vec4(mix(a, b, f), x.a);
}
