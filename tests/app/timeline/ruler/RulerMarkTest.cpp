// The ruler's bookmark gestures on the real engine: the right-button menus
// (which one opens, what each enables, what each command does as one undo
// step), dragging a marker along the ruler (snapping to the cursor and the
// units' edges with the dock's guide, clamped at frame 0, scrolling past the
// edge, one undo step at the release) and the player's part-range edge.
#include <functional>
#include <iterator>
#include <string>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "TimelineSuite.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZEPopupMenu.h"
#include "ZEPosMarks.h"
#include "ZEScale.h"
#include "ZEToolTipCtrl.h"
#include "ZEThreadMainWindow.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/Menu.h"
#include "ui/kit/PopupMenu.h"

namespace {

using Range = std::pair<int, int>;

class RulerMarks : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        TimelineSuite::SetUp();
        ZE_CreateContextMenuMgr();
        ZE_SetUndoHistory(&m_history);
        m_frame = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 200, 100);
        ZE_SetThreadMainWindow(m_frame->GetSafeHwnd());
        m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
        CZEMediaData* video = LoadVideo();
        ASSERT_NE(video, nullptr);
        AddClip(0, 0, video, 0, 49);
        s_plant->ShowTimelineAt(0);
        m_dock->UpdateTimelineLength();
        m_dock->ApplyZoom(40); // 4 pixels a frame
        m_dock->SetHScrollPos(0, true);
        m_dock->SetSnap(true);
        ui::testkit::DrainPosted();
        ASSERT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 4.0f);
        ASSERT_EQ(m_dock->GetPlayLength(), 50);
    }
    void TearDown() override
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        ZE_SetThreadMainWindow(nullptr);
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        ZE_SetUndoHistory(nullptr);
        m_frame.reset();
        ZE_ReleaseContextMenuMgr();
        TimelineSuite::TearDown();
    }

    CZEBMarkList& List() const { return *m_dock->GetBookmarkList(); }
    CZEBMarkDataPool& Pool() const { return *m_mgr->GetBookmarks(); }
    std::vector<int> Frames() const
    {
        std::vector<int> frames;
        for (const CZEBookmarkData* mark : Pool())
            frames.push_back(mark->m_nStart);
        return frames;
    }
    Range Guide() const
    {
        Range range{-1, -1};
        Rows()->GetPartRange(range.first, range.second);
        return range;
    }
    // Bookmarks at frames (none selected), the cursor at cursor, an empty
    // history.
    void Marks(std::vector<int> frames, int cursor)
    {
        m_dock->ClearBookmarks();
        for (int frame : frames) {
            m_dock->SetPlayCursorPos(frame, true);
            ASSERT_EQ(m_dock->AddBookmarkAtCursor(), 1);
        }
        List().SetSelection(CQFItemSelect(), 0, false);
        m_dock->SetPlayCursorPos(cursor, true);
        m_history.Clear();
    }
    // A point in the ruler's marker band at frame's x plus dx.
    ui::LPARAM At(int frame, int dx = 0) const
    {
        ui::RECT client;
        Ruler()->GetClientRect(&client);
        return ui::MAKELPARAM(Ruler()->FrameToPixel(frame, 1) + dx, client.bottom - 3);
    }
    // A right click at frame (-1: over no marker, at frame 2); the menu.
    ui::kit::PopupMenu* RightClick(int frame)
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        const ui::LPARAM at = frame < 0 ? At(2) : At(frame);
        ui::detail::SetKeyDown(ui::VK_RBUTTON, true);
        Ruler()->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, at);
        ui::detail::SetKeyDown(ui::VK_RBUTTON, false);
        Ruler()->SendMessage(ui::WM_RBUTTONUP, 0, at);
        ui::testkit::DrainPosted();
        return ui::kit::PopupMenu::GetActive();
    }
    // The open menu's commands, each enabled or not.
    static std::map<unsigned, bool> Commands(ui::kit::PopupMenu* popup)
    {
        std::map<unsigned, bool> commands;
        if (!popup)
            return commands;
        ui::HMENU menu = popup->GetMenu();
        for (int pos = 0; pos < ui::GetMenuItemCount(menu); ++pos) {
            const ui::UINT id = ui::GetMenuItemID(menu, pos);
            if (id && id != ui::UINT(-1))
                commands[id] = !(ui::GetMenuState(menu, ui::UINT(pos), ui::MF_BYPOSITION) & ui::MF_GRAYED);
        }
        return commands;
    }
    static std::set<unsigned> Enabled(const std::map<unsigned, bool>& commands)
    {
        std::set<unsigned> enabled;
        for (const auto& [id, on] : commands)
            if (on)
                enabled.insert(id);
        return enabled;
    }
    // A left-button drag on the ruler from frame's marker by each dx in turn.
    void Drag(int frame, std::vector<int> dxs)
    {
        const ui::LPARAM press = At(frame);
        Ruler()->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, press);
        for (int dx : dxs)
            Ruler()->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, At(frame, dx));
    }
    void Release(int frame, int dx)
    {
        Ruler()->SendMessage(ui::WM_LBUTTONUP, 0, At(frame, dx));
        ui::testkit::DrainPosted();
    }

    CZEUndoMgr m_history;
    std::unique_ptr<ui::testkit::SpyParent> m_frame;
};

