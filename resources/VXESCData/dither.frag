// Dither: adds the repeating noise of VXPFIX_Tex (under one output level,
// scaled over the output by VXPFIX_Factor) to the colour before the frame
// buffer rounds it to VXPFIX_RudFactor levels. Alpha is not dithered: an
// opaque 1.0 must stay exactly opaque. NEED_EXPLICIT_ROUND (defined before
// this text) rounds in the shader where the GPU's own rounding is off.
vec4 FUNCNAME(vec2 tc)
{
	vec4 result = INPUT(tc);
	result.rgb += vec3(tex2D(VXPFIX_Tex, tc * VXPFIX_Factor).x);
#if NEED_EXPLICIT_ROUND
	result = round(result * VXPFIX_RudFactor) * VXPFIX_InvRudFactor;
#endif
	return result;
}
#undef NEED_EXPLICIT_ROUND
