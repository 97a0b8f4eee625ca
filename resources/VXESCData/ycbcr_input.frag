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
#if !Y_CB_CR_SAME_TEXTURE && !(defined(PHASE_HALVED) && CHROMA_PER_BLOCK)
	vec2 ctc = tc * VXPFIX_CbCrScale;
#endif
#if Y_CB_CR_SAME_TEXTURE
	ycbcr = tex2D(VXPFIX_TexY, tc).xyz;
#else
	ycbcr.x = tex2D(VXPFIX_TexY, tc).x;
#if defined(PHASE_HALVED) && CHROMA_PER_BLOCK
	// A phase drawn halved reads the four luma texels of each 2 x 2 block
	// around its pixel's centre. Chroma sited left of each two columns and
	// between each two rows has one sample to a block: each read's chroma is
	// that of linear filtering, worked out from the six samples nearest the
	// block, which all four reads fetch alike (so once), where filtering
	// fetches four texels for each read. The pixel's centre is its block's
	// sample's: the planes are read nearest there and a sample away (the
	// texture's edge clamps a neighbour beyond it), cheaper on llvmpipe than
	// fetches by texel number.
	vec2 centre = vec2(PHASE_CENTRE.x, VXPFIX_FlipRows != 0 ? 1.0 - PHASE_CENTRE.y : PHASE_CENTRE.y);
	vec2 texel = 1.0 / vec2(textureSize(VXPFIX_TexSV1, 0));
	vec2 next = vec2(centre.x + texel.x, centre.y);
	vec2 down = vec2(0.0, texel.y);
#if CB_CR_SAME_TEXTURE
#define BLOCK_CHROMA(at) tex2D(VXPFIX_TexSV1, at).xy
#else
#define BLOCK_CHROMA(at) vec2(tex2D(VXPFIX_TexSV1, at).x, tex2D(VXPFIX_TexSV2, at).x)
#endif
	vec2 own = BLOCK_CHROMA(centre), ownBelow = BLOCK_CHROMA(centre - down), ownAbove = BLOCK_CHROMA(centre + down);
	vec2 beside = BLOCK_CHROMA(next), besideBelow = BLOCK_CHROMA(next - down), besideAbove = BLOCK_CHROMA(next + down);
#undef BLOCK_CHROMA
	// The block's upper luma row lies a quarter of a sample from the
	// block's sample toward the row above, its lower row toward the row
	// below; its right column halfway to the next sample.
	bool upper = tc.y > centre.y;
	vec2 left = mix(own, upper ? ownAbove : ownBelow, 0.25);
	vec2 right = mix(beside, upper ? besideAbove : besideBelow, 0.25);
	ycbcr.yz = tc.x > centre.x ? 0.5 * (left + right) : left;
#elif CB_CR_SAME_TEXTURE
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
