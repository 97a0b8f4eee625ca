// A tractor's "rf_rect" reaches its pictures: with the region filter a
// 160 x 90 request gets the tracks' picture inside the rectangle only, and
// nothing (transparent black) on either side; without a rectangle the picture
// fills the request. Real MLT, a stock "color" producer (no GL service, so
// the picture is placed on the CPU).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "VXMltTest.h"
#include "vxmlcore.h"

namespace {

struct Rect {
    int32_t left, top, right, bottom;
};

class TractorRegionTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        MltTest::SetUp();
        m_profile = mlt_profile_init(nullptr);
        m_profile->width = 160;
        m_profile->height = 90;
        m_tractor = mlt_tractor_new();
        mlt_producer red = mlt_factory_producer(m_profile, "color", "red");
        ASSERT_NE(red, nullptr);
        mlt_tractor_set_track(m_tractor, red, 0);
        mlt_producer_close(red);
        ASSERT_EQ(vxmlcore_tractor_use_region(m_tractor), 0);
        // A second call attaches nothing more.
        ASSERT_EQ(vxmlcore_tractor_use_region(m_tractor), 0);
    }
    void TearDown() override
    {
        mlt_tractor_close(m_tractor);
        mlt_profile_close(m_profile);
    }

    // The RGBA pixel (x, y) of the tractor's 160 x 90 picture at position 0.
    std::vector<std::array<uint8_t, 4>> Pixels(const std::vector<std::array<int, 2>>& points)
    {
        mlt_frame frame = nullptr;
        mlt_producer_seek(mlt_tractor_producer(m_tractor), 0);
        EXPECT_EQ(mlt_service_get_frame(MLT_TRACTOR_SERVICE(m_tractor), &frame, 0), 0);
        std::vector<std::array<uint8_t, 4>> out;
        if (!frame)
            return out;
        uint8_t* image = nullptr;
        mlt_image_format format = mlt_image_rgba;
        int width = 160, height = 90;
        EXPECT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        EXPECT_EQ(format, mlt_image_rgba);
        EXPECT_EQ(width, 160);
        EXPECT_EQ(height, 90);
        for (const auto& point : points) {
            const uint8_t* p = image + (point[1] * 160 + point[0]) * 4;
            out.push_back({p[0], p[1], p[2], p[3]});
        }
        mlt_frame_close(frame);
        return out;
    }

    mlt_profile m_profile = nullptr;
    mlt_tractor m_tractor = nullptr;
};

TEST_F(TractorRegionTest, APictureGoesIntoTheTractorsRectangleOnly)
{
    using Pixel = std::array<uint8_t, 4>;
    const Pixel red{255, 0, 0, 255}, none{0, 0, 0, 0};
    static Rect box{20, 0, 140, 90};
    struct Row {
        Rect* rect;
        Pixel sides;
    };
    for (const Row& row : {Row{&box, none}, Row{nullptr, red}}) {
        SCOPED_TRACE(row.rect ? "boxed" : "whole");
        mlt_properties_set_data(MLT_TRACTOR_PROPERTIES(m_tractor), "rf_rect", row.rect, 0, nullptr, nullptr);
        // Inside at both edges of the rectangle; outside on both sides.
        const auto pixels = Pixels({{80, 45}, {20, 0}, {139, 89}, {19, 45}, {140, 45}, {0, 0}, {159, 89}});
        ASSERT_EQ(pixels.size(), 7u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(pixels[i], red) << i;
        for (size_t i = 3; i < 7; ++i)
            EXPECT_EQ(pixels[i], row.sides) << i;
    }
}

// A decoded clip with MLT's own normalisers (scale, resize and colour, no
// GL service) is asked for plain pixels: asked for the chain format, the
// resize pads it as bytes under that format, which nothing turns into a
// picture.
TEST_F(TractorRegionTest, ALoadedClipWithoutGLServicesIsPlacedOnTheCpu)
{
    mlt_producer clip = mlt_factory_producer(m_profile, "avformat", vxtest::Media::Clip("red").c_str());
    ASSERT_NE(clip, nullptr);
    for (const char* id : {"swscale", "resize", "avcolor_space"}) {
        mlt_filter filter = mlt_factory_filter(m_profile, id, nullptr);
        ASSERT_NE(filter, nullptr) << id;
        mlt_producer_attach(clip, filter);
        mlt_filter_close(filter);
    }
    mlt_tractor_set_track(m_tractor, clip, 0);
    mlt_producer_close(clip);
    static Rect box{20, 0, 140, 90};
    mlt_properties_set_data(MLT_TRACTOR_PROPERTIES(m_tractor), "rf_rect", &box, 0, nullptr, nullptr);
    const auto pixels = Pixels({{80, 45}, {24, 4}, {135, 85}, {15, 45}, {144, 45}});
    ASSERT_EQ(pixels.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GE(pixels[i][0], 240) << i;
        EXPECT_LE(pixels[i][1], 15) << i;
        EXPECT_LE(pixels[i][2], 15) << i;
    }
    for (size_t i = 3; i < 5; ++i)
        EXPECT_EQ(pixels[i], (std::array<uint8_t, 4>{0, 0, 0, 0})) << i;
}

} // namespace
