// The transition filters on a real play list of two colour clips (each with
// the conversion service): frame orders from their own counters, eased and
// clamped progress in the chain's effect, and a fade that renders the mix of
// both clips.
#include "ServiceTestSupport.h"

#include "VXGLVFEase.h"

namespace vxtest {
namespace {

class TransFilterTest : public ServiceTest {
protected:
    void TearDown() override
    {
        for (mlt_playlist list : m_lists)
            mlt_playlist_close(list);
        m_lists.clear();
        ServiceTest::TearDown();
    }
    // Red then blue, 10 frames each, the filter over in..out.
    mlt_transfilter List(const char* id, mlt_position in, mlt_position out, mlt_playlist* list)
    {
        *list = mlt_playlist_new(m_profile.get());
        m_lists.push_back(*list);
        mlt_producer red = nullptr, blue = nullptr;
        Clip(nullptr, &red, "0xff0000ff");
        Clip(nullptr, &blue, "0x0000ffff");
        mlt_playlist_append_io(*list, red, 0, 9);
        mlt_playlist_append_io(*list, blue, 0, 9);
        mlt_transfilter filter = mlt_factory_transfilter(m_profile.get(), id, nullptr);
        EXPECT_NE(filter, nullptr) << id;
        if (!filter)
            return nullptr;
        mlt_transfilter_set_in_and_out(filter, in, out);
        EXPECT_EQ(mlt_playlist_insert_transfilter(*list, filter, 0), 0);
        mlt_transfilter_close(filter);
        return filter;
    }
    static CVXGLVFCatalogEffect* TransEffect(mlt_transfilter filter)
    {
        auto* data = static_cast<CVXGLVFEFData*>(
            mlt_properties_get_data(MLT_TRANSFILTER_PROPERTIES(filter), "VXGLVF_OBJ_EFData", nullptr));
        if (!data)
            return nullptr;
        for (const auto& [key, effect] : data->GetEffects())
            if (key.first == MLT_TRANSFILTER_PROPERTIES(filter))
                return dynamic_cast<CVXGLVFCatalogEffect*>(effect);
        return nullptr;
    }