// Menu 119 over no marker, 122 over one (which the press selects); each
// command enabled by the bookmarks against the cursor, the units and the
// range. With no bookmarks only the add (and a shown range's switch-off).
TEST_F(RulerMarks, TheMenuOffersWhatTheBookmarksAllow)
{
    struct Case {
        const char* name;
        std::vector<int> marks;
        int cursor;
        Range range;
        int clickAt; // -1: over no marker
        std::set<unsigned> present, enabled;
    };
    const std::set<unsigned> plain = {40113, 40116, 40117, 40118, 40134};
    const std::set<unsigned> onMark = {40114, 40115, 40116, 40117, 40118, 40135, 40136, 40134};
    const Case cases[] = {
        {"no bookmarks", {}, 20, {-1, -1}, -1, plain, {40113}},
        {"no bookmarks, a range", {}, 20, {5, 30}, -1, plain, {40113, 40134}},
        {"both sides of the cursor", {10, 40}, 25, {-1, -1}, -1, plain, {40113, 40116, 40117, 40118}},
        {"one on the cursor", {10, 25}, 25, {-1, -1}, -1, plain, {40116, 40118}},
        {"over a marker", {10, 40}, 10, {-1, -1}, 40, onMark, {40114, 40115, 40116, 40117, 40135, 40136}},
        {"over a marker, a range", {10, 40}, 45, {5, 30}, 10, onMark, {40114, 40115, 40116, 40118, 40135, 40136, 40134}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows()->ClosePartGuideLayer(nullptr);
        if (c.range.first != -1) {
            ASSERT_EQ(Rows()->ShowPartGuideLayer(c.range.first, c.range.second), 1);
        }
        Marks(c.marks, c.cursor);
        const std::map<unsigned, bool> commands = Commands(RightClick(c.clickAt));
        std::set<unsigned> present;
        for (const auto& [id, on] : commands)
            present.insert(id);
        EXPECT_EQ(present, c.present);
        EXPECT_EQ(Enabled(commands), c.enabled);
        EXPECT_EQ(m_dock->GetCursor(), c.cursor) << "a right press leaves the cursor";
        EXPECT_EQ(m_history.GetDoneCount(), 0);
    }
}

// Each editing command is one undo step that undoes to the bookmarks and
// range before and redoes to those after; the steps to a neighbour move the
// cursor and record nothing; the edit command opens the marker dialog.
TEST_F(RulerMarks, EachMenuCommandActsAsOneUndoStep)
{
    struct Case {
        const char* name;
        Range range;
        int clickAt;
        unsigned command;
        std::vector<int> after;
        Range rangeAfter;
        int cursorAfter;
        int steps;
    };
    // Bookmarks at 10 and 40, the cursor at 30.
    const Case cases[] = {
        {"add at the cursor", {-1, -1}, -1, 40113, {10, 40, 30}, {-1, -1}, 30, 1},
        {"delete the pressed one", {-1, -1}, 40, 40115, {10}, {-1, -1}, 30, 1},
        {"delete all", {-1, -1}, -1, 40116, {}, {-1, -1}, 30, 1},
        {"range from a bookmark", {-1, -1}, 10, 40135, {10, 40}, {10, 50}, 10, 1},
        {"range to a bookmark", {-1, -1}, 40, 40136, {10, 40}, {0, 41}, 40, 1},
        {"a range's start to a bookmark", {5, 45}, 10, 40135, {10, 40}, {10, 45}, 10, 1},
        {"a range's end to a bookmark", {5, 45}, 40, 40136, {10, 40}, {5, 41}, 40, 1},
        {"range off", {5, 20}, -1, 40134, {10, 40}, {-1, -1}, 30, 1},
        {"next", {-1, -1}, -1, 40117, {10, 40}, {-1, -1}, 40, 0},
        {"previous", {-1, -1}, -1, 40118, {10, 40}, {-1, -1}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows()->ClosePartGuideLayer(nullptr);
        if (c.range.first != -1) {
            ASSERT_EQ(Rows()->ShowPartGuideLayer(c.range.first, c.range.second), 1);
        }
        Marks({10, 40}, 30);
        ASSERT_NE(RightClick(c.clickAt), nullptr);
        ASSERT_TRUE(ui::testkit::ChooseMenuCommand(c.command));
        ui::testkit::DrainPosted();
        EXPECT_EQ(Frames(), c.after);
        EXPECT_EQ(Guide(), c.rangeAfter);
        EXPECT_EQ(m_dock->GetCursor(), c.cursorAfter);
        ASSERT_EQ(m_history.GetDoneCount(), c.steps);
        if (!c.steps)
            continue;
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(Frames(), (std::vector<int>{10, 40}));
            EXPECT_EQ(Guide(), c.range);
            ZE_Redo();
            EXPECT_EQ(Frames(), c.after);
            EXPECT_EQ(Guide(), c.rangeAfter);
        }
    }

    Marks({10, 40}, 30);
    int shown = 0;
    ui::testkit::OnNextModal([&](ui::HWND) { ++shown; });
    ASSERT_NE(RightClick(40), nullptr);
    ASSERT_TRUE(ui::testkit::ChooseMenuCommand(40114));
    ui::testkit::DrainPosted();
    EXPECT_EQ(shown, 1) << "the marker dialog";
    EXPECT_EQ(m_history.GetDoneCount(), 0) << "cancelled";
}

// A marker dragged past its own span follows the pointer; the release moves
// the bookmark there (one undo step) and puts the cursor on it. The press
// puts the cursor on the marker, so the cursor catches a marker dragged back
// to its place; within 10 pixels of a unit's edge it lands on the edge, the
// guide showing there; with snapping off only exactly; dragged before the
// start it stops at frame 0; onto another bookmark it replaces it; a press
// and release inside the span only moves the cursor onto the bookmark.
TEST_F(RulerMarks, DraggingAMarkerMovesItAsOneUndoStep)
{
    struct Case {
        const char* name;
        int mark; // the pressed marker's frame
        bool snap;
        std::vector<int> dxs; // pointer moves from the press, pixels
        std::vector<int> after;
        int landing;
        bool guide; // shown at the last move
        int steps;
    };
    // Bookmarks at 10 and 40, the clip over frames 0-49 (its end at x 200),
    // 4 pixels a frame.
    const Case cases[] = {
        {"to a free frame", 10, true, {20, 40}, {20, 40}, 20, false, 1},
        {"near the clip's end", 40, true, {20, 32}, {10, 50}, 50, true, 1},
        {"near the clip's end, snapping off", 40, false, {20, 32}, {10, 48}, 48, false, 1},
        {"exactly on the clip's end, snapping off", 40, false, {20, 40}, {10, 50}, 50, true, 1},
        {"back near the cursor", 10, true, {40, 6}, {10, 40}, 10, true, 0},
        {"before the start", 10, true, {-20, -400}, {0, 40}, 0, true, 1},
        {"onto another bookmark", 10, true, {20, 120}, {40}, 40, false, 1},
        {"inside its span", 10, true, {2, -2}, {10, 40}, 10, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dock->SetSnap(c.snap);
        Marks({10, 40}, 25);
        const std::vector<int> before = Frames();
        Drag(c.mark, c.dxs);
        EXPECT_EQ(m_dock->GetCursor(), c.mark) << "the press puts the cursor on the marker";
        const CZEPosGuideCtrl* guide = m_dock->GetHitGuide();
        ASSERT_NE(guide, nullptr) << "made at the press";
        EXPECT_EQ(ui::IsWindowVisible(guide->GetSafeHwnd()) != 0, c.guide);
        if (c.guide) {
            ui::RECT line;
            guide->GetWindowRect(&line);
            ui::POINT landing{Ruler()->FrameToPixel(c.landing, 1), 0};
            Ruler()->ClientToScreen(&landing);
            EXPECT_EQ(line.left, landing.x);
        }
        EXPECT_EQ(m_history.GetDoneCount(), 0) << "nothing moves before the release";
        Release(c.mark, c.dxs.back());
        EXPECT_EQ(m_dock->GetHitGuide(), nullptr);
        EXPECT_EQ(Frames(), c.after);
        EXPECT_EQ(m_history.GetDoneCount(), c.steps);
        EXPECT_EQ(m_dock->GetCursor(), c.landing) << "the cursor on the bookmark";
        if (!c.steps)
            continue;
        ZE_Undo();
        EXPECT_EQ(Frames(), before);
        ZE_Redo();
        EXPECT_EQ(Frames(), c.after);
    }
}

// Past the ruler's right edge every move scrolls the rows further; a right
// press during the drag changes nothing and the release still lands it.
TEST_F(RulerMarks, DraggingPastTheRightEdgeKeepsScrolling)
{
    m_dock->ApplyZoom(100); // 25 pixels a frame: wider than the page
    m_dock->SetHScrollPos(0, true);
    ui::testkit::DrainPosted();
    Marks({10}, 0);
    ui::RECT client;
    Ruler()->GetClientRect(&client);
    const ui::LPARAM press = At(10);
    Ruler()->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, press);
    std::vector<int> scrolls;
    for (int step = 1; step <= 3; ++step) {
        Ruler()->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(client.right + 20 * step, client.bottom - 3));
        scrolls.push_back(m_dock->GetHScrollPos());
    }
    EXPECT_GT(scrolls[0], 0);
    EXPECT_GT(scrolls[1], scrolls[0]);
    EXPECT_GT(scrolls[2], scrolls[1]);
    Ruler()->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_LBUTTON | ui::MK_RBUTTON, press);
    Ruler()->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(client.right + 60, client.bottom - 3));
    ui::testkit::DrainPosted();
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_GT(Frames()[0], 10);
    EXPECT_EQ(m_history.GetDoneCount(), 1);
}

