/*
 * Exercises the graphics frame around an engine frame, using a recorder that notes which format
 * LoadImage was asked for and when it is destroyed. The first test drives one wrapper through a
 * table of format codes, then reads size and colour space through it, and finally deletes it to
 * see who owns the engine frame. The second builds the wrapper on a null engine frame, where each
 * query must still answer.
 */
#include <gtest/gtest.h>

#include "VXGPFrame.h"

namespace {

// Records what the graphics frame asks of the engine's frame.
class CRecordingFrame : public CVXIFFrame {
public:
    explicit CRecordingFrame(bool* deleted) : m_pDeleted(deleted) {}
    ~CRecordingFrame() override { *m_pDeleted = true; }

    int LoadImage(int format) override
    {
        m_nAsked = format;
        return 1;
    }
    const SVX_FRAME_IMAGE* GetImage() override { return nullptr; }
    int GetSize(ST_SIZE* size) override
    {
        *size = {16, 9};
        return 1;
    }
    int GetColorSpace(int* fullRange) override
    {
        *fullRange = 1;
        return EVX_COLOR_SPACE_BT601;
    }

    int m_nAsked = 0;

private:
    bool* m_pDeleted;
};

} // namespace

TEST(VXGPFrameTest, FetchImageAsksForTheEngineFormatOfTheCode)
{
    const struct {
        int code;
        int format;
    } cases[] = {
        {0, 0},
        {1, EVX_FRAME_FORMAT_YUV420P},
        {2, EVX_FRAME_FORMAT_YUV420P},
        {3, EVX_FRAME_FORMAT_YUV422},
        {5, EVX_FRAME_FORMAT_YUV422},
        {6, EVX_FRAME_FORMAT_RGBA},
        {8, EVX_FRAME_FORMAT_RGBA},
        {9, EVX_FRAME_FORMAT_RGB},
        {10, 0},
        {-1, 0},
    };
    bool deleted = false;
    // The graphics frame takes ownership: VXIGP_DeleteFrame destroys this object, which the flag
    // shows. It must not be deleted here or used after that call.
    auto* engineFrame = new CRecordingFrame(&deleted);
    CVXIFGPFrame* frame = VXIGP_CreateFrame(engineFrame);
    for (const auto& c : cases) {
        // Cleared for each row, so a code that must not reach LoadImage, such as 10 or -1, reads 0
        // and not the preceding row's format.
        engineFrame->m_nAsked = 0;
        EXPECT_EQ(frame->FetchImage(c.code), c.format ? 1 : 0) << c.code;
        EXPECT_EQ(engineFrame->m_nAsked, c.format) << c.code;
    }
    int full = 0;
    EXPECT_EQ(frame->GetColorSpace(&full), EVX_COLOR_SPACE_BT601);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(frame->GetColorSpace(nullptr), EVX_COLOR_SPACE_BT601);
    ST_SIZE size;
    EXPECT_EQ(frame->GetSize(&size), 1);
    EXPECT_EQ(size.width, 16);
    EXPECT_EQ(frame->GetSize(nullptr), 0);

    VXIGP_DeleteFrame(&frame);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(frame, nullptr);
}

TEST(VXGPFrameTest, WithoutEngineFrameAnswersNothing)
{
    CVXGPFrame frame(nullptr);
    // Starts nonzero so that the check below proves the failing call writes 0 and does not just
    // leave the variable alone.
    int full = 7;
    ST_SIZE size;
    EXPECT_EQ(frame.FetchImage(6), 0);
    EXPECT_EQ(frame.GetImage(), nullptr);
    EXPECT_EQ(frame.GetSize(&size), 0);
    EXPECT_EQ(frame.GetColorSpace(&full), 0);
    EXPECT_EQ(full, 0);
}
