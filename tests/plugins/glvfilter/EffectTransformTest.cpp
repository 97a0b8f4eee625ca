// Where the Transform class places the picture: the vertex matrix it
// multiplies into the phase's, checked on the points it maps (row vectors,
// pixels of the output; the phase first scales the unit quad to W x H).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VXGLVFCatalogEffects.h"
#include "VXMath.h"

namespace vxtest {
namespace {

constexpr float kFrameW = 1920.0f, kFrameH = 1080.0f;

struct Point {
    float x, y;
};

Point Map(const VXMatrix4& m, float x, float y)
{
    return {x * m.At(0, 0) + y * m.At(1, 0) + m.At(3, 0), x * m.At(0, 1) + y * m.At(1, 1) + m.At(3, 1)};
}

// The phase's matrix (unit quad to pixels) after the transform of the given
// values.
VXMatrix4 Placed(float rotation, float scale, float x, float y)
{
    CVXGLVFEFParam param;
    CVXGLVFTransformEffect effect(&param);
    *effect.Float("rotation") = rotation;
    *effect.Float("scale") = scale;
    effect.Vec("position")[0] = x;
    effect.Vec("position")[1] = y;
    *effect.Float("Opacity") = 1.0f;
    VXMatrix4 model;
    model.Identity();
    VXVector3 size;
    size.Set(kFrameW, kFrameH, 1.0f);
    model.Scale_i(&size, &model);
    effect.ApplyTransform(model, kFrameW, kFrameH);
    return model;
}

void ExpectSame(const VXMatrix4& a, const VXMatrix4& b, const char* what)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], 1e-3) << what << " element " << i;
}

TEST(EffectTransform, NeutralValuesLeaveThePictureInPlace)
{
    VXMatrix4 unplaced;
    unplaced.Identity();
    VXVector3 size;
    size.Set(kFrameW, kFrameH, 1.0f);
    unplaced.Scale_i(&size, &unplaced);
    ExpectSame(Placed(0.0f, 1.0f, 0.0f, 0.0f), unplaced, "neutral");
    // Values read from a project may be anything: a non-finite one counts as
    // neutral, and the matrix holds no NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    ExpectSame(Placed(nan, inf, nan, -inf), unplaced, "non-finite");
}

TEST(EffectTransform, ScalesMovesAndTurnsAboutThePlacedCentre)
{
    // Scale 0.5 and position (0.25, 0.25): the picture covers (480, 270) to
    // (1440, 810); a quarter turn about its centre (960, 540).
    const VXMatrix4 still = Placed(0.0f, 0.5f, 0.25f, 0.25f);
    EXPECT_NEAR(Map(still, 0, 0).x, 480.0f, 1e-2);
    EXPECT_NEAR(Map(still, 0, 0).y, 270.0f, 1e-2);
    EXPECT_NEAR(Map(still, 1, 1).x, 1440.0f, 1e-2);
    EXPECT_NEAR(Map(still, 1, 1).y, 810.0f, 1e-2);
    const VXMatrix4 turned = Placed(90.0f, 0.5f, 0.25f, 0.25f);
    EXPECT_NEAR(Map(turned, 0.5f, 0.5f).x, 960.0f, 1e-2);
    EXPECT_NEAR(Map(turned, 0.5f, 0.5f).y, 540.0f, 1e-2);
    // The corner (-480, -270) from the centre turns to (+-270, -+480).
    const Point corner = Map(turned, 0, 0);
    EXPECT_NEAR(std::fabs(corner.x - 960.0f), 270.0f, 1e-2);
    EXPECT_NEAR(std::fabs(corner.y - 540.0f), 480.0f, 1e-2);
    EXPECT_LT((corner.x - 960.0f) * (corner.y - 540.0f), 0.0f);
}

// The turn is skipped for whole turns of the truncated angle only, tested
// without converting to int (an angle past the int range included).
TEST(EffectTransform, WholeTurnsOfTheTruncatedAngleAreSkipped)
{
    const VXMatrix4 still = Placed(0.0f, 0.5f, 0.25f, 0.25f);
    struct Case {
        float angle;
        bool turns;
    };
    const Case cases[] = {{359.9f, true}, {360.5f, false}, {-720.0f, false}, {0.7f, false}, {1.0f, true},
        {1546188226560.0f, false}}; // 360 x 2^32
    for (const Case& c : cases) {
        const VXMatrix4 placed = Placed(c.angle, 0.5f, 0.25f, 0.25f);
        bool same = true;
        for (int i = 0; i < 16; ++i) {
            EXPECT_TRUE(std::isfinite(placed.m[i])) << c.angle;
            same = same && std::fabs(placed.m[i] - still.m[i]) < 1e-3f;
        }
        EXPECT_EQ(!same, c.turns) << c.angle;
    }
}

} // namespace
} // namespace vxtest
