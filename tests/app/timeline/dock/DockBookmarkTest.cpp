// The dock's bookmarks on the real engine: added at the cursor (by call,
// the control bar's button), stepped to, deleted and moved, the pool and the
// ruler's markers in step, each change one step of the program's undo
// history that undoes and redoes to the same saved bookmarks.
#include <functional>
#include <string>

#include <tinyxml2.h>

#include "TimelineSuite.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZETrackCtrlBar.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

class DockBookmarks : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        TimelineSuite::SetUp();
        ZE_SetUndoHistory(&m_history);
        m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
        Ruler()->SetLength(1000);
    }
    void TearDown() override
    {
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        ZE_SetUndoHistory(nullptr);
        TimelineSuite::TearDown();
    }
    CZEBMarkList& List() const { return *m_dock->GetBookmarkList(); }
    CZEBMarkDataPool& Pool() const { return *m_mgr->GetBookmarks(); }
    int AddAt(int frame)
    {
        m_dock->SetPlayCursorPos(frame, true);
        return m_dock->AddBookmarkAtCursor();
    }
    // The bookmarks as the project file writes them, in pool order.
    std::string Saved() const
    {
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* root = doc.NewElement("Marks");
        doc.InsertEndChild(root);
        for (const CZEBookmarkData* mark : Pool())
            mark->WriteXml(root);
        tinyxml2::XMLPrinter printer(nullptr, true);
        doc.Print(&printer);
        return printer.CStr();
    }
    // Every marker shows its pool record at the same index.
    void ExpectInStep() const
    {
        ASSERT_EQ(List().GetCount(), Pool().GetCount());
        for (int i = 0; i < Pool().GetCount(); ++i)
            EXPECT_EQ(List().GetData(i), Pool()[i]) << i;
    }
    std::vector<int> Frames() const
    {
        std::vector<int> frames;
        for (const CZEBookmarkData* mark : Pool())
            frames.push_back(mark->m_nStart);
        return frames;
    }

    CZEUndoMgr m_history;
};

// Each change is one undo step: undone it gives back the bookmarks saved
// before, redone those saved after, and again on a second round.
TEST_F(DockBookmarks, EachChangeUndoesAndRedoesToTheSavedBookmarks)
{
    struct Case {
        const char* name;
        std::function<void(CZETrackDockWnd&, CZEBMarkList&)> change;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"add at the cursor", [](CZETrackDockWnd& d, CZEBMarkList&) { d.SetPlayCursorPos(70, true), d.AddBookmarkAtCursor(); },
         {10, 50, 30, 70}},
        {"delete the selected", [](CZETrackDockWnd& d, CZEBMarkList& l) { l.SelectItem(1, true), d.DeleteSelectedBookmark(); },
         {10, 30}},
        {"delete all", [](CZETrackDockWnd& d, CZEBMarkList&) { d.DeleteAllBookmarks(); }, {}},
        {"move to a free frame", [](CZETrackDockWnd& d, CZEBMarkList& l) { l.SelectItem(0, true), d.MoveBookmark(20); },
         {20, 50, 30}},
        // The replaced bookmark stands before the moved one.
        {"move onto an earlier one", [](CZETrackDockWnd& d, CZEBMarkList& l) { l.SelectItem(1, true), d.MoveBookmark(10); },
         {10, 30}},
        {"move onto a later one", [](CZETrackDockWnd& d, CZEBMarkList& l) { l.SelectItem(0, true), d.MoveBookmark(30); },
         {30, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dock->ClearBookmarks();
        m_history.Clear();
        for (int frame : {10, 50, 30})
            ASSERT_EQ(AddAt(frame), 1);
        const int done = m_history.GetDoneCount();
        const std::string before = Saved();
        c.change(*m_dock, List());
        EXPECT_EQ(Frames(), c.after);
        EXPECT_EQ(m_history.GetDoneCount(), done + 1);
        const std::string after = Saved();
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(Saved(), before);
            ExpectInStep();
            ZE_Redo();
            EXPECT_EQ(Saved(), after);
            ExpectInStep();
        }
    }
}

// A moved bookmark keeps its name and its span's length; the one it
// replaced comes back whole with the undo.
TEST_F(DockBookmarks, AMoveCarriesTheSpanAndItsUndoRestoresTheReplacedOne)
{
    ASSERT_EQ(AddAt(10), 1);
    ASSERT_EQ(AddAt(50), 1);
    Pool()[0]->m_name = u"A";
    Pool()[1]->m_name = u"B";
    Pool()[1]->m_nEnd = 55;
    ASSERT_EQ(List().GetSelectedIndex(), 1);
    ASSERT_EQ(m_dock->MoveBookmark(10), 1);
    ASSERT_EQ(Pool().GetCount(), 1);
    EXPECT_EQ(Pool()[0]->m_name, CVXWString(u"B"));
    EXPECT_EQ(Pool()[0]->m_nEnd, 15);
    ZE_Undo();
    ASSERT_EQ(Frames(), (std::vector<int>{10, 50}));
    EXPECT_EQ(Pool()[0]->m_name, CVXWString(u"A"));
    EXPECT_EQ(Pool()[1]->m_name, CVXWString(u"B"));
    EXPECT_EQ(Pool()[1]->m_nEnd, 55);
}

