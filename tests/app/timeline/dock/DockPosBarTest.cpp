// The dock's position bar and select bar on the real engine: the bar marks
// the cursor from the ruler's top to the rows' bottom, follows cursor moves,
// scrolling, sizes and frame moves, hides outside the rows' span and while
// the frame holds it hidden; the state words grey it and select the pane,
// and a pane selected again while the contents pane edits ends the
// timeline's edits and asks the frame to end the pane's.
#include <vector>

#include "TimelineSuite.h"
#include "ZEFrameCommands.h"
#include "ZENotify.h"
#include "ZEPosMarks.h"
#include "ZEThreadMainWindow.h"
#include "ZETrackPreSet.h"
#include "ZEWnd.h"

namespace {

using timelinetest::S;

class DockPosBar : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        TimelineSuite::SetUp();
        m_frame = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 200, 100);
        ZE_SetThreadMainWindow(m_frame->GetSafeHwnd());
        // One pixel per frame over a long timeline.
        Ruler()->SetLength(20000);
        Ruler()->SetZoom(20, false);
        m_dock->UpdateHScroll();
        ui::testkit::DrainPosted();
    }
    void TearDown() override
    {
        ZE_SetThreadMainWindow(nullptr);
        m_frame.reset();
        TimelineSuite::TearDown();
    }
    CZEPosBar* Bar() const { return m_dock->GetPosBar(); }
    bool Shown() const { return ui::IsWindowVisible(Bar()->GetSafeHwnd()) != ui::FALSE; }
    ui::RECT Screen(const ui::Wnd& window) const
    {
        ui::RECT rect;
        window.GetWindowRect(&rect);
        return rect;
    }
    // Where the bar's left edge stands for a cursor view x.
    int LeftFor(int viewX) const { return Screen(*Ruler()).left + viewX - (S(7) - 1) / 2; }
    void Cursor(int frame)
    {
        m_dock->SetPlayCursorPos(frame, false);
        ui::testkit::DrainPosted();
    }
    std::vector<ui::WPARAM> FrameCommands() const
    {
        std::vector<ui::WPARAM> codes;
        for (const ui::testkit::SpyMessage& m : m_frame->Of(ui::ZE_FRAME_COMMAND))
            codes.push_back(m.wParam);
        return codes;
    }

    std::unique_ptr<ui::testkit::SpyParent> m_frame;
};

// Shown with the editor, the bar stands from the ruler's top to the rows'
// bottom at the cursor, and moves with the cursor and the scroll position;
// a cursor scrolled out of the rows' span hides it until it is back.
TEST_F(DockPosBar, TheBarMarksTheCursorOverTheRulerAndTheRows)
{
    EXPECT_FALSE(Shown()) << "held hidden until the frame shows the editor";
    m_dock->ShowOverlays(0, 1);
    ASSERT_TRUE(Shown());
    const ui::RECT ruler = Screen(*Ruler()), rows = Screen(*Rows());
    ui::RECT bar = Screen(*Bar());
    EXPECT_EQ(bar.top, ruler.top);
    EXPECT_EQ(bar.bottom, rows.bottom);
    EXPECT_EQ(bar.Width(), S(7));
    EXPECT_EQ(bar.left, LeftFor(0));
    const struct {
        int frame, scroll;
        bool shown;
        int viewX;
    } steps[] = {
        {100, 0, true, 100}, {700, 0, true, 700},   {700, 600, true, 100},
        {700, 5000, false, 0}, {5100, 5000, true, 100}, {5100, 0, false, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "frame " << s.frame << " scroll " << s.scroll);
        Cursor(s.frame);
        m_dock->SetHScrollPos(s.scroll, false);
        ui::testkit::DrainPosted();
        EXPECT_EQ(m_dock->GetHScrollPos(), s.scroll);
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_EQ(bool(Bar()->m_nFlags & ZE_POSBAR_OUT_OF_RANGE), !s.shown);
        if (s.shown) {
            EXPECT_EQ(Screen(*Bar()).left, LeftFor(s.viewX));
        }
    }
    // A cursor report from another window moves nothing.
    Cursor(5100);
    m_dock->SetHScrollPos(5000, false);
    const int left = Screen(*Bar()).left;
    ui::testkit::SpyParent stranger;
    m_dock->SendMessage(ui::ZE_CTRL_NOTIFY, 1, reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&stranger)));
    Ruler()->SetCursorFrame(5200);
    m_dock->SendMessage(ui::ZE_CTRL_NOTIFY, 1, reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&stranger)));
    EXPECT_EQ(Screen(*Bar()).left, left);
    m_dock->SendMessage(ui::ZE_CTRL_NOTIFY, 1, reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(Ruler())));
    EXPECT_EQ(Screen(*Bar()).left, LeftFor(200)) << "the ruler's report moves it";
}

