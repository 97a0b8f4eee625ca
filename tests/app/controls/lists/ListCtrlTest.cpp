// The owner-drawn list control: the selection engine's table (toggle, replace,
// add, extend, remove, lock, silence), its notices through a spy parent, the
// mouse (clicks, empty space, double-clicks, the context menu's parent-rect
// rule, capture kept over a layered window), insertion and removal keeping
// the selection consistent, scrolling by wheel and into view, and painting.
#include <gtest/gtest.h>

#include <memory>

#include "ZEListCtrl.h"
#include "ZEScrollImpl.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Fills its row: selected 0x353535, hovered 0x444444, else 0x222222.
class RowItem : public CZEListItem {
public:
    using CZEListItem::CZEListItem;
    void Draw(gdi::Dc* dc, RECT& running) override
    {
        const RECT r = TakeRect(running);
        // A row that is both selected and hovered takes the selected colour, since that flag is
        // tested first.
        const gdi::COLORREF fill = (m_nFlags & ZE_LIST_ITEM_SELECTED) ? 0x353535
                                   : (m_nFlags & ZE_LIST_ITEM_HOVERED) ? 0x444444
                                                                        : 0x222222;
        // The row's last pixel line stays unfilled, so whatever was painted beneath shows between
        // rows.
        dc->FillSolidRect(RECT{r.left, r.top, r.right, r.bottom - 1}, fill);
    }
};

// Records what reaches the list's own handlers. The menu point is only stored and the base handler
// is not called, while notices are stored and then still handled by the base class.
class RecordingList : public CZEListCtrl {
public:
    using CZEListCtrl::CZEListCtrl;
    void OnContextMenu(POINT point) override { menus.push_back(point); }
    LRESULT OnCtrlNotify(WPARAM code, LPARAM argument) override
    {
        notices.push_back(code);
        return CZEListCtrl::OnCtrlNotify(code, argument);
    }
    std::vector<POINT> menus;
    std::vector<WPARAM> notices;
};

// Only the addresses matter: each row carries one as its item data, so a test can tell which row a
// notice or a lookup means. The array limits Fill to 32 rows.
int g_data[32];

class ListCtrlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26}, 400, 300);
        spy->ShowWindow(SW_SHOW);
        list = std::make_unique<RecordingList>(0, true);
        // Rows are 20 high and the view is 100 high, so five rows fit before the list has to
        // scroll.
        ASSERT_EQ(list->Create(SIZE{200, 20}, RECT{10, 10, 210, 110}, spy.get(), 7), 1);
    }
    void TearDown() override
    {
        // A hover or a button press may have left the capture with the list, and it must be given
        // up before the window goes. The list then goes before its parent, and posted messages are
        // drained last.
        if (GetCapture())
            ReleaseCapture();
        list.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    // Appends count rows, passing true only with the last one, then empties the spy so that a test
    // counts just the notices it causes itself.
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            list->InsertItem(new RowItem(20, &g_data[i]), -1, i == count - 1);
        spy->Clear();
    }
    using Ranges = std::vector<std::pair<int, int>>;
    std::vector<testkit::SpyMessage> Notes() const { return spy->Of(ZE_CTRL_NOTIFY); }
    LPARAM At(int x, int y) const { return MAKELPARAM(x, y); }

    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<RecordingList> list;
};

