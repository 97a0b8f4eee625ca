// The caption bar's buttons under the pointer, through the frame's real
// windows offscreen: each turns hot under the pointer and back when it
// leaves, also after its command ran (a window button the command hid, a
// menu the command opened), and the window and icon buttons carry their
// tooltips.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameScreen.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEButton.h"
#include "ZEEngineHost.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEToolTipCtrl.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ui/Input.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/PopupMenu.h"
#include "ui/testkit/InputScript.h"
#include "ui/testkit/TestKit.h"

namespace {

class CaptionButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen();
        ZE_InstallVisualManager();
        m_frame = std::make_unique<CMainFrame>(0);
        ASSERT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        ui::testkit::DrainPosted();
    }
    void TearDown() override
    {
        ui::kit::PopupMenu::CloseActive();
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }

    CZEButton* Button(int id) const
    {
        return dynamic_cast<CZEButton*>(ui::Wnd::FromHandle(ui::GetDlgItem(m_frame->m_wndCaptionBar, id)));
    }
    static ui::POINT Centre(const ui::Wnd& wnd)
    {
        ui::RECT rect;
        wnd.GetWindowRect(&rect);
        return ui::POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // Plays pointer steps (to the capture holder, else to target) and lets
    // whatever they posted run.
    static void Play(ui::HWND target, std::vector<ui::testkit::InputStep> steps)
    {
        ui::testkit::PlayInput(target, std::move(steps));
        ui::testkit::DrainPosted();
    }
    static void Click(const ui::Wnd& button)
    {
        const ui::POINT at = Centre(button);
        Play(button, {{ui::WM_MOUSEMOVE, at, 0}, {ui::WM_LBUTTONDOWN, at, ui::MK_LBUTTON}, {ui::WM_LBUTTONUP, at, 0}});
    }

    PrivateHome m_home;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(CaptionButtons, AButtonTurnsBackWhenThePointerLeavesEvenAfterItsCommand)
{
    CZEButton* maximise = Button(int(ui::SC_MAXIMIZE));
    CZEButton* restore = Button(int(ui::SC_RESTORE));
    ASSERT_TRUE(maximise && restore);
    const ui::POINT away{Centre(m_frame->m_wndCaptionBar).x, Centre(*maximise).y};

    // Over it and off again.
    Play(*maximise, {{ui::WM_MOUSEMOVE, Centre(*maximise), 0}});
    EXPECT_TRUE(maximise->IsHighlighted());
    Play(*maximise, {{ui::WM_MOUSEMOVE, away, 0}});
    EXPECT_FALSE(maximise->IsHighlighted());

    // Its command hides it: it comes back plain, and holds no capture.
    Click(*maximise);
    ASSERT_TRUE(ui::IsZoomed(*m_frame));
    EXPECT_FALSE(maximise->IsHighlighted());
    EXPECT_NE(ui::GetCapture(), maximise->GetSafeHwnd());
    Click(*restore);
    ASSERT_FALSE(ui::IsZoomed(*m_frame));
    ASSERT_TRUE(m_frame->m_wndCaptionBar.IsItemVisible(ZE_CAP_MAXIMIZE));
    EXPECT_FALSE(maximise->IsHighlighted());
    EXPECT_FALSE(restore->IsHighlighted());

    // A menu button stays plain once its menu is open, and after it closes.
    CZEButton* menu = Button(ZE_ID_CAP_MENUS[0]);
    ASSERT_NE(menu, nullptr);
    Click(*menu);
    ASSERT_NE(ui::kit::PopupMenu::GetActive(), nullptr);
    EXPECT_FALSE(menu->IsHighlighted());
    ui::kit::PopupMenu::CloseActive();
    ui::testkit::DrainPosted();
    EXPECT_FALSE(menu->IsHighlighted());

    // A button that stays where it was keeps watching the pointer after its
    // command: the pointer leaving it for the bar turns it back.
    CZEButton* minimise = Button(int(ui::SC_MINIMIZE));
    ASSERT_NE(minimise, nullptr);
    Click(*minimise);
    ASSERT_TRUE(ui::IsIconic(*m_frame));
    Play(m_frame->m_wndCaptionBar, {{ui::WM_MOUSEMOVE, away, 0}});
    EXPECT_FALSE(minimise->IsHighlighted());
}

TEST_F(CaptionButtons, WindowAndIconButtonsCarryTheirTooltips)
{
    const struct {
        int id;
        int text;
    } rows[] = {
        {int(ui::SC_CLOSE), 6879},   {int(ui::SC_MAXIMIZE), 6134}, {int(ui::SC_RESTORE), 6961},
        {int(ui::SC_MINIMIZE), 6133}, {ZE_ID_CAP_SAVE, 6082},       {ZE_ID_CAP_SUPPORT, 7639},
    };
    for (const auto& row : rows) {
        CZEButton* button = Button(row.id);
        ASSERT_NE(button, nullptr) << row.id;
        const std::u16string text(ZE_GetResText(row.text).GetString());
        EXPECT_FALSE(text.empty()) << row.text;
        ASSERT_NE(button->GetToolTip(), nullptr) << row.id;
        EXPECT_EQ(button->GetToolTip()->DisplayText(), text) << row.id;
    }
}

} // namespace
