/*
 * Exercises the engine interface's calls for frame pictures, media information and property bags,
 * including the wrong arguments they must tolerate. A clip handle leads to a frame handle, which
 * RenderFrameImage draws into a record owned by the caller. Media information and bags are handed
 * out as raw pointers and go back through release calls that take the pointer's address and clear
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "InterfaceTestSupport.h"
#include "VXIEObjProperty.h"
#include "VXIFFrame.h"
#include "VXIFAVProperty.h"
#include "VXIFObject.h"

namespace {

using vxtest::Handle;

class FrameInterfaceTest : public vxtest::EngineInterfaceTest {
protected:
    void TearDown() override
    {
        // Tracks move up as they are removed, so index 0 is used each time. The loop stops at one
        // remaining entry or when there is no tractor, and runs before the base class tears down
        // the engine.
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EngineInterfaceTest::TearDown();
    }
};

TEST_F(FrameInterfaceTest, AFrameHandleGivesItsPictureAndItself)
{
    Handle clip = Clip("blue");
    Handle frame(m_if->GetClipFrame(clip.get(), 3));
    ASSERT_TRUE(frame);
    SVX_IMGDATA picture;
    EXPECT_EQ(m_if->RenderFrameImage(frame.get(), 0, EVX_FRAME_FORMAT_RGBA, &picture), frame.get());
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 48);
    ASSERT_NE(picture.pixels, nullptr);
    EXPECT_GT(picture.pixels[2], 200); // blue
    EXPECT_LT(picture.pixels[0], 40);
    // The picture is held already: the record stays as the caller left it.
    SVX_IMGDATA again;
    // The handle comes back although nothing was written, so a non-null answer alone doesn't mean
    // that the record was filled.
    EXPECT_EQ(m_if->RenderFrameImage(frame.get(), 0, EVX_FRAME_FORMAT_RGBA, &again), frame.get());
    EXPECT_EQ(again.pixels, nullptr);
}

TEST_F(FrameInterfaceTest, WrongHandlesAndRecordsGiveNoImage)
{
    Handle clip = Clip();
    Handle track = VideoTrack();
    SVX_IMGDATA picture;
    // The cast gives the list one element type, which a bare nullptr beside object pointers would
    // not.
    for (CVXIFObject* wrong : {static_cast<CVXIFObject*>(nullptr), m_timeline.get(), track.get()})
        EXPECT_EQ(m_if->RenderFrameImage(wrong, 0, EVX_FRAME_FORMAT_RGBA, &picture), nullptr);
    EXPECT_EQ(m_if->RenderFrameImage(clip.get(), 0, EVX_FRAME_FORMAT_RGBA, nullptr), nullptr);
    // One record was passed to all the failing calls, so this shows that none of them filled it.
    EXPECT_EQ(picture.pixels, nullptr);
}

TEST_F(FrameInterfaceTest, MediaInformationOfAClip)
{
    Handle clip = Clip("red");
    CVXIFAVProperty* property = m_if->GetClipAVProperty(clip.get(), 0, 0);
    ASSERT_NE(property, nullptr);
    SVX_AV_PROPERTY info;
    ASSERT_EQ(property->GetInfo(&info), 1);
    EXPECT_EQ(std::string(info.pszPath), vxtest::Media::Clip("red"));
    ASSERT_NE(info.pVideo, nullptr);
    ASSERT_NE(info.pAudio, nullptr);
    EXPECT_STREQ(info.pVideo->pszCodec, "mpeg4");
    EXPECT_EQ(info.pVideo->nWidth, 64);
    EXPECT_EQ(info.pVideo->nHeight, 48);
    EXPECT_FLOAT_EQ(info.pVideo->fFrameRate, 25.0f);
    EXPECT_STREQ(info.pAudio->pszCodec, "aac");
    EXPECT_EQ(info.duration.seconds, 1);
    m_if->ReleaseAVProperty(&property);
    EXPECT_EQ(property, nullptr);
    // Releasing twice is allowed because the first call cleared the pointer; a null address is
    // accepted as well.
    m_if->ReleaseAVProperty(&property);
    m_if->ReleaseAVProperty(nullptr);

    Handle track = VideoTrack();
    EXPECT_EQ(m_if->GetClipAVProperty(track.get(), 0, 0), nullptr);
    EXPECT_EQ(m_if->GetClipAVProperty(nullptr, 0, 0), nullptr);
}

TEST_F(FrameInterfaceTest, PropertyBagsAreReleasedWithThePointerCleared)
{
    // Created directly with new, since the release call takes over ownership and must free it
    // through the interface pointer.
    CVXIFObjProperty* bag = new CVXIEObjProperty;
    m_if->ReleaseObjProperty(&bag);
    EXPECT_EQ(bag, nullptr);
    m_if->ReleaseObjProperty(&bag);
    m_if->ReleaseObjProperty(nullptr);
}

} // namespace
