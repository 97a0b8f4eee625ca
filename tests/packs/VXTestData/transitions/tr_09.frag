// transition 9
uniform float progress;

vec4 tr_09(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 9.0));
}
