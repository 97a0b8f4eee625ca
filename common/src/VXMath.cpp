/*
 * Builds and combines 4x4 float matrices stored row by row, for points treated as row vectors: a
 * translation sits in elements 12 to 15, and a new transform is multiplied on the right of the
 * source, so it takes effect after it. Mul and Transpose form their result in a local matrix and
 * copy it at the end, so the destination may also be an input. The methods that take pointers
 * leave the matrix unchanged when one is null.
 */
#include "VXMath.h"

#include <cmath>
#include <cstring>

namespace {

// Row r of the product = sum over k of a(r, k) * row k of b.
void Multiply(const float* a, const float* b, float* out)
{
    // Aligned loads and stores need b and out on 16-byte boundaries; a is read one float at a time
    // and has no such need.
    const __m128 rows[4] = {_mm_load_ps(b), _mm_load_ps(b + 4), _mm_load_ps(b + 8), _mm_load_ps(b + 12)};
    for (int r = 0; r < 4; ++r) {
        const float* row = a + 4 * r;
        __m128 sum = _mm_mul_ps(_mm_set1_ps(row[0]), rows[0]);
        for (int k = 1; k < 4; ++k)
            sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(row[k]), rows[k]));
        _mm_store_ps(out + 4 * r, sum);
    }
}

VXMatrix4 Translation(float x, float y, float z, float w)
{
    VXMatrix4 t;
    t.Identity();
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    // With a source whose last column is 0, 0, 0, 1, multiplying by this matrix changes row 3
    // only: x, y and z are added to it and its last element becomes w.
    t.m[15] = w;
    return t;
}

} // namespace

// The angle is in radians and the axis is not normalised here, so a unit axis is needed for a unit
// result. Axis (0, 0, 1) with an angle of pi gives z = 1 and w = 0, up to rounding.
void CVXAngle::Set(float axisX, float axisY, float axisZ, float angle)
{
    const float half = angle / 2.0f;
    const float s = std::sin(half);
    x = axisX * s;
    y = axisY * s;
    z = axisZ * s;
    w = std::cos(half);
}

void VXMatrix4::Init() { std::memset(m, 0, sizeof m); }

void VXMatrix4::Identity()
{
    Init();
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

void VXMatrix4::Copy(const VXMatrix4& source) { std::memmove(m, source.m, sizeof m); }

void VXMatrix4::Mul(const VXMatrix4& a, const VXMatrix4& b)
{
    VXMatrix4 product;
    Multiply(a.m, b.m, product.m);
    Copy(product);
}

void VXMatrix4::Transpose(const VXMatrix4& source)
{
    VXMatrix4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            t.At(c, r) = source.At(r, c);
    Copy(t);
}

void VXMatrix4::Scale_i(const VXVector3* v, const VXMatrix4* source)
{
    if (!v || !source)
        return;
    // Multiplying by a diagonal scales column c of every row by lane c.
    const __m128 scale = _mm_setr_ps(v->x, v->y, v->z, 1.0f);
    // Each row is loaded before it is stored, so source may be this matrix.
    for (int r = 0; r < 4; ++r)
        _mm_store_ps(m + 4 * r, _mm_mul_ps(_mm_load_ps(source->m + 4 * r), scale));
}

void VXMatrix4::TransVec3_i(const VXVector3* v, const VXMatrix4* source)
{
    if (v && source)
        Mul(*source, Translation(v->x, v->y, v->z, 1.0f));
}

void VXMatrix4::TransVec4_i(const VXVector4* v, const VXMatrix4* source)
{
    if (v && source)
        Mul(*source, Translation(v->x, v->y, v->z, v->w));
}

void VXMatrix4::Rotate(const CVXAngle* angle, const VXMatrix4* source)
{
    if (!angle || !source)
        return;
    VXMatrix4 rotation;
    rotation.Set(*angle);
    Mul(*source, rotation);
}

void VXMatrix4::Set(const CVXAngle& q)
{
    const float s = q.GetDot();
    // A dot of 0 or less gives g = 0, which turns the result into the identity instead of dividing
    // by zero. With a dot of 1, z = w = 0.7071 gives g = 2 and zz = wz = 0.5, so row 0 becomes (0,
    // 1, 0, 0): the x axis turns onto y.
    const float g = s > 0.0f ? 2.0f / s : 0.0f;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    const float rotation[16] = {
        1.0f - g * (yy + zz), g * (xy + wz),        g * (xz - wy),        0.0f, //
        g * (xy - wz),        1.0f - g * (xx + zz), g * (yz + wx),        0.0f, //
        g * (xz + wy),        g * (yz - wx),        1.0f - g * (xx + yy), 0.0f, //
        0.0f,                 0.0f,                 0.0f,                 1.0f,
    };
    std::memcpy(m, rotation, sizeof m);
}
