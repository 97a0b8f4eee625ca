// The pop-up selector with its picture grid, and the tailed bubble: the
// grid's size and buttons, a choice's selection, face and notice (first and
// last item of preset 5, the kept face), closing by a second press or an
// outside click without a notice, the empty grid of an unknown preset; the
// bubble's tail tip at every position. Runs at the process's scale.
#include <gtest/gtest.h>

#include <memory>

#include "ProcessScale.h"
#include "PopupClick.h"
#include "RectCentre.h"
#include "ZEBasePopupWnd.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEPopupLayerWnd.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class PopupSelectorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override { ZE_CreatePopupTracker(); }
    void TearDown() override
    {
        testkit::DrainPosted();
        ZE_ReleasePopupTracker();
    }

    void Make(CZEPopupCtrlWnd& selector)
    {
        const RECT rect{10, 10, 10 + ZE_ScaleInt(200), 10 + ZE_ScaleInt(30)};
        ASSERT_TRUE(ZE_CreateZEWnd(&selector, WS_VISIBLE, &rect, &m_parent, 40));
        testkit::DrainPosted();
        m_parent.Clear();
    }
    void Press(CZEPopupCtrlWnd& selector)
    {
        selector.SendMessage(WM_COMMAND, (WPARAM(BN_CLICKED) << 16) | ZE_POPUPCTRL_BUTTON_ID,
                             reinterpret_cast<LPARAM>(selector.m_btnDrop.GetSafeHwnd()));
    }
    // Opens the grid and clicks item index (0-based).
    void Choose(CZEPopupCtrlWnd& selector, int index)
    {
        Press(selector);
        ASSERT_NE(selector.m_pPopup, nullptr);
        ClickPopupButton(*selector.m_pPopup, index);
        testkit::DrainPosted();
    }
    std::vector<testkit::SpyMessage> Notices() { return m_parent.Of(ZE_CTRL_NOTIFY); }

    CZEUIResources m_resources;
    testkit::SpyParent m_parent{{26}, 500, 300};
};

TEST_F(PopupSelectorTest, TheGridSizesItselfAndReportsTheClickedItem)
{
    testkit::SpyParent owner({}, 200, 100);
    CZEBasePopupWnd popup(&owner, 0x353535, 3333);
    popup.m_nFirstId = 1633, popup.m_nCount = 40, popup.m_nColumns = 8, popup.m_nRows = 5;
    popup.m_nItemWidth = 56, popup.m_nItemHeight = 56;
    ASSERT_TRUE(popup.Create(&owner));
    RECT window;
    popup.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), ZE_ScaleInt(60 * 8 + 16));
    EXPECT_EQ(window.Height(), ZE_ScaleInt(60 * 5 + 16));
    EXPECT_TRUE(GetWindowLong(popup.GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
    ASSERT_NE(popup.GetContent(), nullptr);
    EXPECT_EQ(popup.GetContent()->GetButtonCount(), 40);
    // Row-major: button i in column i mod 8, row i div 8, a gap apart.
    const int w = ZE_ScaleInt(56), gap = ZE_ScaleInt(10) - 2 * ZE_ScaleInt(3);
    const struct {
        int index, column, row;
    } cells[] = {{0, 0, 0}, {7, 7, 0}, {8, 0, 1}, {39, 7, 4}};
    for (const auto& c : cells) {
        const RECT r = popup.GetContent()->ButtonRect(c.index);
        EXPECT_EQ(r.left, c.column * (w + gap)) << c.index;
        EXPECT_EQ(r.top, c.row * (w + gap)) << c.index;
        EXPECT_EQ(GetDlgCtrlID(popup.GetButton(c.index)->GetSafeHwnd()), 10925 + c.index);
    }
    EXPECT_EQ(popup.GetButton(40), nullptr);
    // A press on one button released on another chooses nothing.
    CZEImageButton* third = popup.GetButton(3);
    third->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    third->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-w, 2));
    testkit::DrainPosted();
    EXPECT_TRUE(owner.Of(ZE_CTRL_NOTIFY).empty());
    ClickPopupButton(popup, 9);
    testkit::DrainPosted();
    EXPECT_EQ(popup.m_nValue, 9);
    const auto notices = owner.Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].posted);
    EXPECT_EQ(notices[0].wParam, ZE_NOTIFY_POPUP_ITEM);
    EXPECT_EQ(notices[0].lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(&popup)));
}

