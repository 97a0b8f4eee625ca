// Plain filter services whose values are more than a property read: the
// times a noise fade and a passing bokeh report, the enter time a water
// colour caps at its filter's length, a negative offset pair in thousandths,
// and the flag word each service of one block leaves on its effect.
#include "ServiceTestSupport.h"

namespace vxtest {
namespace {

class FilterEdgeTest : public ServiceTest {
protected:
    // The float uniform the filter left for the producer's frame at position.
    float TimeAt(mlt_producer producer, mlt_filter filter, int position, const char* uniform = "iTime")
    {
        Picture(producer, position);
        CVXGLVFCatalogEffect* effect = Effect(filter);
        if (!effect || !effect->Float(uniform)) {
            ADD_FAILURE() << "no " << uniform << " at " << position;
            return -1.0f;
        }
        return *effect->Float(uniform);
    }
};

// The fade counts its filter's frames from the second one on as one later
// (0, 2, 3 ... frames at 25 fps); its length is the filter's.
TEST_F(FilterEdgeTest, NoiseFadeReportsTheShiftedFilterTime)
{
    mlt_producer producer = nullptr;
    mlt_filter filter = Clip("VXGLVF.Noise.Fade", &producer);
    ASSERT_NE(filter, nullptr);
    mlt_filter_set_in_and_out(filter, 0, 49);
    const struct {
        int position;
        float time;
    } cases[] = {{0, 0.0f}, {1, 0.08f}, {2, 0.12f}, {10, 0.44f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TimeAt(producer, filter, c.position), c.time) << c.position;
    EXPECT_FLOAT_EQ(TimeAt(producer, filter, 3, "u_duration"), 2.0f);
}

// The bokeh runs on its clip's own time, to whole 25ths of a second: the
// second frame of a 30 fps clip is 1/30 s, reported as 1/25.
TEST_F(FilterEdgeTest, PassByReportsTheClipTimeIn25ths)
{
    ProfilePtr profile = SmallProfile();
    profile->frame_rate_num = 30;
    mlt_producer producer = mlt_factory_producer(profile.get(), "color", "0xff8000ff");
    ASSERT_NE(producer, nullptr);
    m_producers.push_back(producer);
    Attach(producer, "movit.convert");
    mlt_filter filter = Attach(producer, "VXGLVF.Pass.By.01");
    ASSERT_NE(filter, nullptr);
    const struct {
        int position;
        float time;
    } cases[] = {{0, 0.0f}, {1, 0.04f}, {2, 0.08f}, {5, 0.16f}, {30, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TimeAt(producer, filter, c.position), c.time) << c.position;
    Release(); // before the profile goes
}

// The water colour's enter time is at most its filter's length (50 frames,
// 2 s at 25 fps).
TEST_F(FilterEdgeTest, PerlinWaterColourCapsItsEnterTimeAtTheFilterLength)
{
    const struct {
        int enter;
        float bound;
    } cases[] = {{-1, 1.0f}, {5, 2.0f}, {2, 2.0f}, {0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enter);
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip("VXGLVF.Perlin.Water.Color", &producer);
        ASSERT_NE(filter, nullptr);
        mlt_filter_set_in_and_out(filter, 0, 49);
        if (c.enter >= 0)
            mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "enter.effect.duration", c.enter);
        EXPECT_FLOAT_EQ(TimeAt(producer, filter, 0, "u_effect_duration"), c.bound);
        Release();
    }
}

// The overlap's offset pair in thousandths, truncated toward zero either
// side of it; no pair reads (0, 0).
TEST_F(FilterEdgeTest, OverlapOffsetInThousandthsKeepsItsSign)
{
    mlt_producer producer = nullptr;
    mlt_filter filter = Clip("VXGLVF.Overlap", &producer);
    ASSERT_NE(filter, nullptr);
    Picture(producer, 0);
    ASSERT_NE(Effect(filter), nullptr);
    EXPECT_EQ(*Effect(filter)->Int("u_pos_x"), 0);
    EXPECT_EQ(*Effect(filter)->Int("u_pos_y"), 0);
    float offset[2] = {0.5f, -0.2567f};
    mlt_properties_set_data(MLT_FILTER_PROPERTIES(filter), "offset", offset, 0, nullptr, nullptr);
    Picture(producer, 1);
    ASSERT_NE(Effect(filter), nullptr);
    EXPECT_EQ(*Effect(filter)->Int("u_pos_x"), 500);
    EXPECT_EQ(*Effect(filter)->Int("u_pos_y"), -256);
}

// Every service of the block from the second neon to the rotoscope leaves
// the base flag and 0x200 on its effect; the three-colour linear overlay
// leaves 0x200 alone.
TEST_F(FilterEdgeTest, EachServiceLeavesItsFlagWord)
{
    const char* const ids[] = {
        "VXGLVF.Neon.02", "VXGLVF.Noise.Fade", "VXGLVF.Noise.Film.Grain", "VXGLVF.Noise.Vignette",
        "VXGLVF.Old.TV", "VXGLVF.Old.Video", "VXGLVF.Out.Focus", "VXGLVF.Overlap",
        "VXGLVF.Overlay.2Color.Linear", "VXGLVF.Overlay.2Color.Radial", "VXGLVF.Overlay.3Color.Linear",
        "VXGLVF.Overlay.3Color.Radial", "VXGLVF.Page.Curl", "VXGLVF.Page.Peel", "VXGLVF.particle.confetti",
        "VXGLVF.particle.float_shape", "VXGLVF.particle.float_shape.02", "VXGLVF.Pass.By.01",
        "VXGLVF.Passing.Bokeh", "VXGLVF.Pendulum", "VXGLVF.Perlin.Water.Color", "VXGLVF.Perspective.4Pos",
        "VXGLVF.PIP", "VXGLVF.PIP.Aspect", "VXGLVF.Posterize", "VXGLVF.Radial", "VXGLVF.Rain.01",
        "VXGLVF.Rain.02", "VXGLVF.Rain.Drops", "VXGLVF.Rect.Circle.Mask", "VXGLVF.RGB.Noise",
        "VXGLVF.Rising.Bokeh.01", "VXGLVF.Rising.Bokeh.02", "VXGLVF.Rotoscope",
    };
    ASSERT_EQ(std::size(ids), 34u);
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip(id, &producer);
        ASSERT_NE(filter, nullptr);
        Picture(producer, 0);
        CVXGLVFCatalogEffect* effect = Effect(filter);
        ASSERT_NE(effect, nullptr);
        const bool bare = std::strcmp(id, "VXGLVF.Overlay.3Color.Linear") == 0;
        EXPECT_EQ((effect->GetFlags() & 0x1u) != 0, !bare);
        EXPECT_NE(effect->GetFlags() & 0x200u, 0u);
        EXPECT_EQ(effect->GetFlags() & ~0x201u, 0u);
        Release();
    }
}

} // namespace
} // namespace vxtest
