// The preview's frame objects: CVXFrame reading a real framework frame's
// picture and CVXIEFrame, the holder the graphics device reads it through.
#include <gtest/gtest.h>

#include "VXFrame.h"
#include "VXIEFrame.h"
#include "VXMIProducer.h"
#include "VXMIProfile.h"
#include "VXMltTest.h"

namespace {

// The tests take real frames from a red colour producer on a 64 x 48 profile and read their
// pictures in several formats, some through CVXFrame itself and some through the holder. NewFrame
// makes a fresh frame for each case, because a frame remembers the format it last loaded and
// answers 0 when asked for it again. Properties that steer the reading, such as "color_rev" or
// "colorspace", are set on the frame before it is asked.
class PreviewFrameTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        m_profile = std::make_unique<CVXMIProfile>(*vxtest::SmallProfile());
        m_producer = std::make_unique<CVXMIProducer>(m_profile.get(), nullptr, "color:#ff0000");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // producer without checking it.
        ASSERT_NE(m_producer->GetProducerHandle(), nullptr);
    }

    // A frame of the red producer; wanted size as given.
    CVXFrame* NewFrame(int width = 0, int height = 0)
    {
        mlt_frame handle = m_producer->GetFrame(0);
        if (!handle)
            return nullptr;
        auto* frame = new CVXFrame(handle, width, height);
        // Closes the reference GetFrame gave. The CVXFrame goes on using the frame afterwards, so
        // it relies on a reference of its own.
        mlt_frame_close(handle);
        return frame;
    }

    std::unique_ptr<CVXMIProfile> m_profile;
    std::unique_ptr<CVXMIProducer> m_producer;
};

TEST_F(PreviewFrameTest, LoadImageReadsOnceAndRefusesOtherFormats)
{
    CVXIEFrame holder;
    // The test never deletes the frame, so it is left to the holder.
    holder.SetFrame(NewFrame());
    ASSERT_NE(holder.GetFrame(), nullptr);
    EXPECT_EQ(holder.GetImage(), nullptr);

    ASSERT_EQ(holder.LoadImage(EVX_FRAME_FORMAT_RGBA), 1);
    const SVX_FRAME_IMAGE* image = holder.GetImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->nWidth, 64);
    EXPECT_EQ(image->nHeight, 48);
    EXPECT_EQ(image->nStride, 64 * 4);
    EXPECT_EQ(image->pPixels[0], 255); // red
    EXPECT_EQ(image->pPixels[1], 0);

    // The same format again: 0, the picture kept.
    EXPECT_EQ(holder.LoadImage(EVX_FRAME_FORMAT_RGBA), 0);
    // A 0 from LoadImage can mean the format is already loaded or that there is no picture, so
    // GetImage is needed to tell the two apart.
    EXPECT_EQ(holder.GetImage(), image);
    ST_SIZE size;
    EXPECT_EQ(holder.GetSize(&size), 1);
    EXPECT_EQ(size.width, 64);

    // Format 5: 0 and no picture left.
    EXPECT_EQ(holder.LoadImage(5), 0);
    // The refused format also drops the RGBA picture loaded before, so a caller must not keep the
    // old image pointer across a LoadImage.
    EXPECT_EQ(holder.GetImage(), nullptr);
    EXPECT_EQ(holder.LoadImage(0), 0);
}

TEST_F(PreviewFrameTest, PlanarPictureGivesItsPlaneOffsets)
{
    std::unique_ptr<CVXFrame> frame(NewFrame());
    ASSERT_EQ(frame->LoadImage(EVX_FRAME_FORMAT_YUV420P), 1);
    const SVX_FRAME_IMAGE* image = frame->GetImageRecord();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->nStride, 64);
    // The planes follow one another in one buffer: Y takes 64 * 48 = 3072 bytes, so U starts at
    // 3072. U takes 32 * 24 = 768, so V starts at 3840.
    EXPECT_EQ(image->nUOffset, 64 * 48);
    EXPECT_EQ(image->nVOffset, 64 * 48 + 32 * 24);
    // Red: Y about 81, U about 90, V about 240.
    EXPECT_NEAR(image->pPixels[0], 81, 6);
    EXPECT_NEAR(image->pPixels[image->nUOffset], 90, 6);
    EXPECT_NEAR(image->pPixels[image->nVOffset], 240, 6);

    // Another format on the same frame loads again and replaces the planar picture. Packed RGB has
    // no separate planes, hence the offset of -1, and a row is 64 * 3 = 192 bytes.
    ASSERT_EQ(frame->LoadImage(EVX_FRAME_FORMAT_RGB), 1);
    EXPECT_EQ(frame->GetImageRecord()->nUOffset, -1);
    EXPECT_EQ(frame->GetImageRecord()->nStride, 64 * 3);
}

