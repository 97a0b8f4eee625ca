// Premultiplied to postmultiplied alpha. A fully transparent pixel has no
// colour left to recover and stays transparent black (no division by zero).
vec4 FUNCNAME(vec2 tc)
{
	vec4 x = INPUT(tc);
	if (x.a <= 0.0)
		return vec4(0.0);
	return vec4(x.rgb / x.a, x.a);
}
