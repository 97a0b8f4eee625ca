// Float math of the graphics side: the 2-float vector, the 3- and 4-lane SSE
// vectors, the quaternion rotation and the row-major 4 x 4 matrix.
// Plain values owned by their holder; any thread may use its own.
// Vectors are rows: a point p maps to p x M, so A x B applies A, then B.
#pragma once

#include <cstdint>
#include <xmmintrin.h>

#include "VXDefs.h"

// Component-wise arithmetic, each operator in a value form and a compound form.
#define VX_VECTOR2_OPERATOR(op)                                                                    \
    VXVector2 operator op(const VXVector2& v) const { return {x op v.x, y op v.y}; }               \
    VXVector2 operator op(float f) const { return {x op f, y op f}; }                              \
    VXVector2& operator op##=(const VXVector2& v)                                                  \
    {                                                                                              \
        x op##= v.x;                                                                               \
        y op##= v.y;                                                                               \
        return *this;                                                                              \
    }                                                                                              \
    VXVector2& operator op##=(float f)                                                             \
    {                                                                                              \
        x op##= f;                                                                                 \
        y op##= f;                                                                                 \
        return *this;                                                                              \
    }

struct VXVector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr VXVector2() = default;
    constexpr VXVector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    void Set(float xValue, float yValue)
    {
        x = xValue;
        y = yValue;
    }
    VXVector2& operator=(float value)
    {
        x = y = value;
        return *this;
    }

    VX_VECTOR2_OPERATOR(+)
    VX_VECTOR2_OPERATOR(-)
    VX_VECTOR2_OPERATOR(*)
    VX_VECTOR2_OPERATOR(/)
};
#undef VX_VECTOR2_OPERATOR

// Lane-by-lane arithmetic with a vector (by reference or by pointer, a null
// pointer changing nothing) or a float on every lane.
#define VX_LANES4_OPERATOR(op, intrinsic)                                                          \
    V operator op(const V& v) const { return V(intrinsic(m128, v.m128)); }                         \
    V operator op(const V* v) const { return v ? *this op *v : Self(); }                           \
    V operator op(float f) const { return V(intrinsic(m128, _mm_set1_ps(f))); }                    \
    V& operator op##=(const V& v)                                                                  \
    {                                                                                              \
        m128 = intrinsic(m128, v.m128);                                                            \
        return Self();                                                                             \
    }                                                                                              \
    V& operator op##=(const V* v)                                                                  \
    {                                                                                              \
        if (v)                                                                                     \
            m128 = intrinsic(m128, v->m128);                                                       \
        return Self();                                                                             \
    }                                                                                              \
    V& operator op##=(float f)                                                                     \
    {                                                                                              \
        m128 = intrinsic(m128, _mm_set1_ps(f));                                                    \
        return Self();                                                                             \
    }

// The operations VXVector3 and VXVector4 share: four floats in one SSE value.
template <class V>
struct alignas(16) VXLanes4 {
    union {
        __m128 m128;
        struct {
            float x, y, z, w;
        };
    };

    void Init() { m128 = _mm_setzero_ps(); }
    void Copy(const V* v)
    {
        if (v)
            m128 = v->m128;
    }

    VX_LANES4_OPERATOR(+, _mm_add_ps)
    VX_LANES4_OPERATOR(-, _mm_sub_ps)
    VX_LANES4_OPERATOR(*, _mm_mul_ps)
    VX_LANES4_OPERATOR(/, _mm_div_ps)

protected:
    VXLanes4() : m128(_mm_setzero_ps()) {}
    explicit VXLanes4(__m128 lanes) : m128(lanes) {}

private:
    V& Self() { return static_cast<V&>(*this); }
    const V& Self() const { return static_cast<const V&>(*this); }
};
#undef VX_LANES4_OPERATOR

// A 3-float vector; its fourth lane w is 0 when set from three values and
// is used by every operator.
struct VXVector3 : VXLanes4<VXVector3> {
    VXVector3() = default;
    VXVector3(float xValue, float yValue, float zValue)
        : VXLanes4(_mm_setr_ps(xValue, yValue, zValue, 0.0f))
    {
    }
    explicit VXVector3(__m128 lanes) : VXLanes4(lanes) {}

