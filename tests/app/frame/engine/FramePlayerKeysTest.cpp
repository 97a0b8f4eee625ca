// The player's keys in the main frame over the real engine: a timeline of two
// 60-frame clips, shown in the player; each key, typed as Qt delivers it to
// the frame's shortcut filter, moves the timeline cursor and the player as
// its button would (a frame back or on, the start, the end, the clip
// boundaries of the active track), and does nothing while that button is
// off.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEngineEvents.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZETrackDockWnd.h"
#include "ZETrackWnd.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

class FramePlayerKeys : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->Dock(), nullptr);
        ASSERT_NE(m_frame->Player(), nullptr);
        ui::SetFocus(*m_frame);
    }
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        EngineFrameTest::TearDown();
    }
    template <typename Done>
    bool PumpUntil(Done done)
    {
        return vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return done();
        }, std::chrono::seconds(300));
    }
    int Cursor() const { return m_frame->Dock()->GetCursor(); }
    // The engine has shown frame n, and the dock and the player are there
    // (the player's bar stops at its last frame).
    bool ShownAt(int n)
    {
        const CZEPlayerCtrlPanel* panel = m_frame->Player()->GetCtrlPanel();
        return PumpUntil([&] {
            return !m_plant->GetPlayTarget()->IsStale() && m_plant->GetPlayTarget()->GetPosition() == n &&
                   m_frame->Player()->GetPos() == std::min(n, panel->m_section.m_nMax) && Cursor() == n;
        });
    }
};

TEST_F(FramePlayerKeys, TheTransportKeysMoveThePlayerAsTheirButtonsDo)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    CZETrackWnd* window = m_frame->TimelineWindow();
    ASSERT_NE(window, nullptr);
    window->SetActiveTrackAt(0, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_EQ(frametest::RowItems(window->GetTrackRow(0, 0)), (frametest::Rows{{0, 60, 0}, {60, 60, 0}}));
    const int start = 0;
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
    ASSERT_TRUE(ShownAt(0)) << "the timeline is shown";
    CZEPlayerCtrlPanel* panel = m_frame->Player()->GetCtrlPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_section.m_nMax, 119) << "the bar stops at the last frame";

    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    // Each row starts where the one before it left the cursor.
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        int to;
    } rows[] = {
        {"Right: a frame on", Qt::Key_Right, none, 11},
        {"Left: a frame back", Qt::Key_Left, none, 10},
        {"Alt+Right: the end of the clip under the cursor", Qt::Key_Right, alt, 60},
        {"Alt+Right on the last boundary: the last frame, not one past it", Qt::Key_Right, alt, 119},
        {"Alt+Right at the last frame: nothing further", Qt::Key_Right, alt, 119},
        {"Right at the end: its button is off", Qt::Key_Right, none, 119},
        {"End at the end: its button is off", Qt::Key_End, none, 119},
        {"Alt+Left: the start of the clip holding the cursor", Qt::Key_Left, alt, 60},
        {"Alt+Left on a boundary: the previous one", Qt::Key_Left, alt, 0},
        {"Left at the start: its button is off", Qt::Key_Left, none, 0},
        {"Alt+Left at the start: its button is off", Qt::Key_Left, alt, 0},
        {"Home at the start: its button is off", Qt::Key_Home, none, 0},
        {"Ctrl+Space at the start: its button is off", Qt::Key_Space, ctrl, 0},
        {"End: the last frame of the last clip, where the bar stops", Qt::Key_End, none, 119},
        {"Home: the start", Qt::Key_Home, none, 0},
        {"Alt+Right: the end of the first clip", Qt::Key_Right, alt, 60},
        {"Ctrl+Space: the start", Qt::Key_Space, ctrl, 0},
    };
    m_frame->SendMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, 10);
    ASSERT_TRUE(ShownAt(10));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int from = Cursor();
        frametest::TypeKey(m_frame.get(), row.key, row.mods);
        // The dock's cursor may follow through a posted message.
        EXPECT_TRUE(PumpUntil([&] { return Cursor() == row.to; })) << "the cursor follows the key: at " << Cursor();
        if (row.to != from)
            ASSERT_TRUE(ShownAt(row.to)) << "the engine shows " << row.to << "; at "
                                         << m_plant->GetPlayTarget()->GetPosition() << ", the player at "
                                         << m_frame->Player()->GetPos();
        else
            EXPECT_EQ(m_plant->GetPlayTarget()->GetPosition(), from) << "no seek";
        EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PAUSED);
    }
}

} // namespace
