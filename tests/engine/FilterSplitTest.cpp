// Splitting and cloning engine filters: sections, key-frame lists (copied,
// never re-timed) and the owner callback of the new filter.
#include <gtest/gtest.h>

#include <memory>

#include "FilterTestSupport.h"
#include "ModelTestSupport.h"

namespace vxtest {
namespace {

class FilterSplitTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_mask = std::make_unique<TestMaskFilter>(m_profile.get());
        // The mask is built directly here and not by the factory, so without this call
        // ExpectOwnCallback would fail for it.
        m_mask->PublishOwnerCallback(); // as the factory does
        m_mask->GetFilter()->Set("OCLIP_Len", 200);
        // Must come before the keys, because their positions count from the section's in. With in
        // at 10, the position 20 is stored as 30, while the key at 0 comes with the new list and
        // stays at 0.
        m_mask->GetFilter()->SetSection(10, 109);
        for (int position : {0, 20, 60, 100}) {
            m_mask->box[0] = static_cast<float>(position);
            m_mask->AddKeyFrame(position);
        }
        const int32_t type = 9;
        // Id 9 is one of the plain values that the copy carries over, which the split test reads
        // back from the tail.
        m_mask->SetValue(9, &type);
    }

    static void ExpectSection(CVXIFFilter* filter, int in, int out)
    {
        // Neither -1 is a section bound used here, so an output left unwritten cannot pass.
        int a = -1;
        int b = -1;
        filter->GetSection(&a, &b);
        EXPECT_EQ(a, in);
        EXPECT_EQ(b, out);
    }
    static void ExpectOwnCallback(CVXIFFilter* filter)
    {
        // The owner must be the filter itself: a pointer copied from the original would send
        // commands to the wrong filter, and would dangle once that one is deleted.
        EXPECT_EQ(Framework(filter)->GetData("CBOwnerCMD.Owner"), filter);
        EXPECT_EQ(Framework(filter)->GetData("CBOwnerCMDFunc"), reinterpret_cast<void*>(&VXEffect_OwnerCommand));
    }

    std::unique_ptr<TestMaskFilter> m_mask;
};

TEST_F(FilterSplitTest, SplitLeavesHeadAndTailSectionsWithIdenticalKeyFrames)
{
    const std::vector<int> keys = KeyPositions(m_mask.get());
    // Key positions given count from the section's in.
    ASSERT_EQ(keys, (std::vector<int>{0, 30, 70, 110}));
    // The offset counts from in: 10 + 30 = 40 starts the tail, and the head ends one frame
    // earlier, at 39, since out is inclusive.
    FilterPtr tail(m_mask->SplitAt(30));
    ASSERT_TRUE(tail);
    ExpectSection(m_mask.get(), 10, 39);
    ExpectSection(tail.get(), 40, 109);
    // Not re-timed: both halves keep every key where it was.
    EXPECT_EQ(KeyPositions(m_mask.get()), keys);
    EXPECT_EQ(KeyPositions(tail.get()), keys);
    // The cast holds because SplitAt makes an object of the mask's own class.
    auto* other = static_cast<TestMaskFilter*>(tail.get());
    ASSERT_NE(other->GetKeyFrameList(), m_mask->GetKeyFrameList());
    EXPECT_EQ(Framework(tail.get())->GetData("ani_kfrm"), other->GetKeyFrameList());
    // The lookup counts from each section's in, so subtracting 40 or 10 asks both lists for the
    // same stored frame. Frame 35 is -5 in the tail and 25 in the head. The frames cover a key, a
    // point between keys and one past the last key.
    for (int frame : {0, 35, 70, 120})
        EXPECT_FLOAT_EQ(other->GetKeyFrameList()->GetKeyFrameFloatValue("pos_x", frame - 40),
                        m_mask->GetKeyFrameList()->GetKeyFrameFloatValue("pos_x", frame - 10));
    int32_t type = 0;
    tail->GetValue(9, &type);
    EXPECT_EQ(type, 9);
    ExpectOwnCallback(tail.get());
    ExpectOwnCallback(m_mask.get());

    // Each half edits its own list.
    tail->ClearKeyFrames();
    EXPECT_EQ(KeyPositions(m_mask.get()), keys);
}

TEST_F(FilterSplitTest, CloneCopiesSectionAndListUnchanged)
{
    FilterPtr clone(m_mask->Clone());
    ASSERT_TRUE(clone);
    ExpectSection(clone.get(), 10, 109);
    ExpectSection(m_mask.get(), 10, 109);
    EXPECT_EQ(KeyPositions(clone.get()), KeyPositions(m_mask.get()));
    EXPECT_EQ(clone->GetKeyFrameCount(), m_mask->GetKeyFrameCount());
    ExpectOwnCallback(clone.get());
    ExpectOwnCallback(m_mask.get());
}

TEST_F(FilterSplitTest, FiltersWithoutKeyFramesSplitWithoutThem)
{
    TestFilter plain(m_profile.get());
    plain.GetFilter()->SetSection(0, 49);
    FilterPtr tail(plain.SplitAt(10));
    ExpectSection(&plain, 0, 9);
    ExpectSection(tail.get(), 10, 49);
    EXPECT_EQ(tail->HasKeyFrames(), 0);
    // A split must not publish an empty list for a filter that had none.
    EXPECT_EQ(Framework(tail.get())->GetData("ani_kfrm"), nullptr);
}

} // namespace
} // namespace vxtest
