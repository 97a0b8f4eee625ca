// transition 3
uniform float progress;

vec4 tr_03(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 3.0));
}