    std::vector<mlt_playlist> m_lists;
};

// Each member counts on its own counter: k × 1000 up to k × 1000 + 999, then
// k × 1000 again.
TEST_F(TransFilterTest, FrameOrdersWrapAfterAThousand)
{
    const int base = 45 * 1000; // "VXGLVF.TR.Wipe.To", the sixth member
    int last = -1;
    for (int i = 0; i <= 1000 && last != base + 999; ++i) {
        mlt_transfilter filter = mlt_factory_transfilter(m_profile.get(), "VXGLVF.TR.Wipe.To", nullptr);
        ASSERT_NE(filter, nullptr);
        last = mlt_properties_get_int(MLT_TRANSFILTER_PROPERTIES(filter), "frm_order");
        EXPECT_GE(last, base);
        EXPECT_LE(last, base + 999);
        mlt_transfilter_close(filter);
    }
    ASSERT_EQ(last, base + 999);
    mlt_transfilter next = mlt_factory_transfilter(m_profile.get(), "VXGLVF.TR.Wipe.To", nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(mlt_properties_get_int(MLT_TRANSFILTER_PROPERTIES(next), "frm_order"), base);
    mlt_transfilter_close(next);
    mlt_transfilter fade = mlt_factory_transfilter(m_profile.get(), "VXGLVF.Fade", nullptr);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(mlt_properties_get_int(MLT_TRANSFILTER_PROPERTIES(fade), "frm_order") / 1000, 40);
    mlt_transfilter_close(fade);
}

// Progress is eased by "ease.func.type", clamped to [0, 1], and linear for
// Simple.Zoom at "type" 2; before the cut the first input is the outgoing
// picture (the reverse flag 1, as between two tracks), from the cut on the
// second.
TEST_F(TransFilterTest, ProgressIsEasedClampedAndLinearForSimpleZoomAtType2)
{
    struct Case {
        const char* id;
        int type;
        int ease;
        mlt_position position;
        float progress;
        int reverse;
    };
    const Case cases[] = {
        {"VXGLVF.TR.Simple.Zoom", 2, 2, 7, 0.2f, 1},
        {"VXGLVF.TR.Simple.Zoom", 1, 2, 7, VXGLVF_Ease(2, 0.2f), 1},
        {"VXGLVF.TR.Wipe.Circle", 0, 22, 6, 0.0f, 1},  // back in overshoots below 0 early on
        {"VXGLVF.TR.Wipe.Circle", 0, 23, 13, 1.0f, 0}, // back out overshoots above 1
    };
    ASSERT_LT(VXGLVF_Ease(22, 0.1f), 0.0f);
    ASSERT_GT(VXGLVF_Ease(23, 0.8f), 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " type " + std::to_string(c.type) + " ease " + std::to_string(c.ease));
        mlt_playlist list = nullptr;
        mlt_transfilter filter = List(c.id, 5, 14, &list);
        ASSERT_NE(filter, nullptr);
        mlt_properties_set_int(MLT_TRANSFILTER_PROPERTIES(filter), "type", c.type);
        mlt_properties_set_int(MLT_TRANSFILTER_PROPERTIES(filter), "ease.func.type", c.ease);
        Picture(MLT_PLAYLIST_PRODUCER(list), static_cast<int>(c.position));
        CVXGLVFCatalogEffect* effect = TransEffect(filter);
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(*effect->Float("u_progress"), c.progress, 1e-6);
        EXPECT_EQ(*effect->Int("u_reverse"), c.reverse);
        EXPECT_EQ(effect->GetFlags(), 0x100u);
    }
}

// A play list with a fade renders the mix of both clips in the middle of its
// section.
TEST_F(TransFilterTest, AFadeRendersTheMixOfBothClips)
{
    mlt_playlist list = nullptr;
    mlt_transfilter filter = List("VXGLVF.Fade", 0, 19, &list);
    ASSERT_NE(filter, nullptr);
    // Half of each, mixed in linear light (so above 127 once encoded).
    const auto middle = Mean(Picture(MLT_PLAYLIST_PRODUCER(list), 10));
    EXPECT_NEAR(middle[0], middle[2], 3);
    EXPECT_GT(middle[0], 120);
    EXPECT_LT(middle[0], 220);
    EXPECT_NEAR(middle[1], 0, 3);
    CVXGLVFCatalogEffect* effect = TransEffect(filter);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(*effect->Float("AMix") + *effect->Float("BMix"), 1.0f);
}

// Over the list's first clip there is no picture before it: the fade runs
// from nothing (transparent, so that the tracks below show through), as it
// runs from the clip before one at a cut; after the section the clip shows
// whole.
TEST_F(TransFilterTest, WithNoClipBeforeItTheFadeRunsFromNothing)
{
    mlt_playlist list = nullptr;
    ASSERT_NE(List("VXGLVF.Fade", 0, 5, &list), nullptr);
    for (const auto& [position, opacity] : {std::pair{0, 0.0}, std::pair{3, 0.5}, std::pair{6, 1.0}}) {
        SCOPED_TRACE(position);
        const std::vector<uint8_t> picture = Picture(MLT_PLAYLIST_PRODUCER(list), position);
        ASSERT_FALSE(picture.empty());
        double alpha = 0;
        for (size_t i = 3; i < picture.size(); i += 4)
            alpha += picture[i];
        alpha /= double(picture.size() / 4) * 255.0;
        EXPECT_NEAR(alpha, opacity, 0.02);
        const auto colour = Mean(picture);
        if (opacity > 0) {
            EXPECT_NEAR(colour[0], 255, 3) << "the clip's own red where it shows";
        }
        EXPECT_NEAR(colour[1], 0, 3);
        EXPECT_NEAR(colour[2], 0, 3);
    }
}

// Across the cut of red (0..9) and blue (10..19) over 5..14 every kind is
// handed the outgoing picture as its "from" side: the first input before the
// cut (reverse flag 1, or the fade's first weight 1 - progress), the second
// from the cut on.
TEST_F(TransFilterTest, EveryKindIsHandedTheOutgoingPictureAsItsStart)
{
    const char* const kinds[] = {
        "VXGLVF.Fade",
        "VXGLVF.TR.Fade.To",
        "VXGLVF.TR.Push.N.Spread.To",
        "VXGLVF.TR.Pull.To",
        "VXGLVF.TR.Cover.To",
        "VXGLVF.TR.Wipe.To",
        "VXGLVF.TR.Doorway",
        "VXGLVF.TR.Simple.Zoom",
        "VXGLVF.TR.Complex.Zoom",
        "VXGLVF.TR.Fast.Shift",
        "VXGLVF.TR.Pixelate",
        "VXGLVF.TR.Morph",
        "VXGLVF.TR.Fish.Eye",
        "VXGLVF.TR.Sprinkle",
        "VXGLVF.TR.Rotate",
        "VXGLVF.TR.Cube.Rotate",
        "VXGLVF.TR.Swap.Rotate",
        "VXGLVF.TR.Blind.Collect.01",
        "VXGLVF.TR.Wipe.Gently.To",
        "VXGLVF.TR.Wipe.Circle",
        "VXGLVF.TR.Wipe.2Way.Diagonal",
        "VXGLVF.TR.Wipe.Bow.Tie",
        "VXGLVF.TR.Wipe.Pin.Wheel",
        "VXGLVF.TR.Directional.Warp.To",
        "VXGLVF.TR.Doom.Screen",
        "VXGLVF.TR.Luminance.Melt",
        "VXGLVF.TR.Flying.Sharp.Lines",
        "VXGLVF.TR.Spread.And.Shrink",
        "VXGLVF.TR.Diamond.Open.Close",
        "VXGLVF.TR.Ellipse.Open.Close",
        "VXGLVF.TR.Circle.Open.Close",
        "VXGLVF.TR.Heart.Open.Close",
        "VXGLVF.TR.Split.Shift",
        "VXGLVF.TR.Blind.Band.03",
        "VXGLVF.TR.Pull.To.02",
    };
    for (const char* id : kinds) {
        SCOPED_TRACE(id);
        mlt_playlist list = nullptr;
        mlt_transfilter filter = List(id, 5, 14, &list);
        ASSERT_NE(filter, nullptr);
        for (const auto& [position, firstIsOutgoing] : {std::pair{7, true}, std::pair{12, false}}) {
            Picture(MLT_PLAYLIST_PRODUCER(list), position);
            CVXGLVFCatalogEffect* effect = TransEffect(filter);
            ASSERT_NE(effect, nullptr) << position;
            const float progress = (position - 5) / 10.0f;
            if (float* a = effect->Float("AMix"))
                EXPECT_FLOAT_EQ(*a, firstIsOutgoing ? 1.0f - progress : progress) << position;
            else if (int32_t* reverse = effect->Int("u_reverse"))
                EXPECT_EQ(*reverse, firstIsOutgoing ? 1 : 0) << position;
            else
                ADD_FAILURE() << "no direction at " << position;
        }
    }
}

// A fade across the cut, frame by frame: the section starts on the outgoing
// red picture, the share of blue never falls, and no frame at either edge
// jumps by more than a step of its linear progress.
TEST_F(TransFilterTest, AFadeRunsFromTheOutgoingToTheIncomingClip)
{
    constexpr int kIn = 5, kOut = 14;
    mlt_playlist list = nullptr;
    ASSERT_NE(List("VXGLVF.Fade", kIn, kOut, &list), nullptr);
    // Blue's share of red and blue, from the frame before the section to the
    // one after it.
    std::vector<double> blue;
    for (int frame = kIn - 1; frame <= kOut + 1; ++frame) {
        const std::vector<uint8_t> picture = Picture(MLT_PLAYLIST_PRODUCER(list), frame);
        ASSERT_FALSE(picture.empty()) << frame;
        const auto mean = Mean(picture);
        ASSERT_GT(mean[0] + mean[2], 50.0) << frame;
        blue.push_back(mean[2] / (mean[0] + mean[2]));
    }
    EXPECT_LT(blue.front(), 0.05);
    EXPECT_GT(blue.back(), 0.95);
    EXPECT_LT(blue[1], 0.05) << "the first frame of the section shows the outgoing clip";
    for (size_t i = 1; i < blue.size(); ++i)
        EXPECT_GE(blue[i], blue[i - 1] - 0.03) << "frame " << kIn - 1 + static_cast<int>(i);
    EXPECT_GT(blue[blue.size() - 2], 0.5) << "the last frame of the section is mostly the incoming clip";
}

} // namespace
} // namespace vxtest
