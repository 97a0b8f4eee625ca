// A background and a shape rendered end to end over a black clip: the
// services made by name on real MLT, the shipped shader pack, the real
// conversion service and the GL chain on Mesa, the picture read back as RGBA.
#include "ServiceTestSupport.h"

namespace vxtest {
namespace {

class GeneratorRenderTest : public ServiceTest {
protected:
    void SetUp() override
    {
        // The shipped pack, with the generators' sources: the manager makes
        // it when it starts, so it is taken after the set-up (a test run
        // first in its program found none before).
        ServiceTest::SetUp();
        VXGLVF_SetShaderLib(Shipped());
    }
    static std::array<int, 3> At(const std::vector<uint8_t>& picture, int x, int y)
    {
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {picture[i], picture[i + 1], picture[i + 2]};
    }
};

TEST_F(GeneratorRenderTest, ABackgroundCoversTheBlackClip)
{
    mlt_producer producer = nullptr;
    mlt_filter filter = Clip("VXGLVF.BG.Mono.Color", &producer, "0x000000ff");
    ASSERT_NE(filter, nullptr);
    mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "Color1", 0x0000FF);
    const auto picture = Picture(producer, 0);
    ASSERT_EQ(picture.size(), size_t(kWidth) * kHeight * 4);
    const auto mean = Mean(picture);
    EXPECT_NEAR(mean[0], 255, 2);
    EXPECT_NEAR(mean[1], 0, 2);
    EXPECT_NEAR(mean[2], 0, 2);
}

TEST_F(GeneratorRenderTest, AShapeDrawsOverTheBlackClip)
{
    mlt_producer producer = nullptr;
    mlt_filter filter = Clip("VXGLVF.Shaep.Rect", &producer, "0x000000ff");
    ASSERT_NE(filter, nullptr);
    mlt_properties props = MLT_FILTER_PROPERTIES(filter);
    // Shown at once, in full, as a white outline around the middle half.
    mlt_properties_set_int(props, "StrokeType", 1);
    mlt_properties_set_double(props, "enter.effect.duration", 0.0);
    mlt_properties_set_double(props, "out.effect.duration", 0.0);
    const auto picture = Picture(producer, 0);
    ASSERT_EQ(picture.size(), size_t(kWidth) * kHeight * 4);
    int white = 0;
    for (size_t i = 0; i + 3 < picture.size(); i += 4)
        white += picture[i] > 200 && picture[i + 1] > 200 && picture[i + 2] > 200;
    EXPECT_GT(white, kHeight / 2);            // an outline
    EXPECT_LT(white, kWidth * kHeight / 4);   // not a fill
    EXPECT_EQ(At(picture, kWidth / 2, kHeight / 2), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(At(picture, 1, 1), (std::array<int, 3>{0, 0, 0}));
}

} // namespace
} // namespace vxtest