// A smaller dock gives the bar the new rows' bottom and span: a cursor past
// the rows' new right edge hides it.
TEST_F(DockPosBar, ASizeGivesTheBarTheRowsNewSpan)
{
    m_dock->ShowOverlays(0, 1);
    Cursor(900);
    ASSERT_TRUE(Shown());
    // A lower dock keeps the bar shown: its new surface shows the line.
    m_dock->MoveWindow(0, 0, kDockWidth, kDockHeight - 60, ui::TRUE);
    ui::testkit::DrainPosted();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Screen(*Bar()).bottom, Screen(*Rows()).bottom);
    const QImage bar = Picture(Bar());
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(bar.pixelColor((S(7) - 1) / 2, bar.height() / 2).rgb() & 0xFFFFFF, 0xF23656u) << "the line";
    m_dock->MoveWindow(0, 0, 800, 400, ui::TRUE);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Screen(*Bar()).bottom, Screen(*Rows()).bottom);
    EXPECT_FALSE(Shown()) << "frame 900 lies right of the narrower rows";
    Cursor(300);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Screen(*Bar()).left, LeftFor(300));
}

// The bar is a pop-up: when the frame moves, it follows the dock's new
// screen place only through FollowFrameMove.
TEST_F(DockPosBar, AFrameMoveTakesTheBarAlong)
{
    m_dock->ShowOverlays(0, 1);
    Cursor(250);
    const ui::RECT before = Screen(*Bar());
    const ui::RECT rulerBefore = Screen(*Ruler());
    m_parent->MoveWindow(rulerBefore.left + 140, rulerBefore.top + 90, kDockWidth, kDockHeight, ui::TRUE);
    ui::testkit::DrainPosted();
    ASSERT_NE(Screen(*Ruler()).left, rulerBefore.left) << "the test frame did not move";
    const ui::RECT dock = Screen(*m_dock);
    m_dock->FollowFrameMove(dock.left, dock.top);
    const ui::RECT after = Screen(*Bar());
    EXPECT_EQ(after.left, LeftFor(250));
    EXPECT_EQ(after.top, Screen(*Ruler()).top);
    EXPECT_EQ(after.Height(), before.Height());
    EXPECT_TRUE(Shown());
}

