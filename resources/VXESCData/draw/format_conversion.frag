// Turns planar YUV 4:4:4 held as three single-channel planes stacked in one
// texture (Y on top, U and V below it at the given offsets) into RGB.
uniform float4x4 ViewProj;
uniform texture2d image;
uniform float u_plane_offset;
uniform float v_plane_offset;
uniform float4x4 color_matrix = {1.0, 0.0, 0.0, 0.0,
                                 0.0, 1.0, 0.0, 0.0,
                                 0.0, 0.0, 1.0, 0.0,
                                 0.0, 0.0, 0.0, 1.0};

sampler_state def_sampler {
	Filter   = Point;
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

float4 PSPlanar444(VertInOut vert_in) : TARGET
{
	float y = image.Sample(def_sampler, vert_in.uv).r;
	float u = image.Sample(def_sampler, vert_in.uv + float2(0.0, u_plane_offset)).r;
	float v = image.Sample(def_sampler, vert_in.uv + float2(0.0, v_plane_offset)).r;
	return saturate(mul(float4(y, u, v, 1.0), color_matrix));
}

technique Planar444
{
	pass
	{
		vertex_shader = VSDefault(vert_in);
		pixel_shader  = PSPlanar444(vert_in);
	}
}
