// Overlay of two inputs with premultiplied alpha: INPUT2 drawn over INPUT1
// (Porter-Duff "over"). With both inputs opaque the result is opaque, and
// with a blank-alpha bottom it stays blank where the top is transparent, so
// the effect keeps blank alpha blank. OVERLAY_SWAP_INPUTS 1 (defined before
// this text) draws INPUT1 over INPUT2 instead.
#ifndef OVERLAY_SWAP_INPUTS
#define OVERLAY_SWAP_INPUTS 0
#endif
vec4 FUNCNAME(vec2 tc)
{
#if OVERLAY_SWAP_INPUTS
	vec4 bottom = INPUT2(tc);
	vec4 top = INPUT1(tc);
#else
	vec4 bottom = INPUT1(tc);
	vec4 top = INPUT2(tc);
#endif
	return top + (1.0 - top.a) * bottom;
}
#undef OVERLAY_SWAP_INPUTS