    void Set(float xValue, float yValue, float zValue) { m128 = _mm_setr_ps(xValue, yValue, zValue, 0.0f); }
};

struct VXVector4 : VXLanes4<VXVector4> {
    VXVector4() = default;
    VXVector4(float xValue, float yValue, float zValue, float wValue)
        : VXLanes4(_mm_setr_ps(xValue, yValue, zValue, wValue))
    {
    }
    explicit VXVector4(__m128 lanes) : VXLanes4(lanes) {}

    void Set(float xValue, float yValue, float zValue, float wValue)
    {
        m128 = _mm_setr_ps(xValue, yValue, zValue, wValue);
    }

    // x, y, z of v with w = 1 (a point); null changes nothing.
    void Vec3ToVec4(const VXVector3* v)
    {
        if (v)
            Set(v->x, v->y, v->z, 1.0f);
    }

    // The bytes of a colour from the low byte up, each scaled to 0..1.
    void RgbaToVec4(uint32_t colour)
    {
        constexpr double kScale = 1.0 / 255.0;
        auto channel = [&](int shift) { return static_cast<float>(((colour >> shift) & 0xFFu) * kScale); };
        Set(channel(0), channel(8), channel(16), channel(24));
    }

    // The dot product of a and b summed as (x + z) + (y + w); 0 when either is null.
    static float Dot(const VXVector4* a, const VXVector4* b)
    {
        if (!a || !b)
            return 0.0f;
        const __m128 products = _mm_mul_ps(a->m128, b->m128);
        const __m128 pairs = _mm_add_ps(products, _mm_movehl_ps(products, products));
        return _mm_cvtss_f32(_mm_add_ss(pairs, _mm_shuffle_ps(pairs, pairs, 1)));
    }
};

static_assert(sizeof(VXVector2) == 8);
static_assert(sizeof(VXVector3) == 16 && alignof(VXVector3) == 16);
static_assert(sizeof(VXVector4) == 16 && alignof(VXVector4) == 16);

// A rotation as a quaternion (x, y, z, w), w the scalar part.
class VX_API CVXAngle {
public:
    CVXAngle() = default;
    // Rotation by angle radians about the axis (x, y, z), which callers give
    // as a unit vector: it is used unchanged.
    CVXAngle(float axisX, float axisY, float axisZ, float angle) { Set(axisX, axisY, axisZ, angle); }

    void Set(float axisX, float axisY, float axisZ, float angle);
    float GetDot() const { return x * x + y * y + z * z + w * w; }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

static_assert(sizeof(CVXAngle) == 16);

// A 4 x 4 matrix, element (r, c) at m[4r + c].
struct VX_API VXMatrix4 {
    alignas(16) float m[16] = {};

    float& At(int row, int column) { return m[4 * row + column]; }
    float At(int row, int column) const { return m[4 * row + column]; }

    void Init();
    void Identity();
    void Copy(const VXMatrix4& source);
    // this = a x b; a or b may be this matrix.
    void Mul(const VXMatrix4& a, const VXMatrix4& b);
    // source may be this matrix.
    void Transpose(const VXMatrix4& source);

    // The pointer forms do nothing when a pointer is null; m may be this matrix.
    // this = m x diagonal(v.x, v.y, v.z, 1).
    void Scale_i(const VXVector3* v, const VXMatrix4* m);
    // this = m x the translation whose row 3 is (v.x, v.y, v.z, 1).
    void TransVec3_i(const VXVector3* v, const VXMatrix4* m);
    // this = m x the identity with row 3 = v.
    void TransVec4_i(const VXVector4* v, const VXMatrix4* m);
    // this = m x the rotation of angle.
    void Rotate(const CVXAngle* angle, const VXMatrix4* m);

    // this = the rotation of angle; a zero quaternion gives the identity.
    void Set(const CVXAngle& angle);
};

static_assert(sizeof(VXMatrix4) == 64 && alignof(VXMatrix4) == 16);
