// The colour-order filter turns our producers' blue-first pictures red-first
// where they leave the producer. A picture that holds fewer bytes than its
// size and format say (seen in an export through a transition) is turned
// only as far as it goes: nothing past its end is read or written (the
// sanitizer build catches a stray byte).
#include <cstdlib>
#include <cstring>

#include <framework/mlt.h>
#include <gtest/gtest.h>

#include "VXColorOrder.h"

namespace {

// What the hand-made producer hands out: a picture of width x height pixels
// in rgba claimed, holding `bytes` bytes, blue-first (0x10 0x20 0x30 0x40).
struct Picture {
    int width = 4, height = 4, bytes = 64;
};

int ProduceImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const Picture& p = *static_cast<const Picture*>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "_picture", nullptr));
    // Exactly the bytes it holds, so that the sanitizer sees past its end.
    auto* bytes = static_cast<uint8_t*>(std::malloc(size_t(p.bytes)));
    for (int i = 0; i < p.bytes; ++i)
        bytes[i] = uint8_t(0x10 * (1 + i % 4));
    mlt_frame_set_image(frame, bytes, p.bytes, std::free);
    *image = bytes;
    *format = mlt_image_rgba;
    *width = p.width;
    *height = p.height;
    return 0;
}

int ProduceFrame(mlt_producer producer, mlt_frame_ptr frame, int)
{
    *frame = mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
    mlt_properties properties = MLT_FRAME_PROPERTIES(*frame);
    mlt_properties_set_data(properties, "_picture",
                            mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(producer), "_picture", nullptr), 0,
                            nullptr, nullptr);
    mlt_properties_set_int(properties, "rgb_corder", 1);
    mlt_frame_push_get_image(*frame, ProduceImage);
    mlt_producer_prepare_next(producer);
    return 0;
}

} // namespace

TEST(ColorOrderTest, APictureIsTurnedRedFirstOnlyAsFarAsItsBytesGo)
{
    const struct {
        const char* name;
        Picture picture;
        int turned; // pixels turned red-first
    } cases[] = {
        {"whole", {4, 4, 64}, 16},
        {"holding half its pixels", {4, 4, 32}, 8},
        {"holding a pixel and a part", {4, 4, 6}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mlt_profile profile = mlt_profile_init(nullptr);
        mlt_producer producer = mlt_producer_new(profile);
        ASSERT_NE(producer, nullptr);
        producer->get_frame = ProduceFrame;
        // The framework's idiom: a producer made by hand frees itself on its close.
        producer->close = [](void* self) {
            auto* made = static_cast<mlt_producer>(self);
            made->close = nullptr;
            mlt_producer_close(made);
            std::free(made);
        };
        producer->close_object = producer;
        mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(producer), "_picture", const_cast<Picture*>(&c.picture), 0,
                                nullptr, nullptr);
        ASSERT_EQ(VXI_AttachColorOrderFilter(producer), 1);
        mlt_frame frame = nullptr;
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0), 0);
        ASSERT_NE(frame, nullptr);
        uint8_t* image = nullptr;
        mlt_image_format format = mlt_image_rgba;
        int width = c.picture.width, height = c.picture.height;
        ASSERT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(format, mlt_image_rgba);
        for (int i = 0; i < c.turned; ++i) {
            EXPECT_EQ(image[4 * i], 0x30) << "pixel " << i;
            EXPECT_EQ(image[4 * i + 2], 0x10) << "pixel " << i;
        }
        // The bytes of a pixel cut short stay as they came.
        for (int i = 4 * c.turned; i < c.picture.bytes; ++i)
            EXPECT_EQ(image[i], uint8_t(0x10 * (1 + i % 4))) << "byte " << i;
        mlt_frame_close(frame);
        mlt_producer_close(producer);
        mlt_profile_close(profile);
    }
}
