// One direction of a Lanczos resampling (DIRECTION_VERTICAL, defined before
// this text, picks it). VXPFIX_Sampler holds a row of VXPFIX_Cnt taps
// (weight, source position) per output pixel of one loop; the rows repeat
// VXPFIX_Loops times across the output, each loop VXPFIX_UnitSize further
// along the source. VXPFIX_Scale and VXPFIX_Offset address tap i's texel
// centre; VXPFIX_OffFactor is the whole-pixel part of the pass's offset (the
// fraction lives in the weights). Input is read with bilinear filtering, so
// one tap may stand for two neighbouring source pixels.
vec4 FUNCNAME(vec2 tc)
{
#if DIRECTION_VERTICAL
	float along = tc.y;
#else
	float along = tc.x;
#endif
	float loops = along * VXPFIX_Loops;
	float loop = floor(loops);
	float row = loops - loop;
	float base = loop * VXPFIX_UnitSize + VXPFIX_OffFactor;
	vec4 sum = vec4(0.0);
	for (int i = 0; i < VXPFIX_Cnt; ++i) {
		vec2 tap = tex2D(VXPFIX_Sampler, vec2(float(i) * VXPFIX_Scale + VXPFIX_Offset, row)).rg;
#if DIRECTION_VERTICAL
		sum += tap.x * INPUT(vec2(tc.x, base + tap.y));
#else
		sum += tap.x * INPUT(vec2(base + tap.y, tc.y));
#endif
	}
	return sum;
}
#undef DIRECTION_VERTICAL
