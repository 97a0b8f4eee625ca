/*
 * Checks how CVXFrmImage turns a clip into a small picture that fits into 160 x 90. Each test
 * opens a clip as a producer and gives the image a duplicate of it. Prepare builds the thumbnail
 * producer and lets go of the source, and Render takes one frame, holds it and fills the caller's
 * picture record from it. Later calls work on that held frame, so the position of the first
 * successful Render decides which picture is seen.
 */
#include <memory>
#include <string>

#include "FrameTestMedia.h"
#include "ModelTestSupport.h"
#include "VXFrame.h"
#include "VXFrmImage.h"
#include "VXRProducer.h"

namespace {

// Producers are given up through Release, so the smart pointer must not use plain delete on them.
struct Releaser {
    void operator()(CVXRProducer* producer) const { producer->Release(); }
};
using ProducerPtr = std::unique_ptr<CVXRProducer, Releaser>;

class FrameImageTest : public vxtest::ModelTest {
protected:
    // A clip opened as the engine opens one of the object type.
    ProducerPtr Open(const std::string& path, EVX_OBJ_TYPE type)
    {
        ProducerPtr producer(new CVXRProducer);
        CVXString resource;
        // The resource string is made from the path and the type first, and the same type must
        // then be passed to Open. A failure is recorded without stopping, so the producer is
        // returned either way.
        EXPECT_EQ(CVXRProducer::MakeProducerResource(resource, path.c_str(), type, 0.0f, nullptr), 1);
        EXPECT_EQ(producer->Open(m_profile.get(), resource.GetBuffer(), type), 1) << path;
        return producer;
    }

    std::unique_ptr<CVXFrmImage> Image(CVXRProducer* clip)
    {
        // The image owns the duplicate, which holds its own reference to the same underlying
        // producer; the test's clip stays usable beside it.
        return std::make_unique<CVXFrmImage>(m_profile.get(), std::unique_ptr<CVXMIProducer>(clip->Duplicate()));
    }
};

TEST_F(FrameImageTest, ThumbnailIsTheSourceFittedInto160By90)
{
    struct Case {
        int width;
        int height;
        int thumbWidth;
        int thumbHeight;
    };
    // The tighter side decides: 1080 x 90 / 1920 = 50.6, rounded to 51, and 64 x 90 / 48 = 120, so
    // small sources are enlarged.
    const Case cases[] = {{1920, 1080, 160, 90}, {1080, 1920, 51, 90}, {64, 48, 120, 90}};
    for (const Case& c : cases) {
        ProducerPtr clip = Open(vxtest::FrameMedia::Video(c.width, c.height), EVX_OBJ_VIDEO);
        auto image = Image(clip.get());
        SVX_IMGDATA picture;
        ASSERT_EQ(image->Render(0, EVX_FRAME_FORMAT_RGBA, picture), 1) << c.width << "x" << c.height;
        EXPECT_EQ(picture.width, c.thumbWidth);
        EXPECT_EQ(picture.height, c.thumbHeight);
        EXPECT_EQ(image->GetProfile()->GetWidth(), c.thumbWidth);
        EXPECT_EQ(image->GetProfile()->GetHeight(), c.thumbHeight);
        ASSERT_NE(picture.pixels, nullptr);
        // The source is blue.
        const uint8_t* middle = picture.pixels + (static_cast<size_t>(picture.height / 2) * picture.width +
                                                  picture.width / 2) * 4;
        EXPECT_LT(middle[0], 40);
        EXPECT_GT(middle[2], 200);
    }
}

TEST_F(FrameImageTest, TheFrameIsTakenOnceAndReadOncePerFormat)
{
    ProducerPtr clip = Open(vxtest::FrameMedia::Video(1920, 1080), EVX_OBJ_VIDEO);
    auto image = Image(clip.get());
    SVX_IMGDATA rgba;
    ASSERT_EQ(image->Render(2, EVX_FRAME_FORMAT_RGBA, rgba), 1);
    CVXFrame* frame = image->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPosition(), 2);
    // The held frame already has that picture: nothing is read or written.
    SVX_IMGDATA again;
    // A value no render would produce, so any write to the record shows up.
    again.width = -7;
    EXPECT_EQ(image->Render(4, EVX_FRAME_FORMAT_RGBA, again), 0);
    EXPECT_EQ(again.width, -7);
    EXPECT_EQ(image->GetFrame(), frame);
    // Another format is read from the same frame.
    SVX_IMGDATA yuv;
    // Position 4 is ignored here too, since the frame taken at position 2 is still held.
    ASSERT_EQ(image->Render(4, EVX_FRAME_FORMAT_YUV420P, yuv), 1);
    EXPECT_EQ(image->GetFrame(), frame);
    EXPECT_EQ(yuv.width, 160);
    // The first Render has already prepared the producer, so there is nothing left to build and
    // the answer is 0.
    EXPECT_EQ(image->Prepare(), 0);
}

TEST_F(FrameImageTest, ASourceWithoutPictureSizeGivesNoImage)
{
    // A sound clip reports no picture size.
    ProducerPtr clip = Open(vxtest::FrameMedia::Sound("silence", "0", "wav"), EVX_OBJ_AUDIO);
    auto image = Image(clip.get());
    SVX_IMGDATA picture;
    EXPECT_EQ(image->Render(0, EVX_FRAME_FORMAT_RGBA, picture), 0);
    EXPECT_EQ(image->GetFrame(), nullptr);
    EXPECT_EQ(picture.pixels, nullptr);

    // Without a source, rendering has to answer 0 instead of using the null pointer.
    CVXFrmImage none(m_profile.get(), nullptr);
    EXPECT_EQ(none.Render(0, EVX_FRAME_FORMAT_RGBA, picture), 0);
}

TEST_F(FrameImageTest, TheSourceIsDroppedOnceTheThumbnailProducerStands)
{
    ProducerPtr clip = Open(vxtest::FrameMedia::Video(1920, 1080), EVX_OBJ_VIDEO);
    // Counted relative to the start, so the test doesn't depend on how many references an open
    // clip holds by itself.
    const int references = clip->HandleRefCount();
    auto image = Image(clip.get());
    EXPECT_EQ(clip->HandleRefCount(), references + 1);
    EXPECT_EQ(image->Prepare(), 1);
    EXPECT_EQ(clip->HandleRefCount(), references);
}

} // namespace