TEST_F(ListCtrlTest, ToggleExtendAddAndRemoveFollowTheTable)
{
    Fill(10);
    // 0x24 replaces the whole selection with one index and sets the anchor; 0x84 then extends from
    // that anchor, here from 2 to 6.
    list->SelectItem(2, 0x24, false);
    list->SelectItem(6, 0x84, false);
    EXPECT_EQ(list->GetRanges(), (Ranges{{2, 6}}));
    // Taking 4 out of {2, 6} splits it. The upper part {5, 6} stays in the list and the lower part
    // {2, 3} goes to the end, with anchor and end both at 3. Ranges are therefore not kept in
    // index order.
    list->SelectItem(4, 0x54, false); // toggles 4 off
    EXPECT_EQ(list->GetRanges(), (Ranges{{5, 6}, {2, 3}}));
    EXPECT_EQ(list->m_nAnchor, 3);
    EXPECT_EQ(list->m_nEnd, 3);
    EXPECT_FALSE(list->GetItem(4)->m_nFlags & ZE_LIST_ITEM_SELECTED);
    EXPECT_TRUE(list->GetItem(5)->m_nFlags & ZE_LIST_ITEM_SELECTED);
    list->SelectItem(8, 0x54, false); // not selected: added
    EXPECT_EQ(list->GetRanges(), (Ranges{{5, 6}, {2, 3}, {8, 8}}));
    std::vector<int> indices;
    // The indices come out sorted although the ranges are not: 2 + 2 + 1 = 5 of them.
    EXPECT_EQ(list->GetSelectedIndices(indices), 5);
    EXPECT_EQ(indices, (std::vector<int>{2, 3, 5, 6, 8}));

    list->SelectItem(3, 0x24, false);
    EXPECT_EQ(list->GetRanges(), (Ranges{{3, 3}}));
    EXPECT_FALSE(list->GetItem(8)->m_nFlags & ZE_LIST_ITEM_SELECTED);
    list->SelectItem(7, 0x84, false);
    EXPECT_EQ(list->GetRanges(), (Ranges{{3, 7}}));
    // Extending turns around the anchor 3: the range {3, 7} becomes {1, 3}, and rows 4 to 7 lose
    // their selected flag.
    list->SelectItem(1, 0x84, false);
    EXPECT_EQ(list->GetRanges(), (Ranges{{1, 3}}));
    EXPECT_FALSE(list->GetItem(5)->m_nFlags & ZE_LIST_ITEM_SELECTED);
    EXPECT_EQ(list->m_current.index, 3); // the anchor stays current

    // Removing the middle of {1, 3} splits it the same way, upper part first.
    list->SelectItem(2, 0x01, false); // removes one index
    EXPECT_EQ(list->GetRanges(), (Ranges{{3, 3}, {1, 1}}));
    list->SelectItem(5, 0x44, false);
    list->SelectItem(5, 0x44, false); // an identical range is not added twice
    EXPECT_EQ(list->GetRanges(), (Ranges{{3, 3}, {1, 1}, {5, 5}}));
    const CZEItemSelect sixth{6, 0, list->GetItem(6)};
    EXPECT_FALSE(list->SetSelection(&sixth, 0x100, false)); // no rule: no change
    EXPECT_EQ(list->GetRanges().size(), 3u);
    // With flags 0 the index is not selected: the call clears everything, the current item
    // included.
    list->SelectItem(0, 0, false);
    EXPECT_TRUE(list->GetRanges().empty());
    EXPECT_EQ(list->m_current.index, -1);
    // Ten rows have the indices 0 to 9, so 10 is refused with 0 and the empty selection stays as
    // it is.
    EXPECT_EQ(list->SelectItem(10, 0x24, false), 0); // past the end
    EXPECT_TRUE(list->GetRanges().empty());
}

TEST_F(ListCtrlTest, SelectionNoticesCarryTheItemDataOnlyWhenOneIsSelected)
{
    Fill(6);
    list->SelectItem(1, 0x24, false);
    // The selection is now {1, 3}, three rows, so no single item's data can stand for it and the
    // notice carries null.
    list->SelectItem(3, 0x84, false);
    auto notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].wParam, 26u);
    EXPECT_EQ(notes[0].kind, 1);
    EXPECT_EQ(notes[0].valuePointer, &g_data[1]);
    EXPECT_EQ(notes[1].valuePointer, nullptr);

    CQFEnableParam quiet;
    // Key 3 set to 1 silences the notices without stopping the selection from changing.
    quiet.m_values = {{3, 1}};
    list->SetEnableParam(&quiet);
    spy->Clear();
    list->SelectItem(4, 0x24, false);
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(list->GetRanges(), (Ranges{{4, 4}})); // still changed

    CQFEnableParam lock;
    // Key 1 set to 1 locks the selection. Key 3 goes back to 0, so the missing notice for row 2
    // below comes from the lock and not from the earlier silence.
    lock.m_values = {{1, 1}, {3, 0}, {4, 0}}; // key 4 drops the selection first
    list->SetEnableParam(&lock);
    EXPECT_TRUE(list->GetRanges().empty());
    EXPECT_FALSE(list->SetSelection(nullptr, 0, false));
    list->SelectItem(2, 0x24, false);
    EXPECT_TRUE(list->GetRanges().empty());
    EXPECT_TRUE(Notes().empty());
}

