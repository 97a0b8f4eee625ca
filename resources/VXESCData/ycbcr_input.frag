// YCbCr input: samples Y, Cb and Cr (from one, two or three textures, as the
// defines before this text say; chroma at its siting offsets, its coordinates
// scaled by VXPFIX_CbCrScale for an odd size), removes the
// offsets and turns the result into RGB with VXPFIX_InvYCbCrMtx. Alpha is 1.
// VXPFIX_FlipRows reads the rows turned over, for a phase that draws in GL's
// row order.
vec4 FUNCNAME(vec2 tc)
{
	if (VXPFIX_FlipRows != 0)
		tc.y = 1.0 - tc.y;
	vec3 ycbcr;
#if !Y_CB_CR_SAME_TEXTURE
	vec2 ctc = tc * VXPFIX_CbCrScale;
#endif
#if Y_CB_CR_SAME_TEXTURE
	ycbcr = tex2D(VXPFIX_TexY, tc).xyz;
#else
	ycbcr.x = tex2D(VXPFIX_TexY, tc).x;
#if CB_CR_SAME_TEXTURE
#if CB_CR_OFFSETS_EQUAL
	ycbcr.yz = tex2D(VXPFIX_TexSV1, ctc + VXPFIX_CbOffset).xy;
#else
	ycbcr.y = tex2D(VXPFIX_TexSV1, ctc + VXPFIX_CbOffset).x;
	ycbcr.z = tex2D(VXPFIX_TexSV1, ctc + VXPFIX_CrOffset).y;
#endif
#else
	ycbcr.y = tex2D(VXPFIX_TexSV1, ctc + VXPFIX_CbOffset).x;
	ycbcr.z = tex2D(VXPFIX_TexSV2, ctc + VXPFIX_CrOffset).x;
#endif
#endif
	ycbcr -= VXPFIX_Offset;
	return vec4(VXPFIX_InvYCbCrMtx * ycbcr, 1.0);
}
#undef CB_CR_OFFSETS_EQUAL
