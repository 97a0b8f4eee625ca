// A filter carrying a key-frame list as "ani_kfrm" moves it with its section.
#include <memory>
#include <vector>

#include "KeyFrameTestSupport.h"
#include "ObjectLayerTest.h"
#include "VXMIAniKeyFrame.h"
#include "VXMIFilter.h"

using AniKeyFrameFilter = vxtest::ObjectLayerTest;

TEST_F(AniKeyFrameFilter, SectionChangesOfTheFilterMoveItsList)
{
    CVXMIAniKeyFrame list(100, 0, 99, -1.0f);
    list.AddObject("v", 0.0f);
    for (int frame : {10, 30, 60})
        list.AddKeyFrame(frame);
    CVXMIFilter filter(m_profile.get(), "brightness");
    ASSERT_NE(filter.GetFilterHandle(), nullptr);
    filter.Set("ani_kfrm", static_cast<void*>(&list));

    // In 0 keeps the start index; another in point finds the key at or
    // before it.
    filter.SetSection(0, 50);
    EXPECT_EQ(list.GetKeyFramePosition(0), 0);
    filter.SetSection(35, 80);
    EXPECT_EQ(list.GetKeyFramePosition(0), 30);
    EXPECT_EQ(list.GetCount(), 1);

    filter.AdjustSection(0, 49, 0, 50, 200);
    EXPECT_EQ(vxtest::PositionsOf(list), (std::vector<int>{0, 5, 15, 30}));
    filter.AdjustSection(0, 99, 0, 100, 100);
    EXPECT_EQ(vxtest::PositionsOf(list), (std::vector<int>{0, 10, 30, 60}));

    // The list goes first out of the filter, then away.
    filter.Set("ani_kfrm", static_cast<void*>(nullptr));
    filter.SetSection(5, 6);
    EXPECT_EQ(vxtest::StateOf(list).in, 0);
}
