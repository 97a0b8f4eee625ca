// transition 8
uniform float progress;

vec4 tr_08(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 8.0));
}
