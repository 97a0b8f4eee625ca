#version 150
// Start of every fragment phase of the GL effect chain (GLSL 1.50 core).
// The chain writes each node's uniform declarations after this text, then
// the nodes' functions; each node is "vec4 FUNCNAME(vec2 tc)" reading its
// inputs through INPUT (INPUT1, INPUT2, ... for several). Texture coordinates
// run from (0, 0) to (1, 1) and grow upward: y = 0 is the picture's bottom
// row and y = 1 its top row (the first row of a frame in memory).

in vec2 tc;
out vec4 FragColor;

// GLSL 1.50 core has no texture2D; the generated input samplers and the
// effect sources read textures through this.
vec4 tex2D(sampler2D sampler, vec2 coord)
{
	return texture(sampler, coord);
}
