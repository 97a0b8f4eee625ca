// The four-point effects through the engine's factory: default corners
// behind "position1"-"position4", the corner ids of each class, plain values,
// and copies whose properties point at their own corners.
#include <gtest/gtest.h>

#include <string>

#include "EffectTestSupport.h"
#include "VXFourPointEffects.h"

namespace vxtest {
namespace {

class FourPointEffectTest : public EffectEngineTest {
protected:
    // The property holds the address of the filter's live corner, so reading through it shows
    // later moves without publishing again. n counts from 1; the result is null when the property
    // is missing.
    static const float* Point(CVXIFFilter* filter, int n)
    {
        const std::string name = "position" + std::to_string(n);
        return static_cast<const float*>(Framework(filter)->GetData(name.c_str()));
    }
};

struct FourPointCase {
    int kind;
    // Id of the corner behind "position1"; the other three follow in order.
    int firstId;
    float points[4][2];
};

// The corners run around the frame, so neighbours in a row share an edge. Kind 36 starts at 101
// because its id 100 is the feather.
const FourPointCase kFourPointCases[] = {
    {36, 101, {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}},
    {63, 100, {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}}},
    {112, 100, {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}}},
    {152, 100, {{0.05f, 0.02f}, {0.05f, 0.98f}, {0.95f, 0.98f}, {0.95f, 0.02f}}},
    {153, 100, {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {1.0f, 0.0f}}},
};

TEST_F(FourPointEffectTest, EachClassShowsItsCornersAndMovesThemByItsIds)
{
    for (const FourPointCase& c : kFourPointCases) {
        SCOPED_TRACE(std::to_string(c.kind));
        FilterPtr filter = Make(1, c.kind);
        ASSERT_TRUE(filter);
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(Point(filter.get(), i + 1), nullptr);
            EXPECT_FLOAT_EQ(Point(filter.get(), i + 1)[0], c.points[i][0]);
            EXPECT_FLOAT_EQ(Point(filter.get(), i + 1)[1], c.points[i][1]);
            // No corner is at -1, so a value that was not written cannot pass.
            float read[2] = {-1.0f, -1.0f};
            EXPECT_EQ(filter->GetValue(c.firstId + i, read), 1);
            EXPECT_FLOAT_EQ(read[1], c.points[i][1]);
        }
        const float moved[2] = {0.3f, 0.4f};
        // firstId + 2 is the third corner, which must show up behind "position3".
        EXPECT_EQ(filter->SetValue(c.firstId + 2, moved), 1);
        EXPECT_FLOAT_EQ(Point(filter.get(), 3)[0], 0.3f);
        EXPECT_FLOAT_EQ(Point(filter.get(), 3)[1], 0.4f);
        // An id beyond the corners is refused: 105 for kind 36, 114 for the others. The extra 10
        // steps over 104, which is the radius of kind 153.
        EXPECT_EQ(filter->SetValue(c.firstId + 4 + (c.kind == 36 ? 0 : 10), moved), 0);
        EXPECT_EQ(filter->SetValue(14, moved), 0);
        EXPECT_EQ(filter->SetValue(c.firstId, nullptr), 0);
    }
}

TEST_F(FourPointEffectTest, ACopyPointsAtItsOwnCorners)
{
    FilterPtr warp = Make(1, 36);
    const float corner[2] = {0.9f, 0.8f};
    const int feather = 7;
    EXPECT_EQ(warp->SetValue(100, &feather), 1);
    // Copied before the corner moves, so a copy that shared its corners with warp would show (0.9,
    // 0.8) here as well.
    FilterPtr before(warp->Clone());
    EXPECT_EQ(warp->SetValue(103, corner), 1);
    // The split serves only as a second way to copy; the offset does not matter here.
    FilterPtr after(warp->SplitAt(0));
    ASSERT_TRUE(before && after);
    // The clone made before keeps (1, 1); the split after shows the move.
    EXPECT_FLOAT_EQ(Point(before.get(), 3)[0], 1.0f);
    EXPECT_FLOAT_EQ(Point(before.get(), 3)[1], 1.0f);
    EXPECT_FLOAT_EQ(Point(after.get(), 3)[0], 0.9f);
    // Equal values are not enough: a copied property would still point into warp and dangle once
    // warp is deleted.
    EXPECT_NE(Point(after.get(), 3), Point(warp.get(), 3));
    EXPECT_EQ(Framework(after.get())->GetInt("feather"), 7);

    FilterPtr crop = Make(1, 63);
    // Set on the framework filter directly and not through a value id, so the clone has to carry
    // this property over too.
    Framework(crop.get())->Set("bShow", 1);
    FilterPtr cropCopy(crop->Clone());
    EXPECT_EQ(Framework(cropCopy.get())->GetInt("bShow"), 1);
}