TEST_F(PopupSelectorTest, AChoiceSetsTheSelectionTheFaceAndNotifiesTheParent)
{
    const struct {
        bool keepFace;
        int index, selection, face, highlight;
    } cases[] = {
        {false, 0, 1, 1633, 3},   // opened on selection 3
        {false, 39, 40, 1672, 3},
        {true, 39, 40, 1635, -1}, // the face stays, no item highlighted
    };
    for (const auto& c : cases) {
        CZEPopupCtrlWnd selector(3, 5, c.keepFace);
        Make(selector);
        EXPECT_EQ(selector.m_nFaceId, 1635);
        Press(selector);
        ASSERT_NE(selector.m_pPopup, nullptr);
        EXPECT_EQ(selector.m_pPopup->m_nValue, c.highlight);
        EXPECT_EQ(SelectedButtons(*selector.m_pPopup),
                  c.highlight > 0 ? std::vector<int>{c.highlight - 1} : std::vector<int>{});
        EXPECT_TRUE(selector.m_pPopup->IsWindowVisible());
        // The grid opens under the drop button's bottom-left corner.
        RECT button, popup;
        selector.m_btnDrop.GetWindowRect(&button);
        selector.m_pPopup->GetWindowRect(&popup);
        EXPECT_EQ(popup.left, button.left);
        EXPECT_EQ(popup.top, button.bottom);
        selector.m_btnDrop.SetSelect(true, false); // as the kit leaves a pressed drop button
        ClickPopupButton(*selector.m_pPopup, c.index);
        testkit::DrainPosted();
        EXPECT_EQ(selector.m_pPopup, nullptr); // closed
        EXPECT_FALSE(selector.m_btnDrop.IsSelected()); // and the drop button let go
        EXPECT_EQ(selector.m_nSelection, c.selection);
        EXPECT_EQ(selector.m_nFaceId, c.face);
        const auto notices = Notices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_FALSE(notices[0].posted);
        EXPECT_EQ(notices[0].wParam, 26u);
        EXPECT_TRUE(notices[0].hasRecord);
        EXPECT_EQ(notices[0].kind, 25);
        EXPECT_EQ(notices[0].sender, static_cast<void*>(static_cast<Wnd*>(&selector)));
        EXPECT_TRUE(notices[0].value.empty());
        selector.DestroyWindow();
        m_parent.Clear();
    }
}

TEST_F(PopupSelectorTest, ASecondPressOrAnOutsideClickClosesSilently)
{
    CZEPopupCtrlWnd selector(1, 5, false);
    Make(selector);
    Press(selector);
    ASSERT_NE(selector.m_pPopup, nullptr);
    EXPECT_EQ(ZE_GetPopupTracker()->m_pCurrent, selector.m_pPopup.get());
    Press(selector);
    EXPECT_EQ(selector.m_pPopup, nullptr);
    EXPECT_EQ(ZE_GetPopupTracker()->m_pCurrent, nullptr);
    // Outside: the pop-up's code 6.
    Press(selector);
    ASSERT_NE(selector.m_pPopup, nullptr);
    selector.m_pPopup->OnOutsideClick(1, QPoint(-500, -500), 0);
    testkit::DrainPosted();
    EXPECT_EQ(selector.m_pPopup, nullptr);
    EXPECT_EQ(selector.m_nSelection, 1);
    EXPECT_TRUE(Notices().empty());
    // A notice from a pop-up that is not its own changes nothing.
    CZEBasePopupWnd stranger(&selector, 0x353535, 3333);
    Press(selector);
    EXPECT_EQ(selector.SendMessage(ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_OUTSIDE,
                                   reinterpret_cast<LPARAM>(static_cast<Wnd*>(&stranger))),
              1);
    EXPECT_NE(selector.m_pPopup, nullptr);
}

