// The avformat producers' picture caches switched off for work that reads
// each picture once (an export): every producer, those made meanwhile too,
// is flagged "noimagecache", a decoder that may hold a cache opens again
// without one once no frame holds it, pictures stay those of their positions,
// and switching back clears only the flags this set.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "VXMltTest.h"

namespace {

using ImageCacheTest = vxtest::MltTest;

int ImageCacheFlag(mlt_producer producer)
{
    return mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), "noimagecache");
}

// The picture of position as packed RGB, empty when none came.
std::vector<uint8_t> RgbPictureAt(mlt_producer producer, int position, mlt_frame* held = nullptr)
{
    mlt_producer_seek(producer, position);
    mlt_frame frame = nullptr;
    if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0) != 0 || !frame)
        return {};
    mlt_image_format format = mlt_image_rgb;
    int width = 0, height = 0;
    uint8_t* image = nullptr;
    std::vector<uint8_t> picture;
    if (mlt_frame_get_image(frame, &image, &format, &width, &height, 0) == 0 && image)
        picture.assign(image, image + size_t(width) * size_t(height) * 3);
    if (held)
        *held = frame;
    else
        mlt_frame_close(frame);
    return picture;
}

// Caches off and back on around the reads of pictures: the decoders opened
// before close, each picture is its position's (against a producer that never
// ran without its cache), the flags come and go, counted, and an owner's own
// flag stays.
TEST_F(ImageCacheTest, OffFlagsEveryProducerAndTheirPicturesStayTheirPositions)
{
    const vxtest::ProfilePtr profile = vxtest::SmallProfile();
    const std::string clip = vxtest::Media::HueTurn();
    mlt_producer reference = mlt_factory_producer(profile.get(), "avformat", clip.c_str());
    mlt_producer before = mlt_factory_producer(profile.get(), "avformat", clip.c_str());
    mlt_producer owned = mlt_factory_producer(profile.get(), "avformat", clip.c_str());
    ASSERT_TRUE(reference && before && owned);
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(owned), "noimagecache", 1);
    std::vector<std::vector<uint8_t>> expected;
    for (int position : {0, 1, 2, 3, 9, 2, 30})
        expected.push_back(RgbPictureAt(reference, position));
    for (const auto& picture : expected)
        ASSERT_FALSE(picture.empty());
    // Read with its cache on first: the decoder is open and idle.
    ASSERT_EQ(RgbPictureAt(before, 0), expected[0]);
    ASSERT_EQ(RgbPictureAt(before, 1), expected[1]);
    const int open = vxmlcore_open_decoders();

    ASSERT_EQ(vxmlcore_image_caches(), 1);
    vxmlcore_set_image_caches(0);
    EXPECT_EQ(vxmlcore_image_caches(), 0);
    EXPECT_EQ(ImageCacheFlag(before), 1);
    EXPECT_EQ(ImageCacheFlag(reference), 1);
    // Every idle decoder opened while caches were on is closed.
    EXPECT_LE(vxmlcore_open_decoders(), open - 2);
    mlt_producer during = mlt_factory_producer(profile.get(), "avformat", clip.c_str());
    ASSERT_NE(during, nullptr);
    EXPECT_EQ(ImageCacheFlag(during), 1);
    int i = 0;
    for (int position : {0, 1, 2, 3, 9, 2, 30}) {
        SCOPED_TRACE("position " + std::to_string(position));
        EXPECT_EQ(RgbPictureAt(before, position), expected[i]);
        EXPECT_EQ(RgbPictureAt(during, position), expected[i]);
        ++i;
    }

    // Counted: a second caller keeps them off until it is done too.
    vxmlcore_set_image_caches(0);
    vxmlcore_set_image_caches(1);
    EXPECT_EQ(vxmlcore_image_caches(), 0);
    EXPECT_EQ(ImageCacheFlag(during), 1);
    vxmlcore_set_image_caches(1);
    EXPECT_EQ(vxmlcore_image_caches(), 1);
    for (mlt_producer producer : {reference, before, during})
        EXPECT_EQ(ImageCacheFlag(producer), 0);
    EXPECT_EQ(ImageCacheFlag(owned), 1);
    // More "on" than "off" leaves them on.
    vxmlcore_set_image_caches(1);
    EXPECT_EQ(vxmlcore_image_caches(), 1);
    // Back on, pictures come as before (a backward step among them).
    EXPECT_EQ(RgbPictureAt(during, 3), expected[3]);
    EXPECT_EQ(RgbPictureAt(during, 2), expected[5]);
    for (mlt_producer producer : {reference, before, owned, during})
        mlt_producer_close(producer);
}

// A decoder whose frame is held while caches go off is not closed under it:
// the held frame's picture stays readable, and the decoder opens again
// without its cache at its next frame once the frame is gone.
TEST_F(ImageCacheTest, AFrameInFlightKeepsItsDecoderUntilReleased)
{
    const vxtest::ProfilePtr profile = vxtest::SmallProfile();
    const std::string clip = vxtest::Media::HueTurn();
    mlt_producer reference = mlt_factory_producer(profile.get(), "avformat", clip.c_str());
    mlt_producer playing = mlt_factory_producer(profile.get(), "avformat", clip.c_str());
    ASSERT_TRUE(reference && playing);
    const std::vector<uint8_t> first = RgbPictureAt(reference, 5);
    const std::vector<uint8_t> next = RgbPictureAt(reference, 6);
    mlt_frame held = nullptr;
    ASSERT_EQ(RgbPictureAt(playing, 5, &held), first);
    const int open = vxmlcore_open_decoders();

    vxmlcore_set_image_caches(0);
    // The reference's decoder, idle, closes; the held one stays.
    EXPECT_LE(vxmlcore_open_decoders(), open - 1);
    EXPECT_GE(vxmlcore_open_decoders(), 1);
    mlt_image_format format = mlt_image_rgb;
    int width = 0, height = 0;
    uint8_t* image = nullptr;
    ASSERT_EQ(mlt_frame_get_image(held, &image, &format, &width, &height, 0), 0);
    ASSERT_EQ(size_t(width) * size_t(height) * 3, first.size());
    EXPECT_EQ(std::memcmp(image, first.data(), first.size()), 0);
    mlt_frame_close(held);
    EXPECT_EQ(RgbPictureAt(playing, 6), next);
    EXPECT_EQ(RgbPictureAt(playing, 5), first);
    vxmlcore_set_image_caches(1);
    mlt_producer_close(playing);
    mlt_producer_close(reference);
}

} // namespace
