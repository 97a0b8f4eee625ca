// The main frame over the real engine (ffmpeg-made media, SDL's dummy audio,
// Mesa's llvmpipe): a 50-frame timeline plays, and the engine's events reach
// the frame, whose clip manager moves the player and the placeholder panes;
// profile changes while two clips play.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEClipMgr.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaWnd.h"
#include "ZEClipPlant.h"
#include "ZEEngineEvents.h"
#include "ZEClipPlant.h"
#include "ZEPlayerWnd.h"
#include "ZETrackDockWnd.h"
#include "ZETimecode.h"
#include "ZETrackRulerWnd.h"
#include "gdi/GdiTypes.h"
#include "ui/MessageLoop.h"
#include "ui/testkit/TestKit.h"

namespace {

// What the panes showed after each engine event the frame handled.
struct Seen {
    int event;
    int cursor;   // the timeline dock's cursor
    int position; // the preview's position control
    int state;    // the preview's play state
};

// The main frame, recording what its panes show after each engine event.
class RecordingFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    std::vector<Seen> seen;

    CZETrackDockWnd* Dock() const { return m_pDock; }
    CZEPlayerWnd* Player() const { return m_pPreview; }
    CZEMainContentsWnd* Contents() const { return m_pContents; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        const ui::LRESULT answer = CMainFrame::WindowProc(message, wParam, lParam);
        if (message == ui::ZE_ENGINE_EVENT && Dock() && Player() && wParam != ZE_ENGINE_EVT_EXPORT_PROGRESS)
            seen.push_back({int(wParam), Dock()->GetCursor(), Player()->GetPos(), Player()->GetPlayState()});
        return answer;
    }
};

class FramePlayback : public frametest::EngineFrameTest<RecordingFrame> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->Dock(), nullptr);
        ASSERT_NE(m_frame->Player(), nullptr);
    }

    // A timeline of one track holding the first 50 frames of a video; the
    // clip's record (the caller's).
    CZETrackData* MakeTimeline()
    {
        CZEMediaData* media = frametest::LoadSmallVideo(m_manager);
        if (!media || !m_manager->AppendTrack(0))
            return nullptr;
        int clip = 0;
        return m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, media, 0, clip, 0, 49);
    }

    // Pumps the frame's messages until done() holds.
    template <typename Done>
    bool PumpUntil(Done done)
    {
        return vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return done();
        });
    }
    // Whether event reached the frame (before the record until, when given).
    bool HasSeen(int event) const { return HasSeenBefore(event, nullptr); }
    // The first record of event, or the end of the records.
    std::vector<Seen>::const_iterator FirstSeen(int event) const
    {
        const std::vector<Seen>& seen = m_frame->seen;
        return std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.event == event; });
    }
    // The events seen, as "event@cursor" words, for failure messages.
    std::string SeenText() const
    {
        std::string text;
        for (const Seen& s : m_frame->seen)
            text += std::to_string(s.event) + "@" + std::to_string(s.cursor) + " ";
        return text;
    }
    bool HasSeenBefore(int event, const Seen* until) const
    {
        for (const Seen& s : m_frame->seen) {
            if (&s == until)
                return false;
            if (s.event == event)
                return true;
        }
        return false;
    }
};