TEST_F(PopupSelectorTest, PresetsOutsideTheTableGiveAnEmptyGrid)
{
    const struct {
        int kind, first, count, columns, rows, w, h;
    } presets[] = {
        {0, 1198, 5, 5, 1, 48, 30}, {5, 1633, 40, 8, 5, 56, 56}, {36, 4140, 53, 5, 11, 30, 30},
        {37, 843, 21, 5, 5, 40, 40}, {38, 0, 0, 0, 0, 0, 0},      {-1, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& p : presets) {
        CZEPopupCtrlWnd selector(1, p.kind, false);
        EXPECT_EQ(selector.m_nFirstId, p.first) << p.kind;
        EXPECT_EQ(selector.m_nCount, p.count) << p.kind;
        EXPECT_EQ(selector.m_nColumns, p.columns) << p.kind;
        EXPECT_EQ(selector.m_nRows, p.rows) << p.kind;
        EXPECT_EQ(selector.m_nItemWidth, p.w) << p.kind;
        EXPECT_EQ(selector.m_nItemHeight, p.h) << p.kind;
    }
    CZEPopupCtrlWnd empty(1, 38, false);
    Make(empty);
    EXPECT_EQ(empty.m_nFaceId, 0);
    Press(empty);
    ASSERT_NE(empty.m_pPopup, nullptr);
    RECT window;
    empty.m_pPopup->GetWindowRect(&window);
    EXPECT_EQ(window.Width(), ZE_ScaleInt(16));
    EXPECT_EQ(empty.m_pPopup->GetButton(0), nullptr);
}

TEST_F(PopupSelectorTest, TheBubblesTailTipStandsAtEachPosition)
{
    CZEPopupLayerWnd bubble;
    ASSERT_TRUE(bubble.CreateLayer(&m_parent));
    bubble.SetWindowPos(nullptr, 0, 0, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    bubble.m_nTailWidth = 20;
    bubble.m_nTailHeight = 10;
    const int o = bubble.m_nOutlineWidth;
    EXPECT_EQ(o, int(ZE_GetScaleFactor() + 0.5));
    // After both insets: x = y = 10 + o, width 180 - 2o, height 80 - 2o.
    const int x = 10 + o, y = 10 + o, w = 180 - 2 * o, h = 80 - 2 * o, R = x + w, B = y + h;
    const struct {
        int pos, offset, tipX, tipY;
    } tips[] = {
        {1, 0, x + w / 6, y - 10},         {2, 0, x + w / 2, y - 10},         {3, 0, x + 5 * w / 6, y - 10},
        {4, 0, x - 10, y + h / 6},         {5, 0, x - 10, y + h / 2},         {6, 0, x - 10, y + 5 * h / 6},
        {7, 0, R + 10, y + h / 6},         {8, 0, R + 10, y + h / 2},         {9, 0, R + 10, y + 5 * h / 6},
        {10, 0, x + w / 6, B + 10},        {11, 0, x + w / 2, B + 10},        {12, 0, x + 5 * w / 6, B + 10},
        {1, 30, x + 30 + 10, y - 10},      {3, 30, x + w - 30 - 10, y - 10}, {7, 15, R + 10, y + 15 + 10},
        {12, 30, x + w - 30 - 10, B + 10},
    };
    for (const auto& t : tips) {
        bubble.m_nTailPos = t.pos;
        bubble.m_nTailOffset = t.offset;
        bubble.m_ptTailTip = POINT{-1, -1};
        bubble.BuildPath();
        EXPECT_EQ(bubble.m_ptTailTip.x, t.tipX) << t.pos << "/" << t.offset;
        EXPECT_EQ(bubble.m_ptTailTip.y, t.tipY) << t.pos << "/" << t.offset;
        // The tip lies on the outline; the body's centre inside it.
        EXPECT_TRUE(bubble.m_path.controlPointRect().adjusted(-1, -1, 1, 1).contains(QPointF(t.tipX, t.tipY)));
    }
    EXPECT_EQ(bubble.m_rcBody.left, 10);
    EXPECT_EQ(bubble.m_rcBody.bottom, 90);
    // Position 0: no tail; the path stays inside the body.
    bubble.m_nTailPos = 0;
    bubble.m_ptTailTip = POINT{-1, -1};
    bubble.BuildPath();
    EXPECT_EQ(bubble.m_ptTailTip.x, -1);
    EXPECT_TRUE(QRectF(x - 0.5, y - 0.5, w + 1, h + 1).contains(bubble.m_path.boundingRect()));
    // Painting: the body in the fill colour, the corners transparent.
    bubble.m_nArcSize = 16;
    bubble.m_nTailPos = 11;
    bubble.BuildPath();
    bubble.Show(true);
    const QImage shot = testkit::Render(bubble.GetSafeHwnd());
    EXPECT_EQ(shot.pixelColor(100, 50), QColor(0x2D, 0x2D, 0x2D));
    EXPECT_EQ(shot.pixelColor(x, y).alpha(), 0); // cut by the corner arc
    EXPECT_EQ(shot.pixelColor(100, B + 5).alpha(), 255); // inside the tail
    EXPECT_EQ(shot.pixelColor(60, B + 5).alpha(), 0);
}

} // namespace
