/*
 * Checks the vector, matrix and quaternion classes against numbers worked out by hand. Points are
 * row vectors multiplied from the left, so a translation sits in row 3 of the matrix and the first
 * transform of a chain acts first. Elements are stored row by row, and many tests fill a matrix
 * with running numbers so that a misplaced element shows. Comparison is exact where small whole
 * numbers leave nothing to round, and uses a tolerance where sines, cosines or colour scaling do
 * round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "VXMath.h"

namespace {

// p x M for a row vector p.
VXVector4 Transform(const VXVector4& p, const VXMatrix4& m)
{
    const float in[4] = {p.x, p.y, p.z, p.w};
    float out[4] = {};
    // Plain loops keep this independent of the matrix class's own Mul, so it can serve as a check
    // on the transforms.
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            out[c] += in[k] * m.At(k, c);
    return VXVector4(out[0], out[1], out[2], out[3]);
}

// Sixteen consecutive values from start, in storage order. All differ, and they are small enough
// for products and sums to stay exact.
VXMatrix4 Numbered(float start)
{
    VXMatrix4 m;
    for (int i = 0; i < 16; ++i)
        m.m[i] = start + static_cast<float>(i);
    return m;
}

VXMatrix4 IdentityMatrix()
{
    VXMatrix4 m;
    m.Identity();
    return m;
}

void ExpectLanes(const VXVector4& v, float x, float y, float z, float w)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

// Exact comparison without tolerance; use it only where both sides must be equal to the last bit.
void ExpectSame(const VXMatrix4& a, const VXMatrix4& b)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(a.m[i], b.m[i]) << "element " << i;
}

} // namespace

TEST(Vector2, OperatorsWorkPerComponentInBothForms)
{
    VXVector2 a(6.0f, 8.0f);
    const VXVector2 b(2.0f, 4.0f);
    EXPECT_EQ((a + b).x, 8.0f);
    EXPECT_EQ((a - b).y, 4.0f);
    EXPECT_EQ((a * b).y, 32.0f);
    EXPECT_EQ((a / b).x, 3.0f);
    EXPECT_EQ((a / 2.0f).y, 4.0f);
    // (6, 8) - (2, 4) gives (4, 4), and times 3 gives (12, 12).
    a -= b;
    a *= 3.0f;
    EXPECT_EQ(a.x, 12.0f);
    EXPECT_EQ(a.y, 12.0f);
    a = 1.5f;
    EXPECT_EQ(a.x, 1.5f);
    EXPECT_EQ(a.y, 1.5f);
}

TEST(Vector3, ThreeValuesLeaveWZeroAndOperatorsUseAllLanes)
{
    VXVector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v.w, 0.0f);
    v.w = 5.0f;
    // Setting three values clears w again; the 5 stored just before must not survive.
    v.Set(4.0f, 5.0f, 6.0f);
    EXPECT_EQ(v.w, 0.0f);

    const VXVector3 other(_mm_setr_ps(1.0f, 1.0f, 1.0f, 2.0f));
    const VXVector3 sum = v + &other;
    EXPECT_EQ(sum.x, 5.0f);
    EXPECT_EQ(sum.w, 2.0f);
    // A scalar reaches w too: v.w was 0 after Set, and the sum above did not change v.
    v += 1.0f;
    EXPECT_EQ(v.w, 1.0f);
    v.Init();
    EXPECT_EQ(v.x + v.y + v.z + v.w, 0.0f);
}

TEST(Vector4, PointerOperandsActLaneByLaneAndNullChangesNothing)
{
    VXVector4 v(2.0f, 4.0f, 6.0f, 8.0f);
    const VXVector4 d(2.0f, 2.0f, 3.0f, 4.0f);
    ExpectLanes(v / &d, 1.0f, 2.0f, 2.0f, 2.0f);
    ExpectLanes(v * 0.5f, 1.0f, 2.0f, 3.0f, 4.0f);
    ExpectLanes(v - &d, 0.0f, 2.0f, 3.0f, 4.0f);

    // The typed pointer selects the VXVector4 pointer overload. A null operand means no change,
    // even for division-free sums and products alike: v + none is simply v.
    const VXVector4* none = nullptr;
    ExpectLanes(v + none, 2.0f, 4.0f, 6.0f, 8.0f);
    v *= none;
    v.Copy(none);
    ExpectLanes(v, 2.0f, 4.0f, 6.0f, 8.0f);
    v.Copy(&d);
    ExpectLanes(v, 2.0f, 2.0f, 3.0f, 4.0f);
}

TEST(Vector4, ConvertsPointsAndColours)
{
    VXVector4 v(9.0f, 9.0f, 9.0f, 9.0f);
    v.Vec3ToVec4(nullptr);
    ExpectLanes(v, 9.0f, 9.0f, 9.0f, 9.0f);
    const VXVector3 p(1.0f, 2.0f, 3.0f);
    // A point gets w = 1, which is what lets a translation in row 3 move it.
    v.Vec3ToVec4(&p);
    ExpectLanes(v, 1.0f, 2.0f, 3.0f, 1.0f);

    // The lowest byte goes to x and the highest to w: 0x80 is 128, giving 128 / 255 = 0.50196, and
    // 0xFF gives 1.
    v.RgbaToVec4(0xFF000080u);
    EXPECT_EQ(v.x, static_cast<float>(128 * 0.00392156862745098));
    EXPECT_NEAR(v.x, 0.50196f, 1e-5f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
    EXPECT_EQ(v.w, 1.0f);
    // From the low byte up: 0x00, 0x40, 0xFF, 0x00, so y is 64 / 255 and z is 1.
    v.RgbaToVec4(0x00FF4000u);
    EXPECT_NEAR(v.y, 64.0f / 255.0f, 1e-7f);
    EXPECT_EQ(v.z, 1.0f);
    EXPECT_EQ(v.w, 0.0f);
}

TEST(Vector4, DotUsesOnlyItsTwoArguments)
{
    const VXVector4 a(1.0f, 2.0f, 3.0f, 4.0f);
    const VXVector4 b(5.0f, 6.0f, 7.0f, 8.0f);
    const VXVector4 unrelated(100.0f, 100.0f, 100.0f, 100.0f);
    // 5 + 12 + 21 + 32 = 70. The object it is called through must add nothing.
    EXPECT_EQ(unrelated.Dot(&a, &b), 70.0f);
    EXPECT_EQ(VXVector4::Dot(&a, nullptr), 0.0f);
    // The pairing (x + z) + (y + w) shows where float sums differ by order.
    const VXVector4 big(1e8f, 1.0f, -1e8f, 1.0f);
    const VXVector4 ones(1.0f, 1.0f, 1.0f, 1.0f);
    // The pairs give (1e8 - 1e8) + (1 + 1) = 2. Adding from left to right would give 1, because
    // 1e8 + 1 rounds back to 1e8 in a float.
    EXPECT_EQ(VXVector4::Dot(&big, &ones), 2.0f);
}

TEST(Matrix4, IdentityIsNeutralAndOperandsMayBeTheResult)
{
    const VXMatrix4 a = Numbered(1.0f);
    const VXMatrix4 identity = IdentityMatrix();
    VXMatrix4 r;
    r.Mul(a, identity);
    ExpectSame(r, a);
    r.Mul(identity, a);
    ExpectSame(r, a);

    const VXMatrix4 b = Numbered(-7.0f);
    VXMatrix4 expected;
    expected.Mul(a, b);
    VXMatrix4 self = a;
    // The destination is also the left operand, then the right one below. Elements already written
    // must not feed into later ones.
    self.Mul(self, b);
    ExpectSame(self, expected);
    self = b;
    self.Mul(a, self);
    ExpectSame(self, expected);
    // Row 0 of a times column 0 of b: 1*-7 + 2*-3 + 3*1 + 4*5.
    EXPECT_EQ(expected.At(0, 0), 10.0f);
}

TEST(Matrix4, TransposeWorksInPlace)
{
    VXMatrix4 m = Numbered(0.0f);
    // (0, 1) takes the 4 from (1, 0), and (3, 2) takes the 11 from (2, 3). Swapping each pair
    // twice would leave the matrix as it was.
    m.Transpose(m);
    EXPECT_EQ(m.At(0, 1), 4.0f);
    EXPECT_EQ(m.At(3, 2), 11.0f);
    EXPECT_EQ(m.At(2, 2), 10.0f);
}

TEST(Matrix4, TranslationLivesInRowThree)
{
    const VXMatrix4 identity = IdentityMatrix();
    const VXVector3 t(1.0f, 2.0f, 3.0f);
    VXMatrix4 m;
    m.TransVec3_i(&t, &identity);
    // _mm_load_ps needs a 16-byte boundary. Row 3 starts 48 bytes into the array, so it is as well
    // aligned as the array itself.
    ExpectLanes(VXVector4(_mm_load_ps(m.m + 12)), 1.0f, 2.0f, 3.0f, 1.0f);
    ExpectLanes(Transform(VXVector4(0.0f, 0.0f, 0.0f, 1.0f), m), 1.0f, 2.0f, 3.0f, 1.0f);

    const VXVector4 t4(1.0f, 2.0f, 3.0f, 2.0f);
    // The four-component form carries w into the last element, so 2 appears where the
    // three-component form puts 1.
    m.TransVec4_i(&t4, &identity);
    ExpectLanes(VXVector4(_mm_load_ps(m.m + 12)), 1.0f, 2.0f, 3.0f, 2.0f);
}

TEST(Matrix4, ChainedTransformsApplyTheFirstFirst)
{
    // Scale by (2, 3, 4), then move by (1, 1, 1): (1, 1, 1) goes to (3, 4, 5).
    const VXMatrix4 identity = IdentityMatrix();
    const VXVector3 scale(2.0f, 3.0f, 4.0f);
    const VXVector3 move(1.0f, 1.0f, 1.0f);
    VXMatrix4 m;
    m.Scale_i(&scale, &identity);
    // m is both operand and result. In the other order (1, 1, 1) would become (2, 2, 2) and then
    // (4, 6, 8).
    m.TransVec3_i(&move, &m);
    ExpectLanes(Transform(VXVector4(1.0f, 1.0f, 1.0f, 1.0f), m), 3.0f, 4.0f, 5.0f, 1.0f);
}

TEST(Matrix4, NullOperandsLeaveTheMatrixAlone)
{
    // Starting from 3 to 18 makes a cleared matrix or an identity stand out.
    const VXMatrix4 before = Numbered(3.0f);
    const VXVector3 v(1.0f, 2.0f, 3.0f);
    const CVXAngle angle(0.0f, 0.0f, 1.0f, 1.0f);
    VXMatrix4 m = before;
    m.Scale_i(nullptr, &before);
    m.Scale_i(&v, nullptr);
    m.TransVec3_i(nullptr, &before);
    m.TransVec4_i(nullptr, &before);
    m.Rotate(nullptr, &before);
    m.Rotate(&angle, nullptr);
    ExpectSame(m, before);
}

TEST(Angle, QuarterTurnAboutZMapsXToY)
{
    // The four-value constructor takes an axis and an angle in radians, not the quaternion's
    // components.
    const CVXAngle angle(0.0f, 0.0f, 1.0f, std::numbers::pi_v<float> / 2.0f);
    VXMatrix4 m;
    m.Set(angle);
    // Row 0 is where the x axis goes, row 1 where the y axis goes.
    const float row0[4] = {0.0f, 1.0f, 0.0f, 0.0f};
    const float row1[4] = {-1.0f, 0.0f, 0.0f, 0.0f};
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(m.At(0, c), row0[c], 1e-6f);
        EXPECT_NEAR(m.At(1, c), row1[c], 1e-6f);
    }
    const VXVector4 p = Transform(VXVector4(1.0f, 0.0f, 0.0f, 1.0f), m);
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);

    // Rotate appends the same rotation after a translation.
    const VXMatrix4 identity = IdentityMatrix();
    const VXVector3 move(1.0f, 0.0f, 0.0f);
    VXMatrix4 chain;
    chain.TransVec3_i(&move, &identity);
    chain.Rotate(&angle, &chain);
    // (1, 0, 0) moves to (2, 0, 0) and then turns to (0, 2, 0). Rotating first would end at (1, 1,
    // 0).
    const VXVector4 q = Transform(VXVector4(1.0f, 0.0f, 0.0f, 1.0f), chain);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.y, 2.0f, 1e-6f);
}

TEST(Angle, ZeroQuaternionGivesTheIdentity)
{
    // Filled beforehand so that an element Set fails to write would show.
    VXMatrix4 m = Numbered(1.0f);
    m.Set(CVXAngle());
    ExpectSame(m, IdentityMatrix());
}

TEST(Angle, UnitAxisGivesAUnitQuaternion)
{
    const float s = 1.0f / std::sqrt(3.0f);
    // The axes have length 1, without which the dot product would not be 1. The angle 7 is more
    // than a full turn and is not wrapped: w is cos(3.5), about -0.94, where a wrapped angle would
    // give +0.94.
    const struct {
        float x, y, z, angle;
    } cases[] = {{1, 0, 0, 0.3f}, {0, 1, 0, 2.0f}, {s, s, s, -1.2f}, {0, 0, 1, 7.0f}};
    for (const auto& c : cases) {
        CVXAngle angle;
        angle.Set(c.x, c.y, c.z, c.angle);
        EXPECT_NEAR(angle.GetDot(), 1.0f, 1e-6f);
        EXPECT_FLOAT_EQ(angle.w, std::cos(c.angle / 2.0f));
    }
}
