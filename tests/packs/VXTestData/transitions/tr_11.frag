// transition 11
uniform float progress;

vec4 tr_11(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 11.0));
}
