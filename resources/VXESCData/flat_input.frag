// Flat input: the uploaded RGB, RGBA or one-channel picture in VXPFIX_Tex.
// FIXUP_SWAP_RB puts BGR-ordered bytes right; FIXUP_RED_TO_GRAYSCALE shows a
// one-channel picture as grey; FIXUP_UNPREMULTIPLY divides colours that were
// premultiplied in their encoded values back by alpha (transparent black
// where nothing is left to recover). VXPFIX_FlipRows reads the rows turned
// over, for a phase that draws in GL's row order.
vec4 FUNCNAME(vec2 tc)
{
	if (VXPFIX_FlipRows != 0)
		tc.y = 1.0 - tc.y;
	vec4 pixel = tex2D(VXPFIX_Tex, tc);
#if FIXUP_SWAP_RB
	pixel.rb = pixel.br;
#endif
#if FIXUP_RED_TO_GRAYSCALE
	pixel.gb = pixel.rr;
#endif
#if FIXUP_UNPREMULTIPLY
	pixel = pixel.a > 0.0 ? vec4(pixel.rgb / pixel.a, pixel.a) : vec4(0.0);
#endif
	return pixel;
}
#undef FIXUP_SWAP_RB
#undef FIXUP_RED_TO_GRAYSCALE
#undef FIXUP_UNPREMULTIPLY