// Each marker shows the picture of its colour and state: a listed colour
// its own, any other (the default too) the light green; hovered lighter,
// selected outlined. Hovering shows the bookmark's tip (name, time and a
// description cut to the tip's width); leaving the marker takes it away.
TEST_F(RulerMarks, MarkersShowTheirColourStateAndTip)
{
    const struct {
        uint32_t color;
        QColor shown;
    } colours[] = {
        {0x676DF2, QColor(242, 109, 103)}, {0x82C23F, QColor(63, 194, 130)}, {0xAAAAAA, QColor(170, 170, 170)},
        {0xB1B21F, QColor(31, 178, 177)},  {0xFC9A93, QColor(147, 154, 252)}, {0xFC9D21, QColor(33, 157, 252)},
        {CZEBookmarkData::kDefaultColor, QColor(114, 200, 83)}, {0x123456, QColor(114, 200, 83)},
    };
    std::vector<int> frames;
    for (int i = 0; i < int(std::size(colours)); ++i)
        frames.push_back(4 + 5 * i);
    Marks(frames, 0);
    for (int i = 0; i < int(std::size(colours)); ++i)
        Pool()[i]->m_nColor = colours[i].color;
    ui::RECT client;
    Ruler()->GetClientRect(&client);
    const auto pixel = [&](int frame, int dy) {
        const QImage picture = Picture(Ruler());
        return QColor(picture.pixel(Ruler()->FrameToPixel(frame, 1), client.bottom - dy));
    };
    for (int i = 0; i < int(std::size(colours)); ++i)
        EXPECT_EQ(pixel(frames[size_t(i)], 6), colours[i].shown) << std::hex << colours[i].color;

    // Hovered: lighter; the pointer off every marker: plain again.
    const QColor plain = pixel(4, 6);
    Ruler()->SendMessage(ui::WM_MOUSEMOVE, 0, At(4));
    const QColor hovered = pixel(4, 6);
    EXPECT_GT(hovered.lightness(), plain.lightness());
    // Selected (before hovered): the top edge white, the face the colour.
    List().SelectItem(0, false);
    Ruler()->Invalidate(ui::FALSE);
    EXPECT_EQ(pixel(4, 6), plain);
    const QImage picture = Picture(Ruler());
    EXPECT_EQ(QColor(picture.pixel(Ruler()->FrameToPixel(4, 1), client.bottom - ZE_ScaleInt(12))), QColor(Qt::white));

    // The tip of the hovered marker.
    Pool()[0]->m_name = u"Intro";
    Pool()[0]->m_desc = u"Short";
    Pool()[1]->m_desc = CVXWString(std::u16string(200, u'w').c_str());
    Ruler()->SendMessage(ui::WM_MOUSEMOVE, 0, At(9));
    Ruler()->SendMessage(ui::WM_MOUSEMOVE, 0, At(4));
    const CZEToolTipCtrl* tip = Ruler()->GetBookmarkTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetText(), u"Intro\r\n00:00:00.04\r\nShort");
    EXPECT_EQ(tip->GetMaxTipWidth(), -1);
    Ruler()->SendMessage(ui::WM_MOUSEMOVE, 0, At(9));
    const std::u16string cut = tip->GetText();
    ASSERT_EQ(cut.rfind(u"00:00:00.09\r\nw", 0), 0u) << "no name, no line for it";
    EXPECT_EQ(cut.substr(cut.size() - 3), u"...");
    EXPECT_LT(cut.size(), 200u);
    EXPECT_EQ(tip->GetMaxTipWidth(), ZE_ScaleInt(311));
    Ruler()->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(Ruler()->FrameToPixel(100, 1), 2));
    EXPECT_TRUE(tip->GetText().empty()) << "off the markers";
    EXPECT_NE(ui::GetCapture(), Ruler()->GetSafeHwnd());
    EXPECT_EQ(pixel(9, 6), colours[1].shown) << "no longer hovered";
}

