#include "EngineTestServices.h"

#include "VXMltTest.h"

#include <algorithm>

namespace {

class EngineTestServicesTest : public vxtest::MltTest {};

// Stand-ins make plausible frames: a solid producer gives its colour at the
// profile's size, the overlay puts an opaque b over a. "VXDRENDER.Mem" is the
// raster module's where it is loaded: transparent black frames.
TEST_F(EngineTestServicesTest, StandInsMakePlausibleFrames)
{
    vxtest::RegisterEngineStandIns();
    auto profile = vxtest::SmallProfile();
    mlt_producer blank = mlt_factory_producer(profile.get(), "VXDRENDER.Mem", nullptr);
    ASSERT_NE(blank, nullptr);
    const auto blankPicture = vxtest::PictureAt(blank, 0, profile.get());
    ASSERT_EQ(blankPicture.size(), 64u * 48u * 4u);
    if (!vxtest::IsStandIn("VXDRENDER.Mem"))
        EXPECT_EQ(std::count(blankPicture.begin(), blankPicture.end(), 0), std::ptrdiff_t(blankPicture.size()));
    mlt_producer_close(blank);

    ASSERT_TRUE(vxtest::RegisterStandIn(vxtest::StandIn::SolidProducer, "VXTEST.Solid"));
    mlt_producer red = mlt_factory_producer(profile.get(), "VXTEST.Solid", "0xff0000ff");
    ASSERT_NE(red, nullptr);
    const auto picture = vxtest::PictureAt(red, 0, profile.get());
    ASSERT_EQ(picture.size(), 64u * 48u * 4u);
    EXPECT_LT(vxtest::ColourDistance(vxtest::MeanColour(picture), {255, 0, 0}), 2.0);

    mlt_producer blue = mlt_factory_producer(profile.get(), "VXTEST.Solid", "0x0000ffff");
    mlt_tractor tractor = mlt_tractor_new();
    mlt_tractor_set_track(tractor, red, 0);
    mlt_tractor_set_track(tractor, blue, 1);
    mlt_transition overlay = mlt_factory_transition(profile.get(), "VXGLVF.Overlay", nullptr);
    ASSERT_NE(overlay, nullptr);
    mlt_field_plant_transition(mlt_tractor_field(tractor), overlay, 0, 1);
    const auto mixed = vxtest::PictureAt(mlt_tractor_producer(tractor), 0, profile.get());
    EXPECT_LT(vxtest::ColourDistance(vxtest::MeanColour(mixed), {0, 0, 255}), 2.0);
    mlt_transition_close(overlay);
    mlt_tractor_close(tractor);
    mlt_producer_close(blue);
    mlt_producer_close(red);
}

// Each stand-in is made with the kind the engine makes it with.
TEST_F(EngineTestServicesTest, StandInsHaveTheEnginesKinds)
{
    vxtest::RegisterEngineStandIns();
    auto profile = vxtest::SmallProfile();
    for (const char* name : {"VXDRENDER.BG", "VXGLVFilter"}) {
        mlt_filter filter = mlt_factory_filter(profile.get(), name, nullptr);
        EXPECT_NE(filter, nullptr) << name;
        mlt_filter_close(filter);
    }
    mlt_producer producer = mlt_factory_producer(profile.get(), "VXDRENDER.Mem", nullptr);
    EXPECT_NE(producer, nullptr);
    mlt_producer_close(producer);
    mlt_transition overlay = mlt_factory_transition(profile.get(), "VXGLVF.Overlay", nullptr);
    EXPECT_NE(overlay, nullptr);
    mlt_transition_close(overlay);
}

// A name the repository already serves is left to the real service.
TEST_F(EngineTestServicesTest, RealServicesTakeOver)
{
    EXPECT_TRUE(vxtest::RegisterStandIn(vxtest::StandIn::SolidProducer, "color"));
    EXPECT_FALSE(vxtest::IsStandIn("color"));
    EXPECT_FALSE(vxtest::RegisterStandIn(vxtest::StandIn::PassFilter, nullptr));
    // The effects module serves the generated backgrounds and shapes.
    for (const char* id : {"VXGLVF.BG.Mono.Color", "VXGLVF.BG.Weaving", "VXGLVF.Shaep.Line", "VXGLVF.Shape.Flower.02"}) {
        EXPECT_TRUE(vxtest::RegisterStandIn(vxtest::StandIn::PassFilter, id)) << id;
        EXPECT_FALSE(vxtest::IsStandIn(id)) << id;
    }
    // The effects module in the test module folder serves the overlay.
    vxtest::RegisterEngineStandIns();
    EXPECT_FALSE(vxtest::IsStandIn("VXGLVF.Overlay"));
}

} // namespace
