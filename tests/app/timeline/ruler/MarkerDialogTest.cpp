// The marker dialog on the dock's bookmarks: what OK writes into the record
// (placeholder and wrapped comments, trimmed names, the chosen colour, the
// project marked modified), what Prev and Next step to and leave alone, and
// Delete ending the run for the dock to delete the bookmark.
#include <functional>
#include <string>

#include "TimelineSuite.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZETrackEditMarkerDlg.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/Edit.h"

namespace {

std::u16string Wide(const CVXWString& text) { return text.GetString() ? std::u16string(text.GetString()) : u""; }

class MarkerDialog : public timelinetest::TimelineSuite {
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
    CZEBookmarkData* Mark(int index) const { return List().GetData(index); }
    // A bookmark at frame with a name; the cursor stays there and it is selected.
    int AddAt(int frame, const char16_t* name)
    {
        m_dock->SetPlayCursorPos(frame, true);
        EXPECT_EQ(m_dock->AddBookmarkAtCursor(), 1);
        const int index = List().FindFrame(frame);
        EXPECT_GE(index, 0);
        if (index >= 0) {
            Mark(index)->m_name = name;
            List().SelectItem(index, true);
        }
        return index;
    }
    void ClearModified() { m_state->ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_MODIFIED); }
    // Opens the dialog through the dock and runs fn in it.
    int EditThroughDock(const std::function<void(CZETrackEditMarkerDlg&)>& fn)
    {
        ui::testkit::OnNextModal([&](ui::HWND window) {
            ui::testkit::DrainPosted();
            auto* dialog = dynamic_cast<CZETrackEditMarkerDlg*>(ui::Wnd::FromHandle(window));
            ASSERT_NE(dialog, nullptr);
            fn(*dialog);
        });
        return m_dock->EditSelectedBookmark();
    }
    // Types text over an edit's whole text, as the user would.
    static void Type(ui::kit::Edit& edit, const std::u16string& text)
    {
        edit.SetFocus();
        edit.SetSel(0, -1);
        edit.ReplaceSel(text.c_str(), ui::TRUE);
    }
    static void Press(CZETrackEditMarkerDlg& dialog, int id)
    {
        dialog.SendMessage(ui::WM_COMMAND, ui::WPARAM(id), reinterpret_cast<ui::LPARAM>(dialog.GetDlgItem(id)));
    }

    CZEUndoMgr m_history;
};

