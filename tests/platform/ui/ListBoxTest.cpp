// The kit's list box: item messages and their bad indexes, single and
// extended selection by mouse and keys with LBN_ notifications, owner
// drawing asked of the parent and reflected, scrolling by wheel and bar,
// hot tracking with its hover capture, and caption items.
#include "UiTestSupport.h"
#include "ui/Window.h"
#include "ui/kit/ListBox.h"
#include "ui/kit/ScrollBars.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using namespace kit;

// Notes the id of an item whenever the list draws it itself, then lets the base class draw. An
// empty drawn list after a render therefore means the parent did the drawing.
class ProbeList : public ListBox {
public:
    std::vector<UINT> drawn;
    void DrawItem(DRAWITEMSTRUCT* item) override
    {
        drawn.push_back(item->itemID);
        ListBox::DrawItem(item);
    }
};

class ListBoxTest : public UiTest {
protected:
    void SetUp() override { spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 300); }
    // The list is a child of the spy, so it goes first, while its parent still exists. The base
    // class cleans up last.
    void TearDown() override
    {
        list.DestroyWindow();
        spy.reset();
        UiTest::TearDown();
    }
    // The style and height differ by test, so creation is left to the test and not to SetUp. Rows
    // are set to 20 pixels, which makes y / 20 plus the top index the item under a point, and a
    // height of 100 shows five rows. The control id is 9, which Codes() relies on.
    void Make(uint32_t style, int height = 100)
    {
        ASSERT_TRUE(list.Create(style | WS_VISIBLE | LBS_NOTIFY, RECT{10, 10, 160, 10 + height}, spy.get(), 9));
        list.SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(20, 0));
    }
    // Adds the one-letter strings "a", "b" and so on. In an unsorted, empty list the item's index
    // equals i.
    void Fill(int n)
    {
        for (int i = 0; i < n; ++i)
            list.AddString(std::u16string(1, char16_t(u'a' + i)).c_str());
    }
    // WM_COMMAND carries the control id in the low word and the notification code in the high
    // word. The codes come back in order of arrival, so tests can check their sequence as well as
    // their number.
    std::vector<WPARAM> Codes() const
    {
        std::vector<WPARAM> codes;
        for (const auto& m : spy->Of(WM_COMMAND))
            if (LOWORD(m.wParam) == 9)
                codes.push_back(HIWORD(m.wParam));
        return codes;
    }
    // y is in client coordinates and keys holds extra MK_ flags such as MK_SHIFT. The button-up
    // leaves out MK_LBUTTON, as the button is no longer down by then. Both messages are sent, not
    // posted, so the selection is settled on return.
    void Click(int y, WPARAM keys = 0)
    {
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(20, y));
        list.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(20, y));
    }
    // A negative answer such as LB_ERR is clamped to 0 and gives an empty vector instead of a
    // reversed range. The buffer holds 64 items, more than these tests add.
    std::vector<int> Selected() const
    {
        int items[64];
        const int n = int(list.SendMessage(LB_GETSELITEMS, 64, reinterpret_cast<LPARAM>(items)));
        return std::vector<int>(items, items + std::max(0, n));
    }

    std::unique_ptr<testkit::SpyParent> spy;
    ProbeList list;
};

TEST_F(ListBoxTest, ItemMessagesAndBadIndexes)
{
    Make(LBS_SORT);
    for (const char16_t* t : {u"pear", u"Apple", u"fig"})
        list.AddString(t);
    EXPECT_EQ(list.GetText(0), u"Apple");
    EXPECT_EQ(list.GetText(2), u"pear");
    // The order is now Apple, zz, fig, pear, which the searches below count on.
    EXPECT_EQ(list.InsertString(1, u"zz"), 1); // inserting ignores the sort
    // A start of -1 searches from the top. "F" finds fig at 2 as a prefix, and "PEAR" finds pear
    // at 3 as a whole string, so both searches ignore case.
    EXPECT_EQ(list.SendMessage(LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(u"F")), 2);
    EXPECT_EQ(list.SendMessage(LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(u"PEAR")), 3);
    EXPECT_EQ(list.SetItemData(2, 77), 0);
    EXPECT_EQ(list.GetItemData(2), 77u);
    // The list holds four items, so index 4 is the first one past the end. The text passed along
    // matters to LB_INSERTSTRING, where the bad index must still win over valid text.
    struct Bad {
        UINT message;
        WPARAM wParam;
    } bad[] = {{LB_GETTEXTLEN, 4}, {LB_GETITEMDATA, WPARAM(-1)}, {LB_DELETESTRING, 99}, {LB_SETCURSEL, 4},
               {LB_GETSEL, 4}, {LB_SETTOPINDEX, 12}, {LB_INSERTSTRING, 9}};
    for (const Bad& b : bad)
        EXPECT_EQ(list.SendMessage(b.message, b.wParam, reinterpret_cast<LPARAM>(u"x")), LB_ERR) << b.message;
    // The count is still four, so the refused delete and insert changed nothing.
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.SendMessage(LB_FINDSTRING, 0, 0), LB_ERR);
    // The result is the number of items left, not the deleted index.
    EXPECT_EQ(list.DeleteString(0), 3);
    EXPECT_EQ(list.GetText(0), u"zz");
}