TEST_F(ListCtrlTest, ClicksSelectClearOrReportEmptySpace)
{
    Fill(3); // 60 pixels of items in a 100-pixel view
    // With rows 20 high, y = 25 falls on row 1.
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(20, 25));
    list->SendMessage(WM_LBUTTONUP, 0, At(20, 25));
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(20, 25));
    list->SendMessage(WM_LBUTTONUP, 0, At(20, 25));
    auto notes = Notes();
    ASSERT_EQ(notes.size(), 2u); // the same selection again, reported again
    for (const auto& n : notes) {
        EXPECT_EQ(n.wParam, 26u);
        EXPECT_EQ(n.valuePointer, &g_data[1]);
    }
    EXPECT_EQ(list->GetRanges(), (Ranges{{1, 1}}));

    // Below the last item with a current item: cleared, reported without a value.
    spy->Clear();
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(20, 80));
    list->SendMessage(WM_LBUTTONUP, 0, At(20, 80));
    notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, 26u);
    EXPECT_EQ(notes[0].valuePointer, nullptr);
    EXPECT_TRUE(list->GetRanges().empty());

    // Nothing current, nothing hovered: code 4 with the list.
    spy->Clear();
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(20, 80));
    list->SendMessage(WM_LBUTTONUP, 0, At(20, 80));
    notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, 4u);
    // The cast to Wnd* comes before the conversion to an integer, because the receiver gets a Wnd
    // address and a base class may lie at another address than the full object.
    EXPECT_EQ(notes[0].lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(list.get())));

    spy->Clear();
    list->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(20, 45));
    notes = Notes();
    // The double-click selects row 2 first and sends code 11 second, so the receiver of 11 already
    // finds the row selected.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].wParam, 26u);
    EXPECT_EQ(notes[1].wParam, 11u);
    EXPECT_EQ(list->GetRanges(), (Ranges{{2, 2}}));
}

TEST_F(ListCtrlTest, InsertingClearsAndRemovingMovesTheSingleSelection)
{
    Fill(5);
    list->SelectItem(3, 0x24, false);
    // Removal hands the item back to the caller, who must delete it. Row 1 lies before the
    // selected row 3, so the selection moves to 2 and still means the same data, g_data[3].
    CZEListItem* gone = list->RemoveItemAt(1);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->m_pUserData, &g_data[1]);
    delete gone;
    EXPECT_EQ(list->m_current.index, 2);
    EXPECT_EQ(list->GetRanges(), (Ranges{{2, 2}}));
    EXPECT_EQ(list->GetItemData(2), &g_data[3]);
    // Four rows of 20 remain, so the valid indices are 0 to 3.
    EXPECT_EQ(list->GetContentLength(), 80);
    EXPECT_EQ(list->RemoveItemAt(4), nullptr); // out of range
    EXPECT_EQ(list->GetItem(-1), nullptr);

    list->InsertItem(new RowItem(20, nullptr), 0);
    EXPECT_EQ(list->m_current.index, -1);
    EXPECT_TRUE(list->GetRanges().empty());
    // A null item gives back the position passed in, so the return value alone does not prove an
    // insertion; the count does.
    EXPECT_EQ(list->InsertItem(nullptr, 3), 3); // nothing inserted
    EXPECT_EQ(list->GetItemCount(), 5);
}

TEST_F(ListCtrlTest, AContextMenuOpensOnlyInsideTheParentsRectangle)
{
    Fill(3);
    list->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, At(30, 15));
    list->SendMessage(WM_RBUTTONUP, 0, At(30, 15));
    testkit::DrainPosted();
    ASSERT_EQ(list->menus.size(), 1u);
    // The point arrives in the list's own client coordinates, without the list's offset of 10 in
    // its parent.
    EXPECT_EQ(list->menus[0].x, 30);
    EXPECT_EQ(list->menus[0].y, 15);
    // The list reaches past its parent's right edge (400): a release there opens nothing.
    list->MoveWindow(300, 10, 200, 100);
    // x = 150 is still inside the 200-wide list, but in the parent it is 300 + 150 = 450, past the
    // edge at 400.
    list->SendMessage(WM_RBUTTONUP, 0, At(150, 15));
    testkit::DrainPosted();
    EXPECT_EQ(list->menus.size(), 1u);
    // The framework messages still reach the list's own operations.
    list->SendMessage(ZE_CTRL_NOTIFY, 9, 0);
    EXPECT_EQ(list->notices, (std::vector<WPARAM>{9}));
    EXPECT_EQ(list->GetScrollStyle(), 0u); // created without scroll-bar styles
}

TEST_F(ListCtrlTest, TheCaptureStaysOverALayeredWindowAboveTheList)
{
    Fill(3);
    POINT origin{0, 0};
    list->ClientToScreen(&origin);
    Wnd layered, plain;
    // In the list's coordinates this window covers x from 100 to 200 over the full height, and the
    // plain one below covers x from 0 to 50 and y from 40 to 100. The three mouse positions below
    // are chosen from these areas.
    ASSERT_TRUE(layered.CreateEx(WS_EX_LAYERED, u"STATIC", u"", WS_POPUP | WS_VISIBLE, origin.x + 100, origin.y,
                                 100, 100, *spy, 0));
    ASSERT_TRUE(plain.CreateEx(0, u"STATIC", u"", WS_POPUP | WS_VISIBLE, origin.x, origin.y + 40, 50, 60, *spy, 0));
    list->SendMessage(WM_MOUSEMOVE, 0, At(20, 5));
    EXPECT_EQ(GetCapture(), list->GetSafeHwnd());
    EXPECT_EQ(list->m_hover.index, 0);
    list->SendMessage(WM_MOUSEMOVE, 0, At(150, 25)); // under the layered window
    EXPECT_EQ(GetCapture(), list->GetSafeHwnd());
    EXPECT_EQ(list->m_hover.index, 1);
    EXPECT_TRUE(list->GetItem(1)->m_nFlags & ZE_LIST_ITEM_HOVERED);
    // By position this would be row 2, but the plain window covers it, so the list drops both the
    // capture and the hover.
    list->SendMessage(WM_MOUSEMOVE, 0, At(20, 45)); // under another window
    EXPECT_NE(GetCapture(), list->GetSafeHwnd());
    EXPECT_EQ(list->m_hover.index, -1);
    EXPECT_FALSE(list->GetItem(1)->m_nFlags & ZE_LIST_ITEM_HOVERED);
}

