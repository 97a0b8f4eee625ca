// The contact sheets' renderer gives a class the sheet's moment in every
// time value it reads, whichever name its source gives the clip time
// (iTime or u_iTime): the cells of an animated class at two times differ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SheetRenderTest.h"

namespace vxtest {
namespace {

class SheetRenderTime : public SheetRenderTest {};

TEST_F(SheetRenderTime, AnimatedClassesMoveWhicheverTimeValueTheyRead)
{
    for (const char* key : {"Flame", "NoiseVignette"}) {
        SCOPED_TRACE(key);
        const STVXEFFECT_PICTURE early = Render(key, 96, 54, {0.5f, 1.0f});
        const STVXEFFECT_PICTURE late = Render(key, 96, 54, {0.5f, 2.5f});
        ASSERT_EQ(early.rgba.size(), late.rgba.size());
        ASSERT_FALSE(early.rgba.empty());
        size_t changed = 0;
        for (size_t i = 0; i < early.rgba.size(); ++i)
            changed += std::abs(int(early.rgba[i]) - int(late.rgba[i])) > 8;
        EXPECT_GT(changed, early.rgba.size() / 100);
    }
}

} // namespace
} // namespace vxtest