TEST_F(ListBoxTest, SingleSelectionFollowsClicksDragsAndKeys)
{
    Make(0);
    Fill(10);
    // Drops the messages of creation and filling, so that Codes() starts at the first click.
    spy->Clear();
    Click(45); // the third item
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{LBN_SETFOCUS, LBN_SELCHANGE}));
    Click(45); // the same again: no change
    EXPECT_EQ(Codes().size(), 2u);
    // A drag below the list moves the selection on and scrolls.
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 5));
    // 65 / 20 is row 3, still inside the list, so the top index stays at 0.
    list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 65));
    EXPECT_EQ(list.GetCurSel(), 3);
    // y = 140 lies below the 100-pixel list. The selection goes one past the last visible item,
    // from rows 0 to 4 to item 5, and the top moves to 1. It does not jump to 140 / 20 = 7.
    list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 140));
    EXPECT_EQ(list.GetCurSel(), 5);
    EXPECT_EQ(list.GetTopIndex(), 1);
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 140));
    EXPECT_EQ(GetCapture(), nullptr);
    list.SendMessage(WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(list.GetCurSel(), 9);
    // Ten items less a page of five put the top at 5, with item 9 on the last row.
    EXPECT_EQ(list.GetTopIndex(), 5);
    list.SendMessage(WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ListBoxTest, ExtendedSelectionTogglesAndExtendsFromTheAnchor)
{
    // Eight rows of 20 pixels fit into 200, so nothing scrolls and y / 20 stays the item index
    // throughout.
    Make(LBS_EXTENDEDSEL, 200);
    Fill(8);
    Click(25);                  // item 1
    Click(105, MK_SHIFT);       // through item 5
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The anchor moves even though the click turned the item off, which the next shift click
    // depends on.
    Click(65, MK_CONTROL);      // item 3 off, the anchor moves there
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 4, 5}));
    // Without MK_CONTROL the range replaces the old selection, so items 1 and 2 drop out.
    Click(145, MK_SHIFT);       // a plain shift click: from 3 to 7 only
    EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(list.SendMessage(LB_GETSELCOUNT), 5);
    EXPECT_EQ(list.SetCurSel(1), LB_ERR); // not for multiple selection
    // Index -1 addresses all items at once.
    list.SetSel(-1, FALSE);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(ListBoxTest, OwnerDrawingAsksTheParentThenTheListItself)
{
    std::vector<UINT> measured;
    spy->onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == WM_MEASUREITEM) {
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(m.lParam);
            measured.push_back(item->itemID);
            item->itemHeight = 30;
        }
    };
    // The answer must be in place before Create, because the list asks for its item height while
    // it is being created.
    spy->SetAnswer(WM_MEASUREITEM, TRUE);
    // Make() is not used here: it sets the row height to 20 and would overwrite the 30 given by
    // the parent.
    ASSERT_TRUE(list.Create(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VISIBLE, RECT{10, 10, 160, 110}, spy.get(), 9));
    // With LBS_OWNERDRAWFIXED one question, for item 0, settles the height of all rows.
    EXPECT_EQ(measured, (std::vector<UINT>{0}));
    EXPECT_EQ(list.SendMessage(LB_GETITEMHEIGHT), 30);
    Fill(3);
    list.SetCurSel(1);
    testkit::Render(*spy);
    // The parent answered nothing: the list's own DrawItem drew each item.
    const auto draws = spy->Of(WM_DRAWITEM);
    // Three rows of 30 pixels fit into the height of 100, so one render asks for all three items.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(list.drawn, (std::vector<UINT>{0, 1, 2}));
    // The parent that draws takes over.
    list.drawn.clear();
    spy->SetAnswer(WM_DRAWITEM, TRUE);
    // Marks the list for repainting, so that the second render has to ask the parent again.
    list.Invalidate();
    const QImage shot = testkit::Render(*spy);
    EXPECT_TRUE(list.drawn.empty());
    (void)shot;
}

