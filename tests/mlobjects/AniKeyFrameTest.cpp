/*
 * Exercises a key-frame list through its public calls: reading values between keys, editing keys,
 * and rescaling them when the clip speed changes. Tests start from Ramp, with keys at 0 and 10
 * where "v" and "n" climb from 0 to 100, from SectionAt20, whose section begins after two of its
 * keys, or from a list built in place. Frames given to the value and key calls count from the
 * section's in point, and key indexes from the start key, while key positions come back as clip
 * frames. PositionsOf and StateOf expose the stored arrays, so a refused edit can be shown to have
 * changed nothing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "KeyFrameTestSupport.h"
#include "VXMIAniKeyFrame.h"

using vxtest::PositionsOf;
using vxtest::Ramp;
using vxtest::StateOf;

namespace {

// A clip of 100 frames whose effect starts at frame 20: keys at 0, 10 and
// 30, each holding its own frame number as "v".
std::unique_ptr<CVXMIAniKeyFrame> SectionAt20()
{
    auto list = std::make_unique<CVXMIAniKeyFrame>(100, 20, 80, -1.0f);
    // AddObject on a list without keys creates the key at frame 0, so the loop adds only 10 and
    // 30.
    list->AddObject("v", 0.0f);
    for (int frame : {10, 30}) {
        // AddKeyFrame takes a frame relative to the section in, so frame 10 is passed as -10. The
        // index it returns fits SetKeyFrameValue directly.
        const int key = list->AddKeyFrame(frame - 20);
        const float v = static_cast<float>(frame);
        list->SetKeyFrameValue("v", key, const_cast<float*>(&v));
    }
    return list;
}

} // namespace

TEST(AniKeyFrame, AnswersTheValueAtAnyFrame)
{
    const auto linear = Ramp(EVX_KEYFRM_LINEAR);
    const auto hold = Ramp(EVX_KEYFRM_HOLD);
    const struct {
        // Linear adds the share of the way covered: frame 5 gives 0 + 100 * 5 / 10 = 50. Hold
        // keeps the left key's value up to frame 9 and jumps at 10. Frames before the first key or
        // after the last, even outside the clip, take the nearest key's value.
        int frame;
        float linear, hold;
    } cases[] = {{-5, 0, 0}, {0, 0, 0}, {5, 50, 0}, {9, 90, 0}, {10, 100, 100}, {55, 100, 100}, {99, 100, 100}, {150, 100, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(linear->GetKeyFrameFloatValue("v", c.frame), c.linear) << "frame " << c.frame;
        EXPECT_EQ(linear->GetKeyFrameIntValue("n", c.frame), static_cast<int>(c.linear)) << "frame " << c.frame;
        EXPECT_EQ(hold->GetKeyFrameFloatValue("v", c.frame), c.hold) << "frame " << c.frame;
    }
    // Names are matched by case, and an unknown or null name answers 0 instead of failing.
    EXPECT_EQ(linear->GetKeyFrameFloatValue("V", 5), 0.0f);
    EXPECT_EQ(linear->GetKeyFrameIntValue(nullptr, 5), 0);
}

TEST(AniKeyFrame, ConvertsBetweenKinds)
{
    CVXMIAniKeyFrame list(100, 0, 99, -1.0f);
    list.AddObject("n", 0);
    list.AddObject("f", -2.5f);
    list.AddObject("big", 1e20f);
    const int key = list.AddKeyFrame(4);
    const int32_t three = 3;
    // "n" now runs from 0 at frame 0 to 3 at frame 4, so frame 1 lies at 3 * 1 / 4 = 0.75.
    list.SetKeyFrameValue("n", key, const_cast<int32_t*>(&three));

    EXPECT_EQ(list.GetKeyFrameIntValue("n", 1), 0); // 0.75 truncated
    EXPECT_EQ(list.GetKeyFrameFloatValue("n", 4), 3.0f);
    // Truncation goes towards zero: -2.5 becomes -2, not -3.
    EXPECT_EQ(list.GetKeyFrameIntValue("f", 0), -2);
    // 1e20 does not fit an int, and a bare cast would be undefined behaviour, so the conversion
    // must stop at the largest int.
    EXPECT_EQ(list.GetKeyFrameIntValue("big", 0), INT_MAX);
}

TEST(AniKeyFrame, OneKeyHoldsEverywhereAndNoKeyAnswersZero)
{
    CVXMIAniKeyFrame list(50, 0, 49, -1.0f);
    EXPECT_EQ(list.IsHasKeyFrame(), 0);
    EXPECT_EQ(list.GetKeyFrameFloatValue("v", 3), 0.0f);
    list.AddObject("v", 7.0f);
    EXPECT_EQ(list.IsHasKeyFrame(), 1);
    for (int frame : {0, 1, 25, 48, 49})
        EXPECT_EQ(list.GetKeyFrameFloatValue("v", frame), 7.0f) << frame;

    // Deleting the last key leaves the parameter "v" in the list with no values, which is why
    // adding "w" below must give "v" a value as well.
    list.DeleteKeyFrme(0);
    EXPECT_EQ(list.GetTotalCount(), 0);
    EXPECT_EQ(list.GetKeyFrameFloatValue("v", 3), 0.0f);
    // A parameter added to a list without keys gives it a key at 0; the
    // earlier parameter holds 0 there.
    list.AddObject("w", 2.0f);
    EXPECT_EQ(PositionsOf(list), std::vector<int>{0});
    EXPECT_EQ(list.GetKeyFrameFloatValue("w", 10), 2.0f);
    EXPECT_EQ(list.GetKeyFrameFloatValue("v", 10), 0.0f);
}

TEST(AniKeyFrame, ParametersAddedLateHoldTheirValueAtEveryKey)
{
    auto list = Ramp();
    list->AddObject("late", 4.0f);
    for (int frame : {0, 5, 10, 99})
        EXPECT_EQ(list->GetKeyFrameFloatValue("late", frame), 4.0f) << frame;
    // The value array must grow to one entry per key, here two, or later reads by key index would
    // run past its end.
    EXPECT_EQ(StateOf(*list).values.back().size(), 2u);
}

TEST(AniKeyFrame, CountsFromTheSectionIn)
{
    auto list = SectionAt20();
    // The total covers the whole clip, while GetCount takes in only the keys inside the section.
    EXPECT_EQ(list->GetTotalCount(), 3);
    EXPECT_EQ(list->GetCount(), 1); // only 30 lies within 20-80
    // Frame 20 is halfway from 10 to 30, so the value is 10 + 20 * 10 / 20 = 20.
    EXPECT_EQ(list->GetKeyFrameIntValue("v", 0), 20);  // frame 20, between 10 and 30
    EXPECT_EQ(list->GetKeyFrameIntValue("v", -20), 0); // frame 0
    // Index 0 is the key at or before frame 20.
    EXPECT_EQ(list->GetKeyFramePosition(-1), 0);
    EXPECT_EQ(list->GetKeyFramePosition(0), 10);
    EXPECT_EQ(list->GetKeyFramePosition(1), 30);
    EXPECT_EQ(list->GetKeyFramePosition(2), -1);

    // Moving the section in to 0 also moves the start key, so index 0 now names the key at frame 0
    // and frame 20 is given as 20.
    list->SetSection(0, 99);
    EXPECT_EQ(list->GetKeyFramePosition(0), 0);
    EXPECT_EQ(list->GetKeyFrameIntValue("v", 20), 20);
}

TEST(AniKeyFrame, AddsKeysHoldingThePresentValue)
{
    auto list = Ramp();
    EXPECT_EQ(list->AddKeyFrame(5), 1);
    // The new key takes index 1 and pushes the earlier key at 5 to index 2. Both hold 50, the
    // value interpolated at that frame.
    EXPECT_EQ(list->AddKeyFrame(5), 1); // in front of the key already there
    EXPECT_EQ(PositionsOf(*list), (std::vector<int>{0, 5, 5, 10}));
    float v = 0.0f;
    list->GetKeyFrameValue("v", 2, &v);
    EXPECT_EQ(v, 50.0f);
    v = 77.0f;
    list->SetKeyFrameValue("v", 2, &v);
    EXPECT_EQ(list->GetKeyFrameFloatValue("v", 5), 50.0f); // the first of the two

    // A clip of 100 frames accepts 0 to 99. Either side of that gives -1 and adds nothing.
    EXPECT_EQ(list->AddKeyFrame(100), -1);
    EXPECT_EQ(list->AddKeyFrame(-1), -1);
    EXPECT_EQ(list->GetTotalCount(), 4);
}

TEST(AniKeyFrame, MovesKeysWithTheirValues)
{
    auto list = Ramp();
    list->AddKeyFrame(5); // 50
    // Past the next key: the key and its values change places.
    EXPECT_EQ(list->SetKeyFramePosition(1, 20), 2);
    EXPECT_EQ(PositionsOf(*list), (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(list->GetKeyFrameFloatValue("v", 20), 50.0f);
    EXPECT_EQ(list->GetKeyFrameFloatValue("v", 15), 75.0f);

    // Within its neighbours: the index stays.
    EXPECT_EQ(list->SetKeyFramePosition(1, 12), 1);
    EXPECT_EQ(PositionsOf(*list), (std::vector<int>{0, 12, 20}));

    // Onto another key: they merge and the moved key's values stay.
    EXPECT_EQ(list->SetKeyFramePosition(2, 12), 1);
    EXPECT_EQ(PositionsOf(*list), (std::vector<int>{0, 12}));
    EXPECT_EQ(list->GetKeyFrameFloatValue("v", 12), 50.0f);
}

TEST(AniKeyFrame, RefusesMovesNowhere)
{
    auto list = Ramp();
    const auto before = StateOf(*list);
    // Outside the clip the key would lose its position but keep its values.
    EXPECT_EQ(list->SetKeyFramePosition(1, 100), -1);
    EXPECT_EQ(list->SetKeyFramePosition(1, -3), -1);
    // Ramp has two keys, so index 2 names none.
    EXPECT_EQ(list->SetKeyFramePosition(2, 5), -1);
    EXPECT_EQ(StateOf(*list), before);
}

TEST(AniKeyFrame, CopiesAndPastesTheValuesOfAKey)
{
    auto list = Ramp();
    // The caller owns the copied values. They stay usable while the list is edited and can be
    // pasted more than once.
    std::unique_ptr<CVXIFKFrameValueData> values(list->CopyValues(1));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->GetPosition(), 10);
    ASSERT_EQ(values->GetCount(), 2);
    EXPECT_EQ(values->GetType(0), EVX_VALUE_FLOAT);
    EXPECT_EQ(*static_cast<float*>(values->GetValue(0)), 100.0f);
    EXPECT_EQ(values->GetType(1), EVX_VALUE_INT);
    EXPECT_EQ(list->CopyValues(2), nullptr);

    // Where no key is, a key is added; onto a key, its values are replaced.
    EXPECT_EQ(list->PasteValues(values.get(), 50), 2);
    EXPECT_EQ(PositionsOf(*list), (std::vector<int>{0, 10, 50}));
    // Keys 10 and 50 both hold 100 now, so any frame between them reads 100 too.
    EXPECT_EQ(list->GetKeyFrameIntValue("n", 30), 100);
    EXPECT_EQ(list->PasteValues(values.get(), 0), 0);
    EXPECT_EQ(list->GetKeyFrameFloatValue("v", 0), 100.0f);
    EXPECT_EQ(list->GetTotalCount(), 3);

    EXPECT_EQ(list->PasteValues(nullptr, 5), -1);
    EXPECT_EQ(list->PasteValues(values.get(), 100), -1);
}

TEST(AniKeyFrame, PastingValuesOfAnotherParameterCountChangesNothing)
{
    auto list = SectionAt20();
    const auto before = StateOf(*list);
    CVXIFKFrameValueData two(0);
    two.Add(1.0f);
    two.Add(2.0f);
    // Not made relative to the start key: the insertion index itself.
    EXPECT_EQ(list->PasteValues(&two, 5), 2);
    EXPECT_EQ(StateOf(*list), before);
}

TEST(AniKeyFrame, FollowsTheClipSpeedAndComesBackExactly)
{
    CVXMIAniKeyFrame list(100, 0, 99, -1.0f);
    list.AddObject("v", 0.0f);
    for (int frame : {11, 25, 99})
        list.AddKeyFrame(frame);
    const auto normal = StateOf(list);
    ASSERT_EQ(normal.positions, (std::vector<int>{0, 11, 25, 99}));
    EXPECT_FALSE(normal.hasBase);

    // At 200 % positions are halved and cut down: 11 becomes 5, 25 becomes 12 and 99 becomes 49.
    // The normal-speed positions are kept as the base.
    list.AdjustSection(0, 49, 0, 50, 200);
    EXPECT_EQ(PositionsOf(list), (std::vector<int>{0, 5, 12, 49}));
    EXPECT_EQ(StateOf(list).base, normal.positions);
    EXPECT_EQ(StateOf(list).speed, 2.0f);
    // A negative speed scales by its size, and scaling starts from the base: 11 / 0.5 = 22.
    // Starting from the rounded 5 would give 20 and lose the exact way back.
    list.AdjustSection(0, 199, 0, 200, -50);
    EXPECT_EQ(PositionsOf(list), (std::vector<int>{0, 22, 50, 198}));
    // A clip cannot play at 0 %: the positions stay.
    list.AdjustSection(0, 199, 0, 200, 0);
    EXPECT_EQ(PositionsOf(list), (std::vector<int>{0, 22, 50, 198}));

    // At 100 % the base is dropped again, so the whole state equals the one before any speed
    // change.
    list.AdjustSection(0, 99, 0, 100, 100);
    EXPECT_EQ(StateOf(list), normal);
}

TEST(AniKeyFrame, KeysAddedAtAnotherSpeedKeepNormalSpeedPositions)
{
    CVXMIAniKeyFrame list(50, 0, 49, 2.0f);
    list.AddObject("v", 0.0f);
    list.AddKeyFrame(7);
    // At double speed frame 7 stands for 7 * 2 = 14 at normal speed.
    EXPECT_EQ(StateOf(list).base, (std::vector<int>{0, 14}));
    list.AdjustSection(0, 99, 0, 100, 100);
    EXPECT_EQ(PositionsOf(list), (std::vector<int>{0, 14}));
}

// The start key stays the last key at or before the section in whichever
// key is removed, moved or pasted below it.
TEST(AniKeyFrame, StartKeyStaysPutWhenKeysBelowItChange)
{
    auto removed = SectionAt20();
    // Removing frame 0 shifts the start key from array index 1 to 0. Without that step index 0
    // would name the key at 30.
    removed->DeleteKeyFrme(-1); // frame 0
    EXPECT_EQ(removed->GetKeyFramePosition(0), 10);

    auto moved = SectionAt20();
    moved->AddKeyFrame(20); // frame 40
    // The moved key leaves from below the start key and lands last, so the start drops to 0 and
    // the result is 3 - 0 = 3.
    EXPECT_EQ(moved->SetKeyFramePosition(-1, 25), 3); // frame 0 to 45
    EXPECT_EQ(PositionsOf(*moved), (std::vector<int>{10, 30, 40, 45}));
    EXPECT_EQ(moved->GetKeyFramePosition(0), 10);

    auto pasted = SectionAt20();
    std::unique_ptr<CVXIFKFrameValueData> values(pasted->CopyValues(1));
    // A key inserted at frame 5 raises the start from array index 1 to 2.
    pasted->PasteValues(values.get(), -15); // frame 5
    EXPECT_EQ(pasted->GetKeyFramePosition(0), 10);
    EXPECT_EQ(pasted->GetKeyFramePosition(-1), 5);
}

TEST(AniKeyFrame, DeletesKeysAndEverything)
{
    auto list = Ramp();
    // Indexes that name no key are ignored. The start key is the first one here, so -1 lies
    // outside as well.
    list->DeleteKeyFrme(5);
    list->DeleteKeyFrme(-1);
    EXPECT_EQ(list->GetTotalCount(), 2);
    list->DeleteKeyFrme(0);
    EXPECT_EQ(PositionsOf(*list), std::vector<int>{10});
    EXPECT_EQ(list->GetKeyFrameFloatValue("v", 0), 100.0f);

    // The speed change gives the list base positions, so DeleteAll has both position arrays to
    // clear. With no keys left there is nothing to record or copy, and both calls answer null.
    list->AdjustSection(0, 49, 0, 50, 200);
    list->DeleteAll();
    EXPECT_EQ(list->GetTotalCount(), 0);
    EXPECT_EQ(list->GetInfo(), nullptr);
    EXPECT_EQ(list->Copy(), nullptr);
    EXPECT_EQ(list->GetKeyFramePosition(0), -1);
}
