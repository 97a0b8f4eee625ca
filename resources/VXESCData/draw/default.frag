// Draws a texture: "Draw" as it stands, "DrawMatrix" with its studio colour
// range stretched to the full range and then through a colour matrix.
uniform float4x4 ViewProj;
uniform texture2d image;
uniform float3 color_range_min = {0.0, 0.0, 0.0};
uniform float3 color_range_max = {1.0, 1.0, 1.0};
uniform float4x4 color_matrix = {1.0, 0.0, 0.0, 0.0,
                                 0.0, 1.0, 0.0, 0.0,
                                 0.0, 0.0, 1.0, 0.0,
                                 0.0, 0.0, 0.0, 1.0};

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

float4 PSDraw(VertInOut vert_in) : TARGET
{
	return image.Sample(def_sampler, vert_in.uv);
}

float4 PSDrawMatrix(VertInOut vert_in) : TARGET
{
	float4 sampled = image.Sample(def_sampler, vert_in.uv);
	// A range without width (no colour space known) passes values through.
	float3 span = max(color_range_max - color_range_min, float3(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0));
	float3 stretched = saturate((sampled.rgb - color_range_min) / span);
	return float4(saturate(mul(float4(stretched, 1.0), color_matrix).rgb), sampled.a);
}

technique Draw
{
	pass
	{
		vertex_shader = VSDefault(vert_in);
		pixel_shader  = PSDraw(vert_in);
	}
}

technique DrawMatrix
{
	pass
	{
		vertex_shader = VSDefault(vert_in);
		pixel_shader  = PSDrawMatrix(vert_in);
	}
}
