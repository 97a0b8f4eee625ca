// The image-button strip: its grid (10 buttons in 5 columns take 370 x 90 at
// 100 %), a click's selection and notice in radio mode and without it (a
// click on the selected button notifies again), SelectButton without a
// notice, and tooltips from consecutive string ids. Runs at the process's
// scale.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEImgBtnWnd.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEToolTipCtrl.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class ImgBtnStripTest : public ::testing::Test {
protected:
    // The scale has to be settled before any test calls ZE_ScaleInt, as both the windows and the
    // expected sizes are computed with it.
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void TearDown() override { testkit::DrainPosted(); }

    void Make(CZEImgBtnWnd& strip, int columns)
    {
        // The column count is set before the window is created, so the buttons are laid out with
        // it from the start.
        strip.m_nColumns = columns;
        const RECT rect{0, 0, ZE_ScaleInt(400), ZE_ScaleInt(200)};
        ASSERT_TRUE(ZE_CreateZEWnd(&strip, WS_VISIBLE, &rect, &m_parent, 41));
        testkit::DrainPosted();
        // Drops whatever creation sent to the parent, so that notices counted later come from the
        // test's own actions.
        m_parent.Clear();
    }
    void Click(CZEImgBtnWnd& strip, int index)
    {
        // Sends what a clicked button sends its parent: the id in the low word, BN_CLICKED (0) in
        // the high word and the button's handle. SendMessage returns only after handling, so the
        // selection can be read at once.
        strip.SendMessage(WM_COMMAND, ZE_IMGBTN_FIRST_ID + UINT(index),
                          reinterpret_cast<LPARAM>(strip.m_buttons[size_t(index)]->GetSafeHwnd()));
    }
    RECT ChildRect(CZEImgBtnWnd& strip, int index)
    {
        RECT r;
        strip.m_buttons[size_t(index)]->GetWindowRect(&r);
        // The window rectangle is in screen coordinates, so both corners are converted to place
        // the button relative to the strip.
        POINT tl{r.left, r.top}, br{r.right, r.bottom};
        strip.ScreenToClient(&tl);
        strip.ScreenToClient(&br);
        return RECT{tl.x, tl.y, br.x, br.y};
    }

    CZEUIResources m_resources;
    testkit::SpyParent m_parent{{26}, 500, 300};
};

TEST_F(ImgBtnStripTest, TheButtonsFillAGridOfCellsWithGaps)
{
    CZEImgBtnWnd strip(3900, 10, 0, true);
    Make(strip, 5);
    ASSERT_EQ(strip.m_buttons.size(), 10u);
    RECT extent{0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        const RECT r = ChildRect(strip, i);
        // A cell is the 66 x 40 button plus a gap of 10 each way, hence steps of 76 and 50. At 100
        // % button 7 is in column 2 of row 1, so it starts at 152, 50.
        EXPECT_EQ(r.left, (i % 5) * ZE_ScaleInt(76)) << i;
        EXPECT_EQ(r.top, (i / 5) * ZE_ScaleInt(50)) << i;
        EXPECT_EQ(r.Width(), ZE_ScaleInt(66));
        EXPECT_EQ(r.Height(), ZE_ScaleInt(40));
        EXPECT_EQ(strip.m_buttons[size_t(i)]->GetDlgCtrlID(), int(ZE_IMGBTN_FIRST_ID) + i);
        // Collects the far edges of the buttons. No gap follows the last column or row, so at 100
        // % the extent is 4 * 76 + 66 = 370 by 50 + 40 = 90.
        extent.right = std::max(extent.right, r.right);
        extent.bottom = std::max(extent.bottom, r.bottom);
    }
    // At 100 % two rows of five take 370 x 90.
    EXPECT_EQ(extent.right, 4 * ZE_ScaleInt(76) + ZE_ScaleInt(66));
    EXPECT_EQ(extent.bottom, ZE_ScaleInt(50) + ZE_ScaleInt(40));
    if (ZE_ScaleInt(100) == 100) {
        EXPECT_EQ(extent.right, 370);
        EXPECT_EQ(extent.bottom, 90);
    }
    // Every button shows its own picture, framed and inset by 3 pixels.
    EXPECT_EQ(strip.m_buttons[3]->m_nHorzInset, 3);
    EXPECT_TRUE(strip.m_buttons[3]->m_nStyle & ZE_BTN_STYLE_FRAMED);
    EXPECT_TRUE(strip.m_buttons[0]->IsSelected());
}

TEST_F(ImgBtnStripTest, AClickSelectsAndNotifiesWhileSelectButtonOnlySelects)
{
    const struct {
        bool radio;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        CZEImgBtnWnd strip(3900, 4, 1, c.radio);
        Make(strip, 4);
        // Button 1 is the initial one, but it is drawn selected only in radio mode.
        EXPECT_EQ(strip.m_buttons[1]->IsSelected(), c.radio);
        for (int index : {3, 3, 0}) { // the selected button again still notifies
            Click(strip, index);
            EXPECT_EQ(strip.m_nSelected, index);
            // Checks all four buttons, so a previous selection that was not cleared would show.
            // Without radio mode m_nSelected still follows the click, yet no button looks
            // selected.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(strip.m_buttons[size_t(i)]->IsSelected(), c.radio && i == index) << i;
        }
        const auto notices = m_parent.Of(ZE_CTRL_NOTIFY);
        ASSERT_EQ(notices.size(), 3u);
        for (const auto& n : notices) {
            EXPECT_FALSE(n.posted);
            EXPECT_EQ(n.wParam, 26u);
            EXPECT_EQ(n.kind, 25);
            EXPECT_TRUE(n.value.empty());
            // The cast to Wnd* comes first because a base class pointer may differ from the
            // object's own address once both are void*.
            EXPECT_EQ(n.sender, static_cast<void*>(static_cast<Wnd*>(&strip)));
        }
        // Forgets the three click notices, so the empty list below speaks for SelectButton alone.
        m_parent.Clear();
        strip.SelectButton(2);
        EXPECT_EQ(strip.m_nSelected, 2);
        EXPECT_EQ(strip.m_buttons[2]->IsSelected(), c.radio);
        EXPECT_FALSE(strip.m_buttons[0]->IsSelected());
        EXPECT_EQ(strip.m_nInitial, 1);
        EXPECT_TRUE(m_parent.Of(ZE_CTRL_NOTIFY).empty());
    }
}

TEST_F(ImgBtnStripTest, TooltipsComeFromConsecutiveStrings)
{
    CZEImgBtnWnd strip(3900, 3, 0, false);
    Make(strip, 3);
    strip.SetTooltips(7950);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(strip.m_buttons[size_t(i)]->GetToolTip(), nullptr) << i;
        // The expected text is loaded by id from the same strings, so the test doesn't depend on
        // their wording.
        const CVXWString expected = ZE_LoadString(7950 + i);
        EXPECT_EQ(strip.m_buttons[size_t(i)]->GetToolTip()->GetText(), std::u16string(expected.GetString()));
    }
}

} // namespace
