#version 150
// The GL probes' program: the source texture "tex" as it is sampled.

in vec2 tc;
out vec4 FragColor;

uniform sampler2D tex;

void main()
{
	FragColor = texture(tex, tc);
}
