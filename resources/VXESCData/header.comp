#version 430
// Start of a compute phase of the GL effect chain. The phase's footer
// declares the work-group size, the output image "tex_outbuf" and main, which
// stores CS_POSTPROC of each texel.

vec4 tex2D(sampler2D sampler, vec2 coord)
{
	return textureLod(sampler, coord, 0.0);
}
