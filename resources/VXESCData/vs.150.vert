#version 150
// The vertex shader of every fragment phase: a unit quad scaled and projected
// by VPROJ, which the chain uploads for row vectors (v' = v * VPROJ).

in vec2 position;
in vec2 texcoord;
out vec2 tc;

uniform mat4 VPROJ;

void main()
{
	tc = texcoord;
	gl_Position = vec4(position, 0.0, 1.0) * VPROJ;
}
