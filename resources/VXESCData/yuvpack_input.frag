// Packed 4:2:2 input: VXPFIX_TexY holds one texel per two pixels, (Y0, Cb,
// Y1, Cr). Each pixel takes its own luma and its pair's chroma (no
// filtering: neighbouring texels belong to other pairs), then the offsets
// are removed and VXPFIX_InvYCbCrMtx gives RGB. Alpha is 1. VXPFIX_FlipRows
// reads the rows turned over, for a phase that draws in GL's row order.
vec4 FUNCNAME(vec2 tc)
{
	if (VXPFIX_FlipRows != 0)
		tc.y = 1.0 - tc.y;
	ivec2 pairs = textureSize(VXPFIX_TexY, 0);
	int width = pairs.x * 2;
	int x = clamp(int(floor(tc.x * float(width))), 0, width - 1);
	int y = clamp(int(floor(tc.y * float(pairs.y))), 0, pairs.y - 1);
	vec4 pair = texelFetch(VXPFIX_TexY, ivec2(x / 2, y), 0);
	vec3 ycbcr = vec3((x - (x / 2) * 2) == 0 ? pair.r : pair.b, pair.g, pair.a);
	ycbcr -= VXPFIX_Offset;
	return vec4(VXPFIX_InvYCbCrMtx * ycbcr, 1.0);
}
