// Resize with padding: the input placed at VXPFIX_Offset (output texture
// coordinates; its y counts from the far edge of "top") and scaled by
// VXPFIX_Factor inside a
// larger or smaller output, the rest VXPFIX_BDColor. Edges are covered by
// the fraction of the output pixel that lies inside the picture
// (VXPFIX_PosLB, VXPFIX_PosRT in input pixels, VXPFIX_InRes the input size),
// so placements at fractions of a pixel stay smooth. VXPFIX_Disable passes
// the input through.
vec4 FUNCNAME(vec2 tc)
{
	if (VXPFIX_Disable)
		return INPUT(tc);
	tc -= VXPFIX_Offset;
	tc *= VXPFIX_Factor;
	vec2 texels = tc * VXPFIX_InRes;
	vec2 coverLB = clamp(texels + VXPFIX_PosLB, 0.0, 1.0);
	vec2 coverRT = clamp(VXPFIX_PosRT - texels, 0.0, 1.0);
	vec2 cover = coverLB * coverRT;
	float coverage = cover.x * cover.y;
	if (coverage <= 0.0)
		return VXPFIX_BDColor;
	return mix(VXPFIX_BDColor, INPUT(tc), coverage);
}
