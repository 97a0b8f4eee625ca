// Draws a rectangle texture, addressed in texels.
uniform float4x4 ViewProj;
uniform texture_rect image;
uniform float width;
uniform float height;

sampler_state def_sampler {
	Filter   = Linear;
	AddressU = Clamp;
	AddressV = Clamp;
};

struct VertInOut {
	float4 pos : POSITION;
	float2 uv  : TEXCOORD0;
};

VertInOut VSDefault(VertInOut vert_in)
{
	VertInOut vert_out;
	vert_out.pos = mul(float4(vert_in.pos.xyz, 1.0), ViewProj);
	vert_out.uv  = vert_in.uv;
	return vert_out;
}

float4 PSDrawRect(VertInOut vert_in) : TARGET
{
	return image.Sample(def_sampler, vert_in.uv * float2(width, height));
}

technique Draw
{
	pass
	{
		vertex_shader = VSDefault(vert_in);
		pixel_shader  = PSDrawRect(vert_in);
	}
}
