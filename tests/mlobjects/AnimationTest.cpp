/*
 * Reads and edits the keys of an mlt animation through its wrapper. The fixture writes three keys
 * into a property, then wraps the animation that mlt keeps for it. The tests look keys up by index
 * and by frame, move one, and check that a wrapper without an animation gives plain answers.
 */
#include <memory>

#include "ObjectLayerTest.h"
#include "VXMIAnimation.h"
#include "VXMIProperty.h"

namespace {

// Keys at 0 (linear), 10 (discrete) and 30 (linear) of a 100-frame property.
class AnimationTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        // Writing a key is what makes "level" an animated property, so the keys come before the
        // call to GetAnimation.
        m_values.SetAniDouble("level", 0.0, 0, 100, mlt_keyframe_linear);
        m_values.SetAniDouble("level", 1.0, 10, 100, mlt_keyframe_discrete);
        m_values.SetAniDouble("level", 3.0, 30, 100, mlt_keyframe_linear);
        m_animation = std::make_unique<CVXMIAnimation>(m_values.GetAnimation("level"));
    }

    // Declared before the wrapper, so it is destroyed after it and the animation outlives its
    // user.
    CVXMIProperty m_values{mlt_properties_new(), 0};
    std::unique_ptr<CVXMIAnimation> m_animation;
};

TEST_F(AnimationTest, ReadsKeysByIndexAndPosition)
{
    ASSERT_NE(m_animation->GetHandle(), nullptr);
    EXPECT_EQ(m_animation->GetKeyFrameCount(), 3);
    // Starts as a type that no key has, so reading discrete proves the call wrote it.
    mlt_keyframe_type type = mlt_keyframe_smooth;
    EXPECT_EQ(m_animation->GetKeyFrame(1, &type), 10);
    EXPECT_EQ(type, mlt_keyframe_discrete);
    EXPECT_EQ(m_animation->GetKeyFrame(1, nullptr), 10);
    // Past the last key: -1 and the type untouched.
    type = mlt_keyframe_smooth;
    EXPECT_EQ(m_animation->GetKeyFrame(3, &type), -1);
    EXPECT_EQ(type, mlt_keyframe_smooth);

    EXPECT_EQ(m_animation->IsKeyFrame(10), 1);
    EXPECT_EQ(m_animation->IsKeyFrame(5), 0);
    // A frame between keys answers with the type of the key before it: 15 falls after the key at
    // 10.
    EXPECT_EQ(m_animation->GetKeyFrameType(15), mlt_keyframe_discrete);
    EXPECT_EQ(m_animation->NextKeyFrame(11), 30);
    EXPECT_EQ(m_animation->PrevKeyFrame(11), 10);
    EXPECT_EQ(m_animation->NextKeyFrame(31), -1);
}

TEST_F(AnimationTest, MovesKeysAndLength)
{
    // Zero means success here, as in mlt itself.
    EXPECT_EQ(m_animation->SetKeyFrame(1, 12), 0);
    EXPECT_EQ(m_animation->GetKeyFrame(1, nullptr), 12);
    m_animation->SetLength(50);
    EXPECT_EQ(m_animation->GetLength(), 50);

    // A default wrapper has no animation. Counts and tests answer 0, while positions and types
    // answer -1, because 0 is a valid frame.
    CVXMIAnimation none;
    EXPECT_EQ(none.GetKeyFrameCount(), 0);
    EXPECT_EQ(none.GetKeyFrame(0, nullptr), -1);
    EXPECT_EQ(none.GetKeyFrameType(0), -1);
    EXPECT_EQ(none.IsKeyFrame(0), 0);
}

} // namespace