// Delete on the focused ruler takes the selected bookmark as one undo step;
// without the focus, or with no bookmark selected, it is left to the frame
// (the selected clips) and touches nothing.
TEST_F(RulerMarks, DeleteOnTheFocusedRulerTakesTheSelectedBookmark)
{
    Marks({10, 40}, 0);
    Ruler()->SetFocus();
    EXPECT_FALSE(Ruler()->DeleteFocusedBookmark()) << "none selected";
    Rows()->SetFocus();
    List().SelectItem(1, false);
    EXPECT_FALSE(Ruler()->DeleteFocusedBookmark()) << "the ruler without the focus";
    EXPECT_EQ(Frames(), (std::vector<int>{10, 40}));
    EXPECT_EQ(m_history.GetDoneCount(), 0);
    Ruler()->SetFocus();
    EXPECT_TRUE(Ruler()->DeleteFocusedBookmark());
    EXPECT_EQ(Frames(), (std::vector<int>{10}));
    EXPECT_EQ(m_history.GetDoneCount(), 1);
    ZE_Undo();
    EXPECT_EQ(Frames(), (std::vector<int>{10, 40}));
}

// The player's marks move one edge of the shown range without an undo
// step; an edge that would pass the other, or no range, changes nothing.
TEST_F(RulerMarks, ThePlayersMarksMoveOneEdgeWithoutUndo)
{
    CZETimelineSeam& seam = *m_dock;
    seam.SetPartRangeEdge(true, 15);
    EXPECT_EQ(Guide(), Range(-1, -1)) << "no range";
    ASSERT_EQ(Rows()->ShowPartGuideLayer(10, 40), 1);
    m_history.Clear();
    const struct {
        bool start;
        int frame;
        Range after;
    } steps[] = {
        {true, 15, {15, 40}}, {false, 30, {15, 30}}, {true, 30, {15, 30}}, {false, 15, {15, 30}},
        {true, -1, {15, 30}}, {true, 0, {0, 30}},
    };
    for (const auto& s : steps) {
        seam.SetPartRangeEdge(s.start, s.frame);
        EXPECT_EQ(Guide(), s.after) << (s.start ? "start " : "end ") << s.frame;
    }
    EXPECT_EQ(m_history.GetDoneCount(), 0);
}

} // namespace