TEST_F(FourPointEffectTest, KeyFramesHoldTheCornersAndMoveThemAtOnce)
{
    FilterPtr peel = Make(1, 152);
    const float to[2] = {0.1f, 0.1f};
    // Without a list the write is refused, and the live corner must not move either.
    EXPECT_EQ(peel->SetKeyFrameValue(100, 0, to), 0);
    EXPECT_FLOAT_EQ(Point(peel.get(), 1)[0], 0.05f);
    // The new key takes over the current corners, which are still the defaults.
    peel->AddKeyFrame(0);
    const float held[4][2] = {{0.05f, 0.02f}, {0.05f, 0.98f}, {0.95f, 0.98f}, {0.95f, 0.02f}};
    for (int i = 0; i < 4; ++i) {
        float read[2] = {};
        EXPECT_EQ(peel->GetKeyFrameValue(100 + i, 0, read), 1);
        EXPECT_FLOAT_EQ(read[0], held[i][0]);
        EXPECT_FLOAT_EQ(read[1], held[i][1]);
    }
    EXPECT_EQ(peel->SetKeyFrameValue(100, 0, to), 1);
    EXPECT_FLOAT_EQ(Point(peel.get(), 1)[0], 0.1f);
    peel->AddKeyFrame(20);
    const float later[2] = {0.4f, 0.4f};
    EXPECT_EQ(peel->SetKeyFrameValue(100, 1, later), 1);
    // The live corner shows the key touched last, here the one at 20, whatever frame is being
    // played.
    EXPECT_FLOAT_EQ(Point(peel.get(), 1)[0], 0.4f);
    // Reading a key moves the live point; removing the keys restores the first.
    float read[2] = {};
    EXPECT_EQ(peel->GetKeyFrameValue(100, 0, read), 1);
    EXPECT_FLOAT_EQ(Point(peel.get(), 1)[0], 0.1f);
    // Moves the live corner to 0.4 again; otherwise the 0.1 expected after ClearKeyFrames could be
    // left from the read above and not restored from the first key.
    peel->SetKeyFrameValue(100, 1, later);
    peel->ClearKeyFrames();
    EXPECT_FALSE(peel->HasKeyFrames());
    EXPECT_FLOAT_EQ(Point(peel.get(), 1)[0], 0.1f);
    EXPECT_FLOAT_EQ(Point(peel.get(), 3)[0], 0.95f);

    // The page curl's radius changes only in its key.
    FilterPtr curl = Make(1, 153);
    Framework(curl.get())->Set("radius", 10);
    curl->AddKeyFrame(0);
    const int radius = 25;
    EXPECT_EQ(curl->SetKeyFrameValue(104, 0, &radius), 1);
    // Unlike a corner, the radius written to a key does not reach the live property, which keeps
    // its 10.
    EXPECT_EQ(Framework(curl.get())->GetInt("radius"), 10);
    int keyed = 0;
    EXPECT_EQ(curl->GetKeyFrameValue(104, 0, &keyed), 1);
    EXPECT_EQ(keyed, 25);
    EXPECT_FLOAT_EQ(Point(curl.get(), 2)[0], 0.2f);

    // Crop4Points has no key frames.
    FilterPtr crop = Make(1, 63);
    // The call is accepted without an error and simply creates no list.
    crop->AddKeyFrame(0);
    EXPECT_FALSE(crop->HasKeyFrames());
}

} // namespace
} // namespace vxtest
