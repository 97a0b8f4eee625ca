// A frame whose GL effect is still pending (its picture is the chain handle)
// while the service that made it goes: a clip removed, its filters or the
// track's transitions replaced, while a consumer's render thread still has
// the frame. The frame keeps the services it names alive until it closes.
#include "ServiceTestSupport.h"

#include "VXGLVFServiceGlue.h"

namespace vxtest {
namespace {

// The frame's picture up to the chain handle (no conversion yet), as the
// filter's get-image leaves it before MLT hands the frame to the converter.
uint8_t* PendingHandle(mlt_frame frame)
{
    mlt_image_format format = VXGLVF_FORMAT_CHAIN;
    uint8_t* image = nullptr;
    int width = kWidth;
    int height = kHeight;
    if (mlt_frame_get_image(frame, &image, &format, &width, &height, 0) != 0 || format != VXGLVF_FORMAT_CHAIN)
        return nullptr;
    return image;
}

TEST_F(ServiceTest, AFilterDetachedWhileItsEffectIsPendingRendersAndGoesWithTheFrame)
{
    for (const char* id : {"VXGLVF.Saturation", "VXGLVF.Chromakey.02"}) {
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip(id, &producer);
        ASSERT_NE(filter, nullptr) << id;
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "ivalue", 0);
        mlt_frame frame = nullptr;
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0), 0) << id;
        mlt_properties_set(MLT_FRAME_PROPERTIES(frame), "consumer.color_trc", "bt709");
        uint8_t* image = PendingHandle(frame);
        ASSERT_EQ(image, reinterpret_cast<uint8_t*>(filter)) << id << ": the filter's effect is pending";

        // The clip lets go of the filter: only the frame holds it.
        ASSERT_EQ(mlt_service_detach(MLT_PRODUCER_SERVICE(producer), filter), 0) << id;

        // What MLT does next on the render thread: the conversion walks the
        // pending services.
        mlt_image_format format = VXGLVF_FORMAT_CHAIN;
        ASSERT_NE(frame->convert_image, nullptr) << id;
        EXPECT_EQ(frame->convert_image(frame, &image, &format, mlt_image_rgba), 0) << id;
        EXPECT_EQ(format, mlt_image_rgba) << id;
        ASSERT_NE(image, nullptr) << id;
        // Rendered with the filter's own values.
        if (std::string(id) == "VXGLVF.Saturation")
            EXPECT_NEAR(image[0], image[1], 3) << id << ": saturation 0 gives grey";
        mlt_frame_close(frame);
    }
}

// The same for a transition, which the framework's frames do not hold: the
// track's transition closed (an edit) between the frame's get-image and its
// conversion on the render thread. Its chain is built by an earlier frame,
// so a closed transition would hand out its freed chain record.
TEST_F(ServiceTest, ATransitionClosedWhileItsEffectIsPendingRendersAndGoesWithTheFrame)
{
    mlt_producer red = nullptr;
    mlt_producer blue = nullptr;
    Clip(nullptr, &red, "0xff0000ff");
    Clip(nullptr, &blue, "0x0000ffff");
    mlt_transition fade = mlt_factory_transition(m_profile.get(), "VXGLVF.Fade", nullptr);
    ASSERT_NE(fade, nullptr);
    mlt_transition_set_in_and_out(fade, 0, 10);
    auto frameAt = [&](mlt_position position) {
        mlt_frame frames[2] = {};
        mlt_producer clips[2] = {red, blue};
        for (int i = 0; i < 2; ++i) {
            mlt_producer_seek(clips[i], position);
            mlt_service_get_frame(MLT_PRODUCER_SERVICE(clips[i]), &frames[i], 0);
        }
        mlt_frame a = mlt_transition_process(fade, frames[0], frames[1]);
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(a), "_test.b", frames[1], 0,
                                reinterpret_cast<mlt_destructor>(mlt_frame_close), nullptr);
        mlt_properties_set(MLT_FRAME_PROPERTIES(a), "consumer.color_trc", "bt709");
        return a;
    };
    // The first frame builds the transition's chain.
    mlt_frame first = frameAt(2);
    mlt_image_format format = mlt_image_rgba;
    uint8_t* image = nullptr;
    int width = kWidth;
    int height = kHeight;
    ASSERT_EQ(mlt_frame_get_image(first, &image, &format, &width, &height, 0), 0);
    mlt_frame_close(first);

    mlt_frame frame = frameAt(5);
    image = PendingHandle(frame);
    ASSERT_EQ(image, reinterpret_cast<uint8_t*>(fade)) << "the fade's effect is pending";
    EXPECT_EQ(mlt_properties_ref_count(MLT_TRANSITION_PROPERTIES(fade)), 2) << "the frame holds the fade";
    mlt_transition_close(fade);

    format = VXGLVF_FORMAT_CHAIN;
    ASSERT_NE(frame->convert_image, nullptr);
    EXPECT_EQ(frame->convert_image(frame, &image, &format, mlt_image_rgba), 0);
    EXPECT_EQ(format, mlt_image_rgba);
    ASSERT_NE(image, nullptr);
    // Half way between red and blue: both pictures came through the fade.
    EXPECT_GT(image[0], 40);
    EXPECT_GT(image[2], 40);
    mlt_frame_close(frame);
}

} // namespace
} // namespace vxtest
