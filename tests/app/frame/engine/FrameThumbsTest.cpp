// The program's timeline rows over the real engine: clips added from the
// frame show the first frame and the waveform the timeline window's
// thumbnail maker makes on its worker. The frame's picture is kept as
// timeline-thumbs.png.
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXMltTest.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

// Puts the same video twice on a video row and a tone on an audio row, waits until their pictures
// have arrived, then checks them as bitmaps held by the items' units and as pixels in a rendering
// of the frame. The derived frame adds access to the dock, through which the test expands the
// first video row's header. The wait has to precede both checks, because the pictures are made on
// another thread.
class ThumbsFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    CZETrackDockWnd* Dock() const { return m_pDock; }
};

class FrameThumbs : public frametest::EngineFrameTest<ThumbsFrame> {
protected:
    // Drains the queue until no item of row waits for its picture (a long
    // bound only against a hang).
    static bool WaitForPictures(CZETrackListCtrl* row)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            ui::testkit::DrainPosted();
            // One flagged item is enough to go round again; a row without items counts as done at
            // once.
            bool waiting = false;
            for (int i = 0; i < row->GetItemCount(); ++i)
                waiting |= (row->GetTrackItem(i)->m_nItemFlags & ZE_ITEM_THUMB_WANTED) != 0;
            if (!waiting)
                return true;
            // Tested after the scan, so pictures that arrive in the last round still count.
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::yield();
        }
    }
};

TEST_F(FrameThumbs, ClipRowsShowTheMakersPicturesAndWaveform)
{
    CZEClipMgr* manager = m_frame->ClipManager();
    CZEMediaData* video = frametest::LoadSmallVideo(manager);
    CZEMediaData* tone = manager->LoadMediaFile(ZE_FromUtf8(vxtest::Media::Tone().c_str()).GetString(), -1, -1);
    ASSERT_NE(video, nullptr);
    ASSERT_NE(tone, nullptr);
    CZETrackWnd* window = m_frame->TimelineWindow();
    if (CZETrackHeader* header = m_frame->Dock()->GetHeaderColumn()->GetHeader(0, 0))
        header->SetExpanded(true);
    // The active track decides which row receives the media, so it is set to the video row here
    // and to the audio row before the tone is added.
    window->SetActiveTrackAt(0, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    window->SetActiveTrackAt(1, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({tone}, 0));
    CZETrackListCtrl* videoRow = window->GetTrackRow(0, 0);
    CZETrackListCtrl* audioRow = window->GetTrackRow(1, 0);
    ASSERT_EQ(videoRow->GetItemCount(), 2);
    ASSERT_EQ(audioRow->GetItemCount(), 1);
    ASSERT_TRUE(WaitForPictures(videoRow));
    ASSERT_TRUE(WaitForPictures(audioRow));
    for (int i = 0; i < 2; ++i) {
        CZEBitmap* picture = videoRow->GetTrackItem(i)->GetUnit()->GetThumbImage();
        ASSERT_NE(picture, nullptr) << "clip " << i;
        EXPECT_EQ(picture->GetSize().cx, ZE_ScaleInt(142));
    }
    CZEBitmap* wave = audioRow->GetTrackItem(0)->GetUnit()->GetThumbImage();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetSize().cx, 50) << "two seconds of tone at 25 frames a second, one pixel each";

    const QImage shot = ui::testkit::Render(m_frame->GetSafeHwnd());
    ASSERT_FALSE(shot.isNull());
    // The video row's strip holds the many colours of testsrc2's first frame.
    ui::RECT rowRect{};
    ui::GetWindowRect(videoRow->GetSafeHwnd(), &rowRect);
    ui::RECT frameRect{};
    ui::GetWindowRect(m_frame->GetSafeHwnd(), &frameRect);
    std::set<QRgb> colours;
    // Both rectangles share one origin, while the rendering starts at the frame's corner: a row at
    // 300 in a frame at 100 is at x = 200 in the picture.
    const int left = rowRect.left - frameRect.left, top = rowRect.top - frameRect.top;
    // Starts below the item header, so the band's own drawing adds no colours, and samples 59
    // columns from just inside the row's left edge.
    for (int y = top + ZE_ScaleInt(ZE_ITEM_HEADER_CY); y < rowRect.bottom - frameRect.top; ++y)
        for (int x = left + 1; x < left + 60; ++x)
            colours.insert(shot.pixel(x, y));
    // The set holds distinct values, so a strip filled with one plain colour would count as 1 and
    // fail.
    EXPECT_GT(colours.size(), 20u) << "the first frame under the clip's header band";
#ifdef VX_SHOT_DIR
    shot.save(QString::fromStdString(std::string(VX_SHOT_DIR) + "/timeline-thumbs.png"), "PNG");
#endif
}

} // namespace
