// A tractor's "rf_rect" reaches its pictures: with the region filter a
// 160 x 90 request gets the tracks' picture inside the rectangle only, and
// nothing (transparent black) on either side; without a rectangle the picture
// fills the request; the frame's alpha mask, where it has one, is the
// request's size and agrees with the picture, also when a chain with a mask
// drew the picture into the rectangle itself. Real MLT, a stock "color"
// producer (no GL service, so the picture is placed on the CPU).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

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
        // A mask, where the frame keeps one, has the picture's size and
        // says what the picture's own alpha says (the tracks' mask was
        // that of the rectangle's picture). Read as stored: MLT hides it
        // while the frame says RGBA, and shows it again after a conversion.
        int maskSize = 0;
        const auto* mask = static_cast<const uint8_t*>(
            mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "alpha", &maskSize));
        if (mask)
            EXPECT_EQ(maskSize, 160 * 90);
        for (const auto& point : points) {
            const uint8_t* p = image + (point[1] * 160 + point[0]) * 4;
            out.push_back({p[0], p[1], p[2], p[3]});
            if (mask && maskSize == 160 * 90)
                EXPECT_EQ(mask[point[1] * 160 + point[0]], p[3]) << point[0] << "," << point[1];
        }
        mlt_frame_close(frame);
        return out;
    }

    mlt_profile m_profile = nullptr;
    mlt_tractor m_tractor = nullptr;
};

// A stand-in for a GL chain that draws into the rectangle itself: the track
// answers its picture as a chain handle with a mask of its own size, and
// the frame's region hook places the picture's RGBA bytes in an output-sized
// picture (the frame's "width" and "height" then say the output's size).
int ChainImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    *format = mlt_image_rgba;
    const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
    const int bytes = *width * *height;
    if (error || !*image || *format != mlt_image_rgba || bytes <= 0)
        return 1;
    auto* mask = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    std::memset(mask, 255, static_cast<size_t>(bytes));
    mlt_frame_set_alpha(frame, mask, bytes, mlt_pool_release);
    *format = mlt_image_movit;
    return 0;
}

int DrawIntoRegion(mlt_frame frame, uint8_t** image, mlt_image_format* format, mlt_image_format wanted)
{
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    const auto* rect = static_cast<const Rect*>(mlt_properties_get_data(props, "rf_rect", nullptr));
    const int width = mlt_properties_get_int(props, "width"), height = mlt_properties_get_int(props, "height");
    const int outWidth = mlt_properties_get_int(props, "out_width");
    const int outHeight = mlt_properties_get_int(props, "out_height");
    if (!rect || wanted != mlt_image_rgba || rect->right - rect->left != width || rect->bottom - rect->top != height)
        return 1;
    const int bytes = outWidth * outHeight * 4;
    auto* canvas = static_cast<uint8_t*>(mlt_pool_alloc(bytes));
    std::memset(canvas, 0, static_cast<size_t>(bytes));
    for (int y = 0; y < height; ++y)
        std::memcpy(canvas + ((rect->top + y) * outWidth + rect->left) * 4, *image + y * width * 4,
                    static_cast<size_t>(width) * 4);
    mlt_frame_set_image(frame, canvas, bytes, mlt_pool_release);
    mlt_properties_set_int(props, "width", outWidth);
    mlt_properties_set_int(props, "height", outHeight);
    *image = canvas;
    *format = mlt_image_rgba;
    return 0;
}

TEST_F(TractorRegionTest, APictureGoesIntoTheTractorsRectangleOnly)
{
    using Pixel = std::array<uint8_t, 4>;
    const Pixel red{255, 0, 0, 255}, none{0, 0, 0, 0};
    static Rect box{20, 0, 140, 90};
    struct Row {
        Rect* rect;
        bool chain; // drawn by the stand-in chain, with a mask
        Pixel sides;
    };
    mlt_producer track = mlt_multitrack_track(mlt_tractor_multitrack(m_tractor), 0);
    ASSERT_NE(track, nullptr);
    mlt_filter chain = mlt_filter_new();
    ASSERT_NE(chain, nullptr);
    chain->process = [](mlt_filter, mlt_frame frame) {
        vxmlcore_frame_set_region_hook(frame, DrawIntoRegion);
        mlt_frame_push_get_image(frame, ChainImage);
        return frame;
    };
    for (const Row& row : {Row{&box, false, none}, Row{nullptr, false, red}, Row{&box, true, none}}) {
        SCOPED_TRACE(std::string(row.rect ? "boxed" : "whole") + (row.chain ? " by the chain" : ""));
        if (row.chain)
            mlt_producer_attach(track, chain);
        mlt_properties_set_data(MLT_TRACTOR_PROPERTIES(m_tractor), "rf_rect", row.rect, 0, nullptr, nullptr);
        // Inside at both edges of the rectangle; outside on both sides.
        const auto pixels = Pixels({{80, 45}, {20, 0}, {139, 89}, {19, 45}, {140, 45}, {0, 0}, {159, 89}});
        mlt_producer_detach(track, chain);
        ASSERT_EQ(pixels.size(), 7u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(pixels[i], red) << i;
        for (size_t i = 3; i < 7; ++i)
            EXPECT_EQ(pixels[i], row.sides) << i;
    }
    mlt_filter_close(chain);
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