// OK writes the typed fields: a comment left at the placeholder or blank is
// stored empty, text is trimmed, and the project is marked modified only
// when the record changed.
TEST_F(MarkerDialog, OkSavesTheTypedFields)
{
    const std::u16string placeholder = Wide(ZE_GetResText(7659));
    ASSERT_FALSE(placeholder.empty());
    struct Case {
        const char* name;
        std::u16string typedName; // empty: not typed
        std::u16string typedComment;
        std::u16string savedName, savedComment;
        bool modified;
    };
    const Case cases[] = {
        {"untouched placeholder", u"", u"", u"Intro", u"", false},
        {"placeholder typed again", u"", placeholder, u"Intro", u"", false},
        {"blank comment", u"", u"  \t ", u"Intro", u"", false},
        {"trimmed name and comment", u"  Opening  ", u"  wide shot ", u"Opening", u"wide shot", true},
        {"any script", u"장면 一", u"コメント", u"장면 一", u"コメント", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = AddAt(40, u"Intro");
        ClearModified();
        std::u16string shown;
        EXPECT_EQ(EditThroughDock([&](CZETrackEditMarkerDlg& dialog) {
                      shown = dialog.m_edtComment.GetWindowText();
                      if (!c.typedName.empty())
                          Type(dialog.m_edtName, c.typedName);
                      if (!c.typedComment.empty())
                          Type(dialog.m_edtComment, c.typedComment);
                      Press(dialog, ui::kit::IDOK);
                  }),
                  1);
        EXPECT_EQ(shown, placeholder) << "an empty comment shows the placeholder";
        EXPECT_EQ(Wide(Mark(index)->m_name), c.savedName);
        EXPECT_EQ(Wide(Mark(index)->m_desc), c.savedComment);
        EXPECT_EQ(Modified(), c.modified);
        m_dock->DeleteAllBookmarks();
    }
}

// A comment the edit wraps is stored with a line break at each wrap point;
// a typed line break stays one break.
TEST_F(MarkerDialog, AWrappedCommentSavesABreakAtTheWrapPoint)
{
    std::u16string longText;
    for (int i = 0; i < 12; ++i)
        longText += u"word" + std::u16string(1, char16_t(u'a' + i)) + u" ";
    longText += u"end";
    struct Case {
        const char* name;
        std::u16string typed;
        bool wraps;
    };
    const Case cases[] = {
        {"one short line", u"short", false},
        {"a typed break", u"first\r\nsecond", false},
        {"a long line", longText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = AddAt(40, u"Intro");
        EditThroughDock([&](CZETrackEditMarkerDlg& dialog) {
            Type(dialog.m_edtComment, c.typed);
            Press(dialog, ui::kit::IDOK);
        });
        const std::u16string saved = Wide(Mark(index)->m_desc);
        EXPECT_EQ(saved.find(u"\r\r\n"), std::u16string::npos);
        std::u16string joined = saved;
        for (size_t at = joined.find(u"\r\n"); at != std::u16string::npos; at = joined.find(u"\r\n", at))
            joined.erase(at, 2);
        std::u16string typedJoined = c.typed;
        for (size_t at = typedJoined.find(u"\r\n"); at != std::u16string::npos; at = typedJoined.find(u"\r\n", at))
            typedJoined.erase(at, 2);
        EXPECT_EQ(joined, typedJoined) << "only breaks were added";
        if (c.wraps) {
            const size_t wrap = saved.find(u"\r\n");
            ASSERT_NE(wrap, std::u16string::npos) << "the long line wrapped";
            EXPECT_GT(wrap, 0u);
            EXPECT_EQ(saved.substr(0, wrap), c.typed.substr(0, wrap)) << "the break stands at the wrap point";
        } else {
            EXPECT_EQ(saved, c.typed);
        }
        m_dock->DeleteAllBookmarks();
    }
}

// Next after a name edit loads the next bookmark, dropping the edit: the
// first keeps its name; Prev and Next are enabled by the bookmarks before
// and after the cursor.
TEST_F(MarkerDialog, NextAfterANameEditLeavesTheFirstUnchanged)
{
    const int first = AddAt(10, u"A");
    AddAt(50, u"B");
    m_dock->SetPlayCursorPos(10, true);
    List().SelectItem(first, true);
    std::u16string nameAfterNext;
    bool prevBefore = true, nextBefore = false, prevAfter = false, nextAfter = true;
    int framesBefore = -1, framesAfter = -1; // the shown time, in frames
    const int fps = int(m_mgr->GetPlant()->GetEngine()->GetFPS() + 0.5);
    const auto shownFrames = [fps](const CZETimeStatic& time) {
        return ((time.m_nHours * 60 + time.m_nMinutes) * 60 + time.m_nSeconds) * fps + time.m_nFrames;
    };
    EditThroughDock([&](CZETrackEditMarkerDlg& dialog) {
        framesBefore = shownFrames(dialog.m_time);
        prevBefore = ui::IsWindowEnabled(dialog.m_btnPrev.GetSafeHwnd()) != 0;
        nextBefore = ui::IsWindowEnabled(dialog.m_btnNext.GetSafeHwnd()) != 0;
        Type(dialog.m_edtName, u"Changed");
        Press(dialog, CZETrackEditMarkerDlg::ID_NEXT);
        nameAfterNext = dialog.m_edtName.GetWindowText();
        framesAfter = shownFrames(dialog.m_time);
        prevAfter = ui::IsWindowEnabled(dialog.m_btnPrev.GetSafeHwnd()) != 0;
        nextAfter = ui::IsWindowEnabled(dialog.m_btnNext.GetSafeHwnd()) != 0;
        Press(dialog, ui::kit::IDOK);
    });
    EXPECT_EQ(nameAfterNext, u"B");
    EXPECT_EQ(framesBefore, 10) << "the time of the bookmark's position";
    EXPECT_EQ(framesAfter, 50);
    EXPECT_FALSE(prevBefore);
    EXPECT_TRUE(nextBefore);
    EXPECT_TRUE(prevAfter);
    EXPECT_FALSE(nextAfter);
    EXPECT_EQ(Ruler()->GetCursorFrame(), 50);
    EXPECT_EQ(Wide(Mark(0)->m_name), u"A");
    EXPECT_EQ(Wide(Mark(1)->m_name), u"B");
}

// Delete ends the run with IDOK and flag 0x10, writing nothing; through the
// dock the bookmark is then deleted as one undo step.
TEST_F(MarkerDialog, DeleteEndsWithOkAndTheFlagWritingNothing)
{
    const int index = AddAt(20, u"Keep");
    AddAt(60, u"Other");
    List().SelectItem(index, true);
    {
        CZETrackEditMarkerDlg dialog(m_dock.get(), m_parent.get());
        ui::testkit::OnNextModal([&](ui::HWND) {
            ui::testkit::DrainPosted();
            Type(dialog.m_edtName, u"Renamed");
            dialog.m_nSelectedColor = ZE_GetMarkerPalette()[1];
            Press(dialog, CZETrackEditMarkerDlg::ID_DELETE);
        });
        EXPECT_EQ(dialog.DoModal(), ui::kit::IDOK);
        EXPECT_EQ(dialog.m_nMarkerFlags & ZE_MARKER_DLG_DELETE, ZE_MARKER_DLG_DELETE);
    }
    EXPECT_EQ(Wide(Mark(index)->m_name), u"Keep");
    EXPECT_EQ(Mark(index)->m_nColor, CZEBookmarkData::kDefaultColor);
    ASSERT_EQ(List().GetCount(), 2);

    List().SelectItem(index, true);
    EditThroughDock([&](CZETrackEditMarkerDlg& dialog) { Press(dialog, CZETrackEditMarkerDlg::ID_DELETE); });
    ASSERT_EQ(List().GetCount(), 1);
    EXPECT_EQ(Wide(Mark(0)->m_name), u"Other");
    ZE_Undo();
    EXPECT_EQ(List().GetCount(), 2);
}

// Cancel writes nothing and marks nothing modified.
TEST_F(MarkerDialog, CancelWritesNothing)
{
    const int index = AddAt(30, u"Name");
    ClearModified();
    EditThroughDock([&](CZETrackEditMarkerDlg& dialog) {
        Type(dialog.m_edtName, u"Other");
        Press(dialog, ui::kit::IDCANCEL);
    });
    EXPECT_EQ(Wide(Mark(index)->m_name), u"Name");
    EXPECT_FALSE(Modified());
}

// A press on one chip released over another selects the one released over,
// and OK stores its colour.
TEST_F(MarkerDialog, AChipReleasedOverIsTheColourSaved)
{
    const int index = AddAt(30, u"Name");
    EditThroughDock([&](CZETrackEditMarkerDlg& dialog) {
        ASSERT_EQ(dialog.m_chipRects.size(), ZE_GetMarkerPalette().size());
        auto centre = [&](int chip) {
            const gdi::RECT& r = dialog.m_chipRects[size_t(chip)];
            return ui::MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        };
        dialog.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, centre(2));
        dialog.SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, centre(5));
        dialog.SendMessage(ui::WM_LBUTTONUP, 0, centre(5));
        EXPECT_EQ(dialog.m_nSelectedColor, ZE_GetMarkerPalette()[5]);
        Press(dialog, ui::kit::IDOK);
    });
    EXPECT_EQ(Mark(index)->m_nColor, ZE_GetMarkerPalette()[5]);
}

// Without a selected bookmark the editor opens nothing (a modal run here
// would fail the test) and answers 0; the bookmarks stay as they were.
TEST_F(MarkerDialog, NoSelectedBookmarkOpensNothing)
{
    AddAt(20, u"A");
    List().SetSelection(CQFItemSelect(), 0, false);
    ASSERT_LT(List().GetSelectedIndex(), 0);
    bool opened = false;
    ui::testkit::OnNextModal([&](ui::HWND window) {
        opened = true;
        ui::SendMessage(window, ui::WM_COMMAND, ui::kit::IDCANCEL, 0);
    });
    EXPECT_EQ(m_dock->EditSelectedBookmark(), 0);
    ui::testkit::OnNextModal(nullptr);
    EXPECT_FALSE(opened);
    EXPECT_EQ(Wide(Mark(0)->m_name), u"A");
}

} // namespace