TEST_F(PreviewFrameTest, WantedSizeIsAskedOfTheFramework)
{
    CVXIEFrame holder;
    holder.SetFrame(NewFrame(32, 24));
    ST_SIZE size;
    holder.GetSize(&size); // nothing loaded: the size asked for
    EXPECT_EQ(size.width, 32);
    EXPECT_EQ(size.height, 24);
    // The picture comes at the 32 x 24 asked for although the profile is 64 x 48.
    ASSERT_EQ(holder.LoadImage(EVX_FRAME_FORMAT_RGBA), 1);
    ASSERT_NE(holder.GetImage(), nullptr);
    EXPECT_EQ(holder.GetImage()->nWidth, 32);
    EXPECT_EQ(holder.GetImage()->nHeight, 24);
}

TEST_F(PreviewFrameTest, GetImageFillsTheRecordAndHonoursColorRev)
{
    std::unique_ptr<CVXFrame> frame(NewFrame());
    SVX_IMGDATA record;
    ASSERT_EQ(frame->GetImage(EVX_FRAME_FORMAT_RGBA, record), 1);
    EXPECT_EQ(record.width, 64);
    EXPECT_EQ(record.rgbOrder, 0);
    EXPECT_NE(record.pixels, nullptr);
    SVX_IMGDATA again;
    // The second request for the same format answers 0 and leaves the new record without pixels,
    // so the caller has to check the result before using the record.
    EXPECT_EQ(frame->GetImage(EVX_FRAME_FORMAT_RGBA, again), 0);
    EXPECT_EQ(again.pixels, nullptr);

    std::unique_ptr<CVXFrame> reversed(NewFrame());
    // Has to be set before GetImage, which copies it into the record's rgbOrder.
    reversed->Set("color_rev", 1);
    ASSERT_EQ(reversed->GetImage(EVX_FRAME_FORMAT_RGB, record), 1);
    EXPECT_EQ(record.rgbOrder, 1);
}

TEST_F(PreviewFrameTest, ColorSpaceCodes)
{
    struct Case {
        int colorspace;
        int fullLuma;
        int answer;
    };
    // 601 and 709 have codes of their own, while other values such as 2020 and 240 give NONE. The
    // full-luma flag is handed through in either case.
    const Case cases[] = {{601, 0, EVX_COLOR_SPACE_BT601}, {709, 1, EVX_COLOR_SPACE_BT709},
                          {2020, 0, EVX_COLOR_SPACE_NONE}, {240, 0, EVX_COLOR_SPACE_NONE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colorspace);
        CVXIEFrame holder;
        holder.SetFrame(NewFrame());
        holder.GetFrame()->Set("colorspace", c.colorspace);
        holder.GetFrame()->Set("force_full_luma", c.fullLuma);
        // Starts at -1 so that a 0 written by the call can be told from a variable left untouched.
        int full = -1;
        EXPECT_EQ(holder.GetColorSpace(&full), c.answer);
        EXPECT_EQ(full, c.fullLuma);
    }
    CVXIEFrame empty;
    int full = -1;
    // A holder without a frame answers BT.709 with the full-luma flag 0, while loading an image or
    // asking for a size gives 0.
    EXPECT_EQ(empty.GetColorSpace(&full), EVX_COLOR_SPACE_BT709);
    EXPECT_EQ(full, 0);
    EXPECT_EQ(empty.LoadImage(EVX_FRAME_FORMAT_RGBA), 0);
    EXPECT_EQ(empty.GetSize(nullptr), 0);
}

} // namespace