// The timeline plays to its end: each shown frame (event 1) moves the dock's
// cursor, the preview's position and the contents window on, through rising
// positions to the last frame; the end brings the play-state change (2, the
// preview pauses). When the frames just before the end were dropped, the end
// frame first comes unshown with the end-of-range refresh (3), which shows
// it; when they were shown, no 3 comes. A seek request (4) moves
// everything to its frame and the engine shows it; while the plant
// suppresses seeks it moves nothing. Play and pause are frame command 0; a
// press on the minimise button while playing pauses first.
TEST_F(FramePlayback, EngineEventsMoveThePanesThroughAPlayedTimeline)
{
    CZETrackData* clip = MakeTimeline();
    ASSERT_NE(clip, nullptr);
    const int start = 0;
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start); // the player follows the switch
    ASSERT_TRUE(PumpUntil([&] { return HasSeen(1); })) << "the first frame is shown";
    m_frame->seen.clear();

    // Play, as the preview's play button does (frame command 0 with 1).
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PLAYING);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PLAYING);
    const auto at = [](int event, int cursor) {
        return [=](const Seen& s) { return s.event == event && s.cursor == cursor; };
    };
    ASSERT_TRUE(PumpUntil([&] {
        return HasSeen(2) && std::any_of(m_frame->seen.begin(), m_frame->seen.end(), at(1, 49));
    })) << "the end is reached; seen: " << SeenText();
    if (const auto refresh = FirstSeen(3); refresh != m_frame->seen.cend()) {
        EXPECT_TRUE(std::any_of(refresh, m_frame->seen.cend(), at(1, 49))) << "the refresh shows the end frame";
    }
    std::vector<int> shown;
    for (const Seen& s : m_frame->seen) {
        SCOPED_TRACE("event " + std::to_string(s.event) + " at " + std::to_string(s.cursor));
        EXPECT_EQ(s.position, s.cursor) << "the preview and the dock show one frame";
        if (s.event == 1)
            shown.push_back(s.cursor);
        if (s.event == 1 && !HasSeenBefore(2, &s)) {
            EXPECT_EQ(s.state, ZE_PLAY_PLAYING);
        }
    }
    ASSERT_GE(shown.size(), 3u) << "the cursor moves while the timeline plays";
    // A shown-frame event carries no position: the panes read the target's
    // latest one when it arrives, so on a busy machine two events may read
    // the same frame; the positions never go back.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i], shown[i - 1]) << "positions never go back, at " << i;
    EXPECT_EQ(shown.back(), 49) << "the last frame";
    EXPECT_EQ(m_frame->Player()->GetPlayState(), ZE_PLAY_PAUSED) << "event 2 paused the preview";
    EXPECT_EQ(m_frame->Contents()->GetPlayPosition(), 49);
    // The dock's ruler holds the cursor at the last frame, at its pixel.
    const CZETrackRulerWnd* ruler = m_frame->Dock()->GetRuler();
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->GetCursorFrame(), 49);
    EXPECT_EQ(ruler->GetCursorPixel(), ZE_ScaleFramesBySpeed(49, ruler->GetPixelsPerFrame(), ruler->GetTotalWidth(), true));

    // A seek request moves the panes and the engine shows its frame.
    m_frame->seen.clear();
    m_frame->PostMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, 20);
    // Events of the end still queued may come first (a frame or a seek at
    // 49); the request's record moves the panes to 20 and a shown frame at
    // 20 follows.
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<Seen>& seen = m_frame->seen;
        const auto request = std::find_if(seen.begin(), seen.end(), at(4, 20));
        return request != seen.end() && std::any_of(request, seen.end(), at(1, 20));
    })) << "the request moves the panes and its frame is shown; seen: " << SeenText();
    EXPECT_EQ(m_frame->seen.back().cursor, 20);
    EXPECT_EQ(m_plant->GetPlayTarget()->GetPosition(), 20);

    // Under the plant's seek lock a request moves nothing.
    m_plant->SetFlags(ZE_PLANT_SEEK_LOCK);
    m_frame->SendMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, 30);
    m_plant->ClearFlags(ZE_PLANT_SEEK_LOCK);
    EXPECT_EQ(m_frame->Dock()->GetCursor(), 20);
    EXPECT_EQ(m_frame->Player()->GetPos(), 20);

    // Pressing the minimise button while playing pauses first.
    m_frame->seen.clear();
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PLAYING);
    ASSERT_TRUE(PumpUntil([&] { return HasSeen(1); }));
    ASSERT_EQ(m_plant->GetPlayState(), ZE_PLAY_PLAYING);
    EXPECT_EQ(m_frame->Player()->GetPlayState(), ZE_PLAY_PLAYING);
    ui::RECT bar;
    m_frame->m_wndCaptionBar.GetWindowRect(&bar);
    ui::MSG press;
    press.hwnd = m_frame->m_wndCaptionBar;
    press.message = ui::WM_LBUTTONDOWN;
    press.pt = ui::POINT{bar.right - 117 + 8, bar.top + 17}; // the minimise button
    press.lParam = ui::MAKELPARAM(bar.Width() - 117 + 8, 17);
    ui::PreTranslateAndDispatch(&press);
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PAUSED);
    EXPECT_EQ(m_frame->Player()->GetPlayState(), ZE_PLAY_PAUSED);

    m_manager->RemoveTrackClip(0, 0, clip);
    // The window's end releases everything, the engine with the plant.
    m_frame.reset();
    EXPECT_EQ(ZE_GetClipMgr(), nullptr);
    EXPECT_EQ(ZE_GetClipPlant(), nullptr);
    EXPECT_EQ(g_pZEAppEnv, nullptr);
}

