// The colour palette pop-up: its size and place under the owner (kept on the
// owner's monitor), the 79 swatches and their hit rectangles, the selection
// shown on opening, a swatch click (posted (4, 0)), the empty user slot, the
// extended-dialog button (sent (4, 11156)), the reset button, the opacity
// row, and the close request on deactivation only with the pointer off the
// owner. Run at 1.0 and, in a process of its own, at 1.5.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ProcessScale.h"
#include "ZEColorPaletteDlg.h"
#include "ZENotify.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class UserColors : public CZESettingStore {
public:
    void GetValue(int, int, uint8_t&) const override {}
    void GetValue(int, int, CVXWString&) const override {}
    void GetValue(int section, int key, std::vector<uint32_t>& value) const override
    {
        if (section == 5 && key == 0)
            value = list;
    }
    void SetValue(int section, int key, const std::vector<uint32_t>& value) override
    {
        if (section == 5 && key == 0)
            list = value, ++writes;
    }
    std::vector<uint32_t> list;
    int writes = 0;
};

class ColorPalette : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureProcessScale();
        if (!std::getenv("VX_WND_TEST_DPI")) {
            ScreenOverride screen;
            screen.monitors.push_back({RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}});
            Screen::SetOverride(screen);
        }
        ZE_SetSettingStore(&store);
        owner.SetWindowPos(nullptr, 100, 100, 60, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void TearDown() override
    {
        testkit::DrainPosted();
        ZE_SetSettingStore(nullptr);
        if (!std::getenv("VX_WND_TEST_DPI"))
            Screen::ClearOverride();
    }
    std::unique_ptr<CZEColorPaletteDlg> Open(uint32_t color, int style = 0, int opacity = 100)
    {
        auto dlg = std::make_unique<CZEColorPaletteDlg>(color, style, opacity, &owner);
        EXPECT_TRUE(dlg->Create(ZE_COLOR_PALETTE_TEMPLATE, &owner));
        dlg->ShowWindow(SW_SHOW);
        testkit::DrainPosted();
        owner.Clear();
        return dlg;
    }
    void Click(CZEColorPaletteDlg& dlg, POINT p)
    {
        dlg.SendMessage(WM_LBUTTONDOWN, 1, MAKELPARAM(p.x, p.y));
        dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    std::vector<testkit::SpyMessage> Notified() const { return owner.Of(ZE_CTRL_NOTIFY); }

    CZEUIResources resources;
    UserColors store;
    testkit::SpyParent owner;
};

TEST_F(ColorPalette, SizeAndPlaceUnderTheOwnerStayOnItsMonitor)
{
    const struct {
        int ownerX, ownerY, style;
        bool right, bottom; // pushed back from the monitor's right or bottom edge
    } cases[] = {
        {100, 100, 0, false, false},
        {100, 100, 3, false, false},
        {1900, 1060, 0, true, true},
        {1900, 1060, 1, true, true},
        {-40, -60, 0, false, false}, // left and above: to the monitor's top-left
    };
    for (const auto& c : cases) {
        owner.SetWindowPos(nullptr, c.ownerX, c.ownerY, 60, 30, SWP_NOZORDER | SWP_NOACTIVATE);
        auto dlg = Open(0x123456, c.style);
        RECT r;
        dlg->GetWindowRect(&r);
        const int w = S(255), h = S(350) + (c.style ? S(72) : 0);
        EXPECT_EQ(r.right - r.left, w) << c.ownerX;
        EXPECT_EQ(r.bottom - r.top, h) << c.ownerX;
        EXPECT_EQ(r.left, c.right ? 1920 - w : std::max(0, c.ownerX)) << c.ownerX;
        EXPECT_EQ(r.top, c.bottom ? 1080 - h : std::max(0, c.ownerY + 30)) << c.ownerX;
    }
}

TEST_F(ColorPalette, SwatchesAndChildrenFollowTheOpacityRow)
{
    for (int style : {0, 2}) {
        auto dlg = Open(0x123456, style);
        const int extra = style ? S(72) : 0;
        ASSERT_EQ(dlg->m_groupA.size(), 10u);
        ASSERT_EQ(dlg->m_groupB.size(), 50u);
        ASSERT_EQ(dlg->m_groupC.size(), 10u);
        ASSERT_EQ(dlg->m_hitRects.size(), 79u);
        // Group B: columns 23 apart, the bars top, middle ... bottom.
        EXPECT_EQ(dlg->m_groupB[9]->m_rect.left, S(16 + 9 * 23));
        EXPECT_EQ(dlg->m_groupB[40]->m_rect.bottom, S(123));
        EXPECT_EQ(dlg->m_groupB[0]->m_nShape, int(CZEColorCtrl::Top));
        EXPECT_EQ(dlg->m_groupB[25]->m_nShape, int(CZEColorCtrl::Middle));
        EXPECT_EQ(dlg->m_groupB[45]->m_nShape, int(CZEColorCtrl::Bottom));
        EXPECT_EQ(dlg->m_groupA[1]->m_rect.left, S(33) + S(5));
        EXPECT_EQ(dlg->m_groupC[9]->m_rect.top, S(184));
        EXPECT_EQ(dlg->m_hitRects[70].top, S(261) + extra); // the user row
        RECT client;
        dlg->GetClientRect(&client);
        const struct {
            Wnd* child;
            RECT expected;
        } children[] = {
            {&dlg->m_presetLabel, RECT{S(15), S(159), S(15) + client.right - S(17), S(159) + S(16)}},
            {&dlg->m_userLabel, RECT{S(15), S(236) + extra, S(15) + client.right - S(17), S(236) + extra + S(16)}},
            {&dlg->m_resetButton, RECT{client.right - S(33), S(263) + extra, client.right - S(33) + S(16),
                                       S(263) + extra + S(16)}},
            {&dlg->m_moreButton, RECT{S(1), client.bottom - S(40), S(1) + client.right - S(3), client.bottom - S(8)}},
        };
        for (const auto& c : children) {
            RECT r;
            c.child->GetWindowRect(&r);
            dlg->ScreenToClient(reinterpret_cast<POINT*>(&r.left));
            dlg->ScreenToClient(reinterpret_cast<POINT*>(&r.right));
            EXPECT_EQ(r.left, c.expected.left) << style;
            EXPECT_EQ(r.top, c.expected.top) << style;
            EXPECT_EQ(r.right, c.expected.right) << style;
            EXPECT_EQ(r.bottom, c.expected.bottom) << style;
        }
        RECT row;
        dlg->m_opacityRow.GetWindowRect(&row);
        EXPECT_EQ(row.right - row.left, style ? client.right - S(34) : 0);
        EXPECT_EQ(row.bottom - row.top, style ? S(56) : 0);
    }
}

TEST_F(ColorPalette, TheOwnersColourStartsSelectedAndAClickPostsTheChoice)
{
    auto dlg = Open(0x3539E5); // group B, row 3, column 3
    int selected = 0;
    for (const auto& s : dlg->m_groupB)
        selected += (s->m_nState & CZEColorCtrl::Selected) ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(dlg->m_groupB[22]->m_nState & CZEColorCtrl::Selected);
    // A colour of no group selects nothing.
    auto none = Open(0x010203);
    for (auto* group : {&none->m_groupA, &none->m_groupB, &none->m_groupC})
        for (const auto& s : *group)
            EXPECT_EQ(s->m_nState & CZEColorCtrl::Selected, 0u);

    // A click on group C's third swatch: selected colour, (4, 0) posted after the click.
    const RECT r = dlg->m_groupC[2]->m_rect;
    Click(*dlg, POINT{r.left + 3, r.top + 3});
    EXPECT_EQ(dlg->GetSelectedColor(), 0x2DC0FEu);
    EXPECT_TRUE(Notified().empty());
    testkit::DrainPosted();
    ASSERT_EQ(Notified().size(), 1u);
    EXPECT_EQ(Notified()[0].wParam, 4u);
    EXPECT_EQ(Notified()[0].lParam, 0);
    EXPECT_TRUE(Notified()[0].posted);
    EXPECT_FALSE(dlg->m_groupB[22]->m_nState & CZEColorCtrl::Selected);

    // An empty user slot: nothing chosen, nothing sent.
    owner.Clear();
    const RECT empty = dlg->m_pUserColors->m_swatches[8]->m_rect;
    Click(*dlg, POINT{empty.left + 3, empty.top + 3});
    testkit::DrainPosted();
    EXPECT_TRUE(Notified().empty());
    EXPECT_EQ(dlg->GetSelectedColor(), 0x2DC0FEu);
    // A press off every swatch passes nothing on.
    Click(*dlg, POINT{S(200), S(150)});
    testkit::DrainPosted();
    EXPECT_TRUE(Notified().empty());
}

TEST_F(ColorPalette, ButtonsAndOpacityReachTheOwner)
{
    auto dlg = Open(0xFFFFFF, 1, 40);
    EXPECT_EQ(dlg->m_opacityRow.m_nValue, 40);
    // The extended dialog is asked for at once.
    dlg->SendMessage(WM_COMMAND, ZE_PALETTE_MORE_COLORS, 0);
    ASSERT_EQ(Notified().size(), 1u);
    EXPECT_EQ(Notified()[0].wParam, 4u);
    EXPECT_EQ(Notified()[0].lParam, 11156);
    EXPECT_FALSE(Notified()[0].posted);
    // Reset: the defaults back and stored.
    store.list = {1, 2, 3};
    dlg->m_pUserColors->m_swatches[0]->m_nColor = 1;
    dlg->SendMessage(WM_COMMAND, ZE_PALETTE_RESET_USER, 0);
    EXPECT_EQ(store.list, ZE_GetDefaultUserColors());
    EXPECT_EQ(dlg->m_pUserColors->m_swatches[0]->m_nColor, 0x676DF2u);
    // A slider move in the opacity row: the opacity follows, (4, 0) posted.
    owner.Clear();
    dlg->m_opacityRow.m_slider.SetPos(75);
    dlg->m_opacityRow.SendMessage(WM_HSCROLL, ZE_PackScroll(5, 75),
                                  reinterpret_cast<LPARAM>(dlg->m_opacityRow.m_slider.GetSafeHwnd()));
    testkit::DrainPosted();
    EXPECT_EQ(dlg->GetOpacity(), 75);
    EXPECT_EQ(static_cast<CZEIntNumCtrl*>(dlg->m_opacityRow.GetNumCtrl())->m_nValue, 75);
    ASSERT_EQ(Notified().size(), 1u);
    EXPECT_EQ(Notified()[0].wParam, 4u);
    EXPECT_TRUE(Notified()[0].posted);
}

TEST_F(ColorPalette, TheOpacityRowIsALabelledPercentRowOnThePalettesGrey)
{
    auto dlg = Open(0xFFFFFF, 1, 40);
    CZECommonCtrlWnd& row = dlg->m_opacityRow;
    ASSERT_NE(row.GetNumCtrl(), nullptr);
    // Its label, in a column as wide as the wider of the two palette labels.
    const CVXWString label = ZE_LoadString(6036);
    EXPECT_EQ(row.m_label.GetWindowText(), std::u16string(label.GetString() ? label.GetString() : u""));
    const int ids[2] = {7166, 6036};
    RECT r;
    row.m_label.GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, ZE_GetMaxTextWidthById(ids, 2, dlg->m_hFont) + S(5));
    // Integer values from 0 to 100: typed 150 is taken as 100 and reaches the owner.
    EXPECT_EQ(static_cast<CZEIntNumCtrl*>(row.GetNumCtrl())->m_nValue, 40);
    ASSERT_TRUE(row.GetNumCtrl()->CommitEditText(u"150"));
    testkit::DrainPosted();
    EXPECT_EQ(dlg->GetOpacity(), 100);
    EXPECT_EQ(row.m_slider.GetPos(), 100);
    ASSERT_EQ(Notified().size(), 1u);
    EXPECT_EQ(Notified()[0].wParam, 4u);
    // The row's own surface (the gap before the box and below the line) is
    // the palette's grey, not the panels' darker one.
    const QImage shot = testkit::Render(row.GetSafeHwnd());
    ASSERT_FALSE(shot.isNull());
    RECT box;
    row.GetNumCtrl()->GetWindowRect(&box);
    row.ScreenToClient(reinterpret_cast<POINT*>(&box.left));
    for (const QPoint p : {QPoint(box.left - S(3), S(9)), QPoint(S(20), S(40))})
        EXPECT_EQ(shot.pixel(p) & 0xFFFFFFu, 0x353535u) << p.x() << "," << p.y();
}

TEST_F(ColorPalette, DeactivationAsksToCloseOnlyWithThePointerOffTheOwner)
{
    auto dlg = Open(0xFFFFFF);
    const struct {
        POINT cursor;
        size_t closes;
    } cases[] = {{{130, 115}, 0}, {{500, 500}, 1}, {{99, 115}, 1}, {{159, 129}, 0}};
    for (const auto& c : cases) {
        owner.Clear();
        SetCursorPos(c.cursor.x, c.cursor.y);
        dlg->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
        ASSERT_EQ(Notified().size(), c.closes) << c.cursor.x;
        if (c.closes) {
            EXPECT_EQ(Notified()[0].wParam, 5u);
            EXPECT_EQ(Notified()[0].lParam, 0);
            EXPECT_FALSE(Notified()[0].posted);
        }
    }
    // Activation itself asks nothing.
    owner.Clear();
    dlg->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_TRUE(Notified().empty());
}

} // namespace