TEST_F(ListCtrlTest, TheWheelScrollsAndASelectionIsScrolledIntoView)
{
    Fill(20); // 400 pixels in a 100-pixel view
    EXPECT_EQ(list->m_scroll.m_sizeAll.cy, 400);
    EXPECT_EQ(list->m_scroll.m_sizePage.cy, 100);
    // The wheel delta sits in the high word, and a full notch is 120.
    list->SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, -60), 0); // below a notch: nothing
    EXPECT_EQ(list->m_nScrollOffset, 0);
    list->SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, -240), 0);
    // Each notch moves the system's line count times the row height, and scrolling down makes the
    // offset negative. At 3 lines a notch, two notches give -120; row 5 ends exactly at 120, so it
    // is the first visible one. The scroll bar holds the same distance as a positive number.
    EXPECT_EQ(list->m_nScrollOffset, -2 * ZE_GetWheelScrollLines() * 20);
    // The first item whose end is at or below the view's start: the row
    // ending exactly there counts.
    EXPECT_EQ(list->m_nFirstVisible, 2 * ZE_GetWheelScrollLines() - 1);
    EXPECT_EQ(GetScrollPos(*list, SB_VERT), 2 * ZE_GetWheelScrollLines() * 20);
    // Twenty notches up go far beyond the top, and the offset stops at 0.
    list->SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, 120 * 20), 0);
    EXPECT_EQ(list->m_nScrollOffset, 0);

    list->SelectItem(19, 0x24, true);
    // Row 19 ends at 400, so a 100-pixel view must start at 300 to show it whole. Row 14 ends at
    // 300 and counts as first visible.
    EXPECT_EQ(list->m_nScrollOffset, -300);
    EXPECT_EQ(list->m_nFirstVisible, 14);
    CZEItemSelect hit;
    // View position 95 is content position 95 + 300 = 395, which lies in row 19 (380 to 400).
    EXPECT_EQ(list->HitTest(POINT{5, 95}, &hit), 1);
    EXPECT_EQ(hit.index, 19);
}

TEST_F(ListCtrlTest, ItemsPaintOverTheListBackground)
{
    Fill(3);
    list->SelectItem(1, 0x24, true);
    const QImage shot = testkit::Render(*list);
    EXPECT_EQ(shot.pixel(50, 5) & 0xFFFFFF, 0x222222u);  // item 0
    EXPECT_EQ(shot.pixel(50, 25) & 0xFFFFFF, 0x353535u); // item 1, selected
    EXPECT_EQ(shot.pixel(50, 80) & 0xFFFFFF, 0x2D2D2Du); // below the items
}

// The merge gives the smallest range that covers both, so {3, 5} with {7, 7} becomes {3, 7} and
// takes in 6 as well. A range of -1 is empty and takes over the other one; an other range that
// starts at -1 is ignored, even with an end of 9.
TEST(IndexRanges, MergeWidensOnlyByValidRanges)
{
    struct Case {
        int range[2];
        int other[2];
        int expected[2];
    } cases[] = {
        {{3, 5}, {1, 1}, {1, 5}}, {{3, 5}, {7, 7}, {3, 7}}, {{3, 5}, {4, 4}, {3, 5}},
        {{-1, -1}, {2, 6}, {2, 6}}, {{3, 5}, {-1, 9}, {3, 5}},
    };
    for (const Case& c : cases) {
        // The merge writes into its first argument, so each case works on a copy.
        int range[2] = {c.range[0], c.range[1]};
        ZE_MergeIndexRange(range, c.other);
        EXPECT_EQ(range[0], c.expected[0]);
        EXPECT_EQ(range[1], c.expected[1]);
    }
    int range[2] = {3, 5};
    // A null second range leaves the first one unchanged.
    ZE_MergeIndexRange(range, nullptr);
    EXPECT_EQ(range[0], 3);
}

} // namespace