// The frame's hold: hiding sets it (and hides the bar when applied), showing
// clears it (and shows the bar when applied and the cursor lies in the
// span); a held bar keeps following the cursor unseen.
TEST_F(DockPosBar, TheFramesHoldHidesAndShowsTheBar)
{
    const struct {
        const char* name;
        int hide, apply;
        int frame, scroll; // the cursor and view before the call
        bool held, shown;
    } steps[] = {
        {"shown, not applied", 0, 0, 0, 0, false, false},
        {"shown", 0, 1, 0, 0, false, true},
        {"hidden, not applied", 1, 0, 0, 0, true, true},
        {"hidden", 1, 1, 0, 0, true, false},
        {"hidden again", 1, 1, 400, 0, true, false},
        {"shown where the cursor went", 0, 1, 400, 0, false, true},
        {"hidden, cursor scrolled away", 1, 1, 400, 3000, true, false},
        {"shown out of the span", 0, 1, 400, 3000, false, false},
        {"scrolled back", 0, 0, 400, 0, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        Cursor(s.frame);
        m_dock->SetHScrollPos(s.scroll, false);
        ui::testkit::DrainPosted();
        m_dock->ShowOverlays(s.hide, s.apply);
        ui::testkit::DrainPosted();
        EXPECT_EQ(bool(Bar()->m_nFlags & ZE_POSBAR_HELD_HIDDEN), s.held);
        EXPECT_EQ(Shown(), s.shown);
        if (s.shown) {
            EXPECT_EQ(Screen(*Bar()).left, LeftFor(s.frame - s.scroll));
        }
    }
}

// The state words, one change a row (cumulative): the contents word's 0x10
// greys the bar; the preview word's 1 or 4 takes the selection from the
// timeline's select bar; the selection coming back while the contents word
// holds 0x10 and 0x20 ends the timeline's running preset and posts frame
// command 1.
TEST_F(DockPosBar, TheStateWordsGreyTheBarAndSelectThePane)
{
    m_dock->ShowOverlays(0, 1);
    ASSERT_NE(m_dock->GetSelectBar(), nullptr);
    EXPECT_EQ(m_dock->GetSelectBar()->m_bSelected, 1) << "selected once made";
    const struct {
        const char* name;
        EZE_STATE_WORD word;
        int32_t set, clear;
        bool previewing; // a preset preview runs on the timeline before
        bool grey;
        int selected;
        bool endsEdits;
    } steps[] = {
        {"contents greys", ZE_WORD_CONTENTS, 0x10, 0, false, true, 1, false},
        {"another contents bit", ZE_WORD_CONTENTS, 0x08, 0, false, true, 1, false},
        {"contents back", ZE_WORD_CONTENTS, 0, 0x10 | 0x08, false, false, 1, false},
        {"the preview takes the selection", ZE_WORD_PREVIEW, 0x1, 0, false, false, 0, false},
        {"another preview bit", ZE_WORD_PREVIEW, 0x2, 0, false, false, 0, false},
        {"back, nothing edited", ZE_WORD_PREVIEW, 0, 0x1 | 0x2, true, false, 1, false},
        {"the other selection bit", ZE_WORD_PREVIEW, 0x4, 0, false, false, 0, false},
        {"the contents pane edits", ZE_WORD_CONTENTS, 0x30, 0, false, true, 0, false},
        {"back while it edits", ZE_WORD_PREVIEW, 0, 0x4, true, true, 1, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        CZETrackPreSet* preset = Rows()->GetPresetAnchor();
        if (s.previewing)
            preset->BeginPreset(nullptr, 2);
        m_frame->Clear();
        m_state->ChangeState(s.word, s.set, s.clear);
        ui::testkit::DrainPosted();
        EXPECT_EQ(bool(Bar()->m_nFlags & ZE_POSBAR_INACTIVE), s.grey);
        EXPECT_EQ(m_dock->GetSelectBar()->m_bSelected, s.selected);
        const QImage strip = Picture(m_dock->GetSelectBar());
        ASSERT_FALSE(strip.isNull());
        EXPECT_EQ(strip.pixelColor(strip.width() / 2, 0).rgb() & 0xFFFFFF, s.selected ? 0xF23656u : 0x111111u);
        EXPECT_EQ(FrameCommands(), s.endsEdits ? std::vector<ui::WPARAM>{ZE_FRAME_CMD_END_EDIT}
                                               : std::vector<ui::WPARAM>{});
        if (s.previewing) {
            EXPECT_EQ(preset->GetPresetKind(), s.endsEdits ? 0 : 2);
        }
        preset->Reset();
    }
}

// The frame's pane layout asks the dock for its least size.
TEST_F(DockPosBar, ThePaneSizeIsTheLeastTimelineHeight)
{
    int size[2] = {0, 0};
    EXPECT_EQ(m_dock->QueryPaneSize(size), 1);
    EXPECT_EQ(size[0], -1);
    EXPECT_EQ(size[1], S(315));
    m_dock->SetMinPaneHeight(270);
    EXPECT_EQ(m_dock->QueryPaneSize(size), 1);
    EXPECT_EQ(size[1], 270);
}

} // namespace