TEST_F(ListBoxTest, SelectedItemsAreDrawnInTheHighlight)
{
    Make(0);
    Fill(3);
    list.SetCurSel(1);
    // Row 1 covers y 20 to 39 and row 0 covers y 0 to 19, so the two samples below hit the
    // selected and an unselected item. x = 2 is close to the left edge, and the mask drops the
    // alpha byte.
    const QImage shot = testkit::Render(list);
    // Drawn by the current (here the plain) manager: its highlight on white.
    EXPECT_EQ(shot.pixel(2, 30) & 0xFFFFFF, 0x0078D7u);
    EXPECT_EQ(shot.pixel(2, 10) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ListBoxTest, WheelAndBarScrollTheTopIndex)
{
    Make(WS_VSCROLL);
    Fill(20);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
    // nMax is the last index, 20 - 1, and nPage is the number of full rows, 100 / 20.
    EXPECT_EQ(info.nMax, 19);
    EXPECT_EQ(info.nPage, 5u);
    // The wheel delta is a signed 16-bit value in the high word. Going through uint16_t keeps its
    // sign from spreading into the bits above.
    list.SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(int16_t(-60))) << 16, 0);
    EXPECT_EQ(list.GetTopIndex(), 0); // half a notch waits
    // The kept -60 and this -180 make -240, two whole notches. At three rows a notch the top index
    // becomes 6.
    list.SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(int16_t(-180))) << 16, 0);
    EXPECT_EQ(list.GetTopIndex(), 6);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 6);
    list.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    // The last full page starts at 20 - 5 = 15, and a page up from there goes back by five.
    EXPECT_EQ(list.GetTopIndex(), 15);
    list.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(list.GetTopIndex(), 10);
    // The call succeeds, though the index asked for is cut to 15.
    EXPECT_EQ(list.SetTopIndex(19), 0);
    EXPECT_EQ(list.GetTopIndex(), 15); // the last page stays full
}

TEST_F(ListBoxTest, HotTrackingHoldsTheMouseWhileOverTheList)
{
    Make(0);
    Fill(3);
    list.EnableHotTracking();
    // No button flag is set, so this is a hover, not a drag.
    list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 45));
    EXPECT_EQ(list.GetHotItem(), 2);
    EXPECT_EQ(GetCapture(), list.GetSafeHwnd());
    // Three rows end at y = 60 and the list at 100. The hot item goes, but the capture stays,
    // since the list still has to learn when the mouse leaves.
    list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 75)); // inside, below the items
    EXPECT_EQ(list.GetHotItem(), -1);
    EXPECT_EQ(GetCapture(), list.GetSafeHwnd());
    // The list is 150 pixels wide, so x = 200 is outside. The move still reaches a captured list,
    // which then lets the mouse go.
    list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200, 45));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ListBoxTest, CaptionItemsAreNeverSelected)
{
    Make(0);
    // The caption takes index 0 like an ordinary item, so the filled strings get indexes 1 and 2.
    EXPECT_EQ(list.AddCaption(u"Group"), 0);
    Fill(2);
    EXPECT_TRUE(list.IsCaptionItem(0));
    EXPECT_FALSE(list.IsCaptionItem(1));
    Click(5);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.SetCurSel(0), LB_ERR);
    list.SetCurSel(2);
    list.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(list.GetCurSel(), 1);
    // Above item 1 there is nothing but the caption, so the selection stays where it is instead of
    // being cleared.
    list.SendMessage(WM_KEYDOWN, VK_UP, 0); // the caption is not a stop
    EXPECT_EQ(list.GetCurSel(), 1);
}

} // namespace
} // namespace uitest
