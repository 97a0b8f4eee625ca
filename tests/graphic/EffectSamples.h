// A small draw effect in the effect language, shared by the effect-file,
// GLSL-writer and fuzz-replay tests.
#pragma once

namespace vxtest {

inline const char* const kDrawEffect = R"(// Draws a texture.
uniform float4x4 ViewProj;
uniform texture2d image;
property float4 color_range_min = {0, 0, 0, 0};
property float4 color_range_max = {1, 1, 1, 1};

sampler_state def_sampler {
	Filter   = Linear;
	AddressU = Clamp;
};

struct VertInOut {
	float4 pos : POSITION;
	float2 uv  : TEXCOORD0;
};

VertInOut VSDefault(VertInOut vert_in)
{
	VertInOut vert_out;
	vert_out.pos = mul(float4(vert_in.pos.xyz, 1.0), ViewProj);
	vert_out.uv = vert_in.uv;
	return vert_out;
}

float4 PSDraw(VertInOut vert_in) : TARGET
{
	return image.Sample(def_sampler, vert_in.uv);
}

technique Draw
{
	pass
	{
		vertex_shader = VSDefault(vert_in);
		pixel_shader  = PSDraw(vert_in);
	}
}
)";

} // namespace vxtest
