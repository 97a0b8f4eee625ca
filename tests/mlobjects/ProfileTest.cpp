/*
 * Checks CVXMIProfile, the wrapper around the framework's profile record. The tests write through
 * the wrapper and often compare the raw record behind GetHandle, because fields such as the rate
 * fraction and the description show there exactly as stored. They cover the choice of frame rate
 * fraction, the defaults, copying, the two ways to update a profile, and a wrapper that holds no
 * record.
 */
#include <cmath>
#include <cstring>

#include <framework/mlt.h>

#include "ObjectLayerTest.h"
#include "VXMIProducer.h"

namespace {

class ProfileTest : public vxtest::ObjectLayerTest {};

struct FpsCase {
    double rate;
    int num;
    int den;
};

class ProfileFpsTest : public ProfileTest, public ::testing::WithParamInterface<FpsCase> {};

// Rates near an NTSC value get a denominator of 1001: 29.97 becomes 30000/1001. Others are rounded
// to whole frames and stored over 1000, so 23.5 and 24.4 both become 24000/1000. 0.4 would round
// to 0 and is refused like zero, negative, NaN and infinite rates.
TEST_P(ProfileFpsTest, SetFPSPicksTheFrameRateFraction)
{
    CVXMIProfile profile("fps", 1);
    profile.SetFPS(GetParam().rate);
    EXPECT_EQ(profile.GetHandle()->frame_rate_num, GetParam().num);
    EXPECT_EQ(profile.GetHandle()->frame_rate_den, GetParam().den);
}

// A rate that is not usable leaves the profile at its 25/1.
INSTANTIATE_TEST_SUITE_P(Rates, ProfileFpsTest,
                         ::testing::Values(FpsCase{29.97, 30000, 1001}, FpsCase{23.976, 24000, 1001},
                                           FpsCase{47.952, 48000, 1001}, FpsCase{59.94, 60000, 1001},
                                           FpsCase{30.0, 30000, 1000}, FpsCase{23.5, 24000, 1000},
                                           FpsCase{24.4, 24000, 1000}, FpsCase{0.0, 25, 1},
                                           FpsCase{0.4, 25, 1}, FpsCase{-30.0, 25, 1},
                                           FpsCase{NAN, 25, 1}, FpsCase{INFINITY, 25, 1}));

TEST_F(ProfileTest, ANewRecordHoldsTheProgramDefaults)
{
    CVXMIProfile profile("my profile", 1);
    mlt_profile p = profile.GetHandle();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->description, "my profile");
    EXPECT_EQ(p->width, 576);
    // 576 by 324 is exactly 16:9, in line with the square pixels and the display aspect checked
    // below.
    EXPECT_EQ(p->height, 324);
    EXPECT_DOUBLE_EQ(profile.GetFPS(), 25.0);
    EXPECT_EQ(p->progressive, 1);
    EXPECT_EQ(p->sample_aspect_num, 1);
    EXPECT_EQ(p->display_aspect_num, 16);
    EXPECT_EQ(p->display_aspect_den, 9);
    EXPECT_EQ(p->colorspace, 709);
    EXPECT_EQ(profile.IsExplicit(), 1);

    CVXMIProfile fromCore;
    EXPECT_EQ(fromCore.GetWidth(), 576);
    EXPECT_EQ(fromCore.IsExplicit(), 1);
}

TEST_F(ProfileTest, CopiesCloneTheRecord)
{
    CVXMIProfile original("original", 1);
    CVXMIProfile copy(original);
    ASSERT_NE(copy.GetHandle(), original.GetHandle());
    // A change to the copy must not reach the original, which would happen if both wrappers shared
    // one record.
    copy.SetWidth(100);
    EXPECT_EQ(original.GetWidth(), 576);
    EXPECT_STREQ(copy.GetHandle()->description, "original");

    CVXMIProfile assigned("other", 1);
    assigned = original;
    EXPECT_NE(assigned.GetHandle(), original.GetHandle());
    EXPECT_STREQ(assigned.GetHandle()->description, "original");
    // Assigning to itself must keep the record; freeing the old one before cloning would read
    // freed memory.
    assigned = assigned;
    EXPECT_STREQ(assigned.GetHandle()->description, "original");
    // A raw record can be assigned as well, and is cloned; the width of 100 shows that it came
    // from the changed copy.
    assigned = *copy.GetHandle();
    EXPECT_EQ(assigned.GetWidth(), 100);

    CVXMIProfile fromRecord(*original.GetHandle());
    EXPECT_NE(fromRecord.GetHandle(), original.GetHandle());
}

TEST_F(ProfileTest, UpdateValueKeepsTheOwnDescription)
{
    CVXMIProfile mine("mine", 1);
    CVXMIProfile other("other", 1);
    other.SetWidth(1920);
    other.SetHeight(1080);
    other.SetFPS(29.97);
    other.SetExplicit(0);
    EXPECT_EQ(mine.UpdateValue(&other), 1);
    EXPECT_STREQ(mine.GetHandle()->description, "mine");
    EXPECT_EQ(mine.GetWidth(), 1920);
    // The exact fraction is taken over, not a rate rounded to whole frames.
    EXPECT_EQ(mine.GetHandle()->frame_rate_den, 1001);
    EXPECT_EQ(mine.IsExplicit(), 0);
    EXPECT_EQ(mine.UpdateValue(nullptr), 0);
}

TEST_F(ProfileTest, UpdateTakesAProfilesProperties)
{
    CVXMIProfile profile("before", 1);
    // A new profile is explicit, so the flag is cleared first; otherwise the last check couldn't
    // tell a kept flag from one set to 1.
    profile.SetExplicit(0);
    mlt_properties values = mlt_properties_new();
    mlt_properties_set(values, "description", "after");
    mlt_properties_set_int(values, "frame_rate_num", 30);
    mlt_properties_set_int(values, "frame_rate_den", 1);
    mlt_properties_set_int(values, "width", 640);
    mlt_properties_set_int(values, "height", 360);
    EXPECT_EQ(profile.Update(values), 1);
    // Closed before the checks, so the description must have been copied out of the list and not
    // merely pointed to.
    mlt_properties_close(values);
    EXPECT_STREQ(profile.GetHandle()->description, "after");
    EXPECT_DOUBLE_EQ(profile.GetFPS(), 30.0);
    EXPECT_EQ(profile.GetWidth(), 640);
    // Missing values become 0; is-explicit stays.
    EXPECT_EQ(profile.GetHandle()->colorspace, 0);
    EXPECT_EQ(profile.IsExplicit(), 0);
}

TEST_F(ProfileTest, AWrapperWithoutRecordAnswersNothing)
{
    // The typed null selects the constructor that takes over a record. The wrapper is then empty:
    // getters answer 0, setters do nothing, and a copy is empty too.
    CVXMIProfile none(static_cast<mlt_profile>(nullptr));
    EXPECT_EQ(none.GetFPS(), 0.0);
    EXPECT_EQ(none.IsExplicit(), 0);
    none.SetFPS(25);
    none.SetWidth(10);
    EXPECT_EQ(none.GetWidth(), 0);
    EXPECT_EQ(none.Update(static_cast<mlt_properties>(nullptr)), 0);
    CVXMIProfile copy(none);
    EXPECT_EQ(copy.GetHandle(), nullptr);
}

TEST_F(ProfileTest, ListsTheCoresProfiles)
{
    // The caller owns the returned list. It has entries only if the framework finds its installed
    // profile presets.
    std::unique_ptr<CVXMIProperty> list(CVXMIProfile::List());
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->GetCount(), 0);
}

} // namespace
