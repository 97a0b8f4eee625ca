/*
 * Checks the frame wrapper on a real frame, taken from a red colour producer at position 3 in the
 * 64 x 48 profile. SetUp hands the frame to the wrapper and then closes its own reference, so a
 * test starts with m_frame as the frame's only holder. The tests fetch pictures through Fetch,
 * read colour properties, and clone with different buffer choices to see what a copy keeps once
 * the original is gone.
 */
#include <cstring>
#include <memory>

#include "ObjectLayerTest.h"
#include "VXMIFrame.h"
#include "VXMIProducer.h"

namespace {

class FrameTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        CVXMIProducer colour(m_profile.get(), "color", "red");
        colour.Seek(3);
        mlt_frame frame = colour.GetFrame(0);
        ASSERT_NE(frame, nullptr);
        m_frame = std::make_unique<CVXMIFrame>(frame);
        // The wrapper has taken a reference of its own, so closing this one brings the count down
        // to 1. Without the close the frame would outlive m_frame.
        mlt_frame_close(frame);
    }

    SVX_IMGDATA Fetch(int setConvertSize)
    {
        SVX_IMGDATA data;
        data.width = 64;
        data.height = 48;
        EXPECT_EQ(m_frame->GetImageData(mlt_image_rgba, data, setConvertSize), 1);
        return data;
    }

    std::unique_ptr<CVXMIFrame> m_frame;
};

TEST_F(FrameTest, HoldsItsOwnReference)
{
    EXPECT_EQ(mlt_properties_ref_count(m_frame->GetPropertyHandle()), 1);
    EXPECT_EQ(m_frame->GetPosition(), 3);
}

TEST_F(FrameTest, GetImageDataFetchesThePicture)
{
    const SVX_IMGDATA data = Fetch(0);
    ASSERT_NE(data.pixels, nullptr);
    EXPECT_EQ(data.width, 64);
    EXPECT_EQ(data.height, 48);
    EXPECT_EQ(data.pixels[0], 255);
    EXPECT_EQ(data.pixels[1], 0);
    // With setConvertSize 0 the wanted size leaves no trace on the frame; the second fetch, with
    // 1, records 64 x 48 as properties.
    EXPECT_EQ(m_frame->Get("convert_image_width"), nullptr);

    Fetch(1);
    EXPECT_EQ(m_frame->GetInt("convert_image_width"), 64);
    EXPECT_EQ(m_frame->GetInt("convert_image_height"), 48);
}

TEST_F(FrameTest, AFrameWithoutHandleAnswersDefaults)
{
    CVXMIFrame empty;
    SVX_IMGDATA data;
    data.width = 10;
    EXPECT_EQ(empty.GetImageData(mlt_image_rgba, data, 1), 0);
    // Starts at 5 to show that the call overwrites it with 0 even without a frame.
    int fullLuma = 5;
    EXPECT_EQ(empty.GetColorSpaceValue(fullLuma), 709);
    EXPECT_EQ(fullLuma, 0);
    EXPECT_EQ(empty.Clone(1, 1, 1), nullptr);
}

TEST_F(FrameTest, ColourSpaceAndRange)
{
    m_frame->Set("colorspace", 601);
    m_frame->Set("force_full_luma", 1);
    int fullLuma = 0;
    EXPECT_EQ(m_frame->GetColorSpaceValue(fullLuma), 601);
    EXPECT_EQ(fullLuma, 1);
}

TEST_F(FrameTest, CloneWithoutBuffersKeepsOnlyTheProperties)
{
    Fetch(0);
    m_frame->Set("vxtest", 9);
    std::unique_ptr<CVXMIFrame> copy(m_frame->Clone(0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(mlt_properties_ref_count(copy->GetPropertyHandle()), 1);
    EXPECT_EQ(copy->GetInt("vxtest"), 9);
    EXPECT_EQ(copy->GetData("image"), nullptr);
    EXPECT_EQ(copy->GetData("audio"), nullptr);
    EXPECT_EQ(copy->GetData("alpha"), nullptr);
    EXPECT_EQ(copy->GetInt("width"), 0);
    EXPECT_EQ(copy->GetInt("audio_samples"), 0);
}

TEST_F(FrameTest, CloneCopiesTheChosenBuffers)
{
    const SVX_IMGDATA data = Fetch(0);
    std::unique_ptr<CVXMIFrame> copy(m_frame->Clone(0, 1, 0));
    ASSERT_NE(copy, nullptr);
    int size = 0;
    auto* pixels = static_cast<uint8_t*>(copy->GetData("image", &size));
    ASSERT_NE(pixels, nullptr);
    EXPECT_NE(pixels, data.pixels);
    // RGBA takes four bytes a pixel: 64 * 48 * 4 = 12288.
    EXPECT_EQ(size, 64 * 48 * 4);
    EXPECT_EQ(memcmp(pixels, data.pixels, size), 0);
    EXPECT_EQ(copy->GetInt("width"), 64);
    // The copy lives on after the original goes.
    m_frame.reset();
    EXPECT_EQ(pixels[0], 255);
}

} // namespace