// Profile changes while the timeline preview plays two clips, one at half
// speed: each change of rate (25 and 30000/1001 in turn) and size retimes the
// clips' lengths to the new rate (back at 25 both have their first lengths
// again), the engine takes the new size, and the preview goes on showing
// frames.
TEST_F(FramePlayback, ProfileChangesWhileTheTimelinePlaysRetimeTheClipsAndKeepThePreviewShowing)
{
    CZEMediaData* media = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(media, nullptr);
    ASSERT_NE(m_manager->AppendTrack(0), nullptr);
    CZETrackData* clips[2] = {};
    for (int i = 0; i < 2; ++i) {
        int index = i;
        clips[i] = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, media, 0, index, 0, 24);
        ASSERT_NE(clips[i], nullptr);
        ASSERT_EQ(index, i);
    }
    CVXInterface* engine = m_manager->Engine();
    CVXIFObject* track = m_manager->GetClipTrack(0, 0)->m_pTrack;
    // The second plays at half speed: its time-warp producer is rebuilt by
    // every change.
    ASSERT_NE(m_manager->SetTrackClipSpeed(track, 1, clips[1], 0.5f, 0), nullptr);
    auto lengths = [&] {
        std::vector<int> result;
        for (int i = 0; i < 2; ++i) {
            CVXIFObject* clip = engine->GetTrackClip(track, i);
            int length = -1;
            if (clip)
                engine->GetPositionAndLength(clip, &length);
            engine->ReleaseObject(&clip);
            result.push_back(length);
        }
        return result;
    };
    const std::vector<int> atPal = lengths();
    ASSERT_EQ(atPal[0], 25);
    ASSERT_NEAR(atPal[1], 50, 1);

    const int start = 0;
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
    ASSERT_TRUE(PumpUntil([&] { return HasSeen(1); })) << "the first frame is shown";
    struct Step {
        int size[2];
        double rate;
    };
    const Step steps[] = {{{192, 108}, 30000.0 / 1001.0}, {{160, 90}, 25.0}};
    for (int round = 0; round < 10; ++round) {
        const Step& step = steps[round % 2];
        SCOPED_TRACE("round " + std::to_string(round));
        // From the start, playing: the consumer renders while the profile changes.
        m_frame->SendMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, 0);
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PLAYING);
        m_frame->seen.clear();
        ASSERT_TRUE(PumpUntil([&] { return HasSeen(1); })) << "frames are shown while playing";
        m_manager->ChangeProfile(step.size, step.rate, false);
        EXPECT_DOUBLE_EQ(engine->GetFPS(), step.rate);
        ST_SIZE size;
        engine->GetProjectSize(&size);
        EXPECT_EQ(size.width, step.size[0]);
        EXPECT_EQ(size.height, step.size[1]);
        const std::vector<int> now = lengths();
        if (step.rate == 25.0) {
            EXPECT_EQ(now, atPal) << "back at 25 the clips keep their lengths";
        } else {
            for (int i = 0; i < 2; ++i)
                EXPECT_GT(now[i], atPal[i]) << "a second of video takes more frames at 29.97, clip " << i;
        }
        m_frame->seen.clear();
        m_frame->SendMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, 10);
        ASSERT_TRUE(PumpUntil([&] { return HasSeen(1); })) << "the preview shows frames after the change";
    }

    for (int i = 1; i >= 0; --i)
        m_manager->RemoveTrackClip(0, i, clips[i]);
}

} // namespace