// What finds nothing to do answers 0, changes nothing and records nothing;
// a marker the list refuses takes its pool record with it.
TEST_F(DockBookmarks, RefusedChangesRecordNothing)
{
    ASSERT_EQ(AddAt(10), 1);
    const int done = m_history.GetDoneCount();
    const std::string before = Saved();
    EXPECT_EQ(AddAt(10), 0) << "a taken frame";
    EXPECT_EQ(m_dock->MoveBookmark(10), 0) << "its own frame";
    EXPECT_EQ(m_dock->MoveBookmark(-3), 0) << "before the start";
    List().SetSelection(CQFItemSelect(), 0, true);
    ASSERT_EQ(List().GetSelectedIndex(), -1);
    EXPECT_EQ(m_dock->MoveBookmark(40), 0) << "none selected";
    m_dock->DeleteSelectedBookmark();
    EXPECT_EQ(m_dock->EditSelectedBookmark(), 0);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(m_history.GetDoneCount(), done);

    // A record the markers do not show (the pool one ahead): the new
    // bookmark's marker would land past the list's end.
    Pool().InsertAt(-1, new CZEBookmarkData(90, 91, CZEBookmarkData::kDefaultColor));
    EXPECT_EQ(AddAt(60), 0);
    EXPECT_EQ(Frames(), (std::vector<int>{10, 90}));
    EXPECT_EQ(List().GetCount(), 1);
    EXPECT_EQ(m_history.GetDoneCount(), done);
}

// A new project's reset empties the markers and the pool without an undo
// step; an index outside the list deletes nothing.
TEST_F(DockBookmarks, TheResetEmptiesBothWithoutUndo)
{
    for (int frame : {10, 20})
        ASSERT_EQ(AddAt(frame), 1);
    const int done = m_history.GetDoneCount();
    for (int index : {-1, 2})
        m_dock->DeleteBookmark(index);
    EXPECT_EQ(Frames(), (std::vector<int>{10, 20}));
    m_dock->ResetTimeline();
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_EQ(Pool().GetCount(), 0);
    EXPECT_EQ(m_history.GetDoneCount(), done);
    EXPECT_EQ(m_dock->ClearBookmarks(), 0);
}

// Previous stops at the first bookmark, next before the ruler's maximum;
// the one reached is selected and the cursor stands on it.
TEST_F(DockBookmarks, GoToStepsBetweenNeighboursWithinTheRuler)
{
    for (int frame : {40, 10, 25})
        ASSERT_EQ(AddAt(frame), 1);
    struct Step {
        int cursor;
        bool previous;
        int expected; // cursor after; -1: unchanged
        int selected;
    };
    const Step steps[] = {
        {30, true, 25, 2}, {25, true, 10, 1}, {10, true, -1, -1}, {5, true, -1, -1},
        {10, false, 25, 2}, {25, false, 40, 0}, {40, false, -1, -1}, {0, false, 10, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.cursor << (s.previous ? " previous" : " next"));
        m_dock->SetPlayCursorPos(s.cursor, true);
        List().SetSelection(CQFItemSelect(), 0, false);
        m_dock->GoToBookmark(s.previous);
        EXPECT_EQ(m_dock->GetCursor(), s.expected < 0 ? s.cursor : s.expected);
        EXPECT_EQ(List().GetSelectedIndex(), s.selected);
    }
    Ruler()->SetMaxSeconds(1); // fewer frames than the last bookmark's place
    ASSERT_LT(Ruler()->GetMaxFrames(), 40);
    m_dock->SetPlayCursorPos(25, true);
    m_dock->GoToBookmark(false);
    EXPECT_EQ(m_dock->GetCursor(), 25);
}

// The control bar's bookmark button adds one at the cursor, drawn in the
// ruler's bottom band in light green; on a marked frame it adds nothing.
TEST_F(DockBookmarks, TheBarsButtonAddsAMarkerDrawnOnTheRuler)
{
    m_dock->SetPlayCursorPos(40, true);
    CZETrackCtrlBar* bar = m_dock->GetCtrlBar();
    ui::SendMessage(bar->GetSafeHwnd(), ui::WM_COMMAND, ZE_TRACKBAR_BOOKMARK, 0);
    ASSERT_EQ(Frames(), (std::vector<int>{40}));
    EXPECT_EQ(m_history.GetDoneCount(), 1);
    // Pressed again on the new (selected) bookmark's frame, the button opens
    // its editor; cancelled, it changes and records nothing.
    int edited = 0;
    ui::testkit::OnNextModal([&](ui::HWND) { ++edited; });
    ui::SendMessage(bar->GetSafeHwnd(), ui::WM_COMMAND, ZE_TRACKBAR_BOOKMARK, 0);
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(Frames(), (std::vector<int>{40}));
    EXPECT_EQ(m_history.GetDoneCount(), 1);

    List().SetSelection(CQFItemSelect(), 0, false); // unframed
    ui::testkit::DrainPosted();
    const QImage ruler = Picture(Ruler());
    ui::RECT client;
    Ruler()->GetClientRect(&client);
    const int x = Ruler()->FrameToPixel(40, 1);
    EXPECT_EQ(QColor(ruler.pixel(x, client.bottom - 2)), QColor(0x72, 0xC8, 0x53));
    EXPECT_NE(QColor(ruler.pixel(x, client.top + 1)), QColor(0x72, 0xC8, 0x53));

    ZE_Undo();
    EXPECT_TRUE(Frames().empty());
}

} // namespace
