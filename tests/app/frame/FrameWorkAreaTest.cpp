// The main window on small and large screens with a task bar: the window a
// start opens, its minimum tracking size, a restore after a start that comes
// back maximised, and what a close while maximised saves. The window always
// fits the work area of its monitor; the minimum size is the default window
// size (limited by the monitor) unless the work area is smaller still.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "FrameScreen.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "Registry.h"
#include "TempDir.h"
#include "ZEAppEnv.h"
#include "ZEEngineHost.h"
#include "ZELayoutOverDlg.h"
#include "ZENoticeLook.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

// A screen of one monitor with a task bar along its bottom.
struct ScreenCase {
    const char* name;
    ui::RECT whole;
    ui::RECT work;
    ui::POINT minimum; // the minimum tracking size
};

const ScreenCase kScreens[] = {
    // 895 is higher than the monitor: the monitor's height, then the work
    // area's, which is lower still.
    {"1280x800", {0, 0, 1280, 800}, {0, 0, 1280, 760}, {1280, 760}},
    {"1920x1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {1280, 895}},
};

class FrameWorkArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        ZE_InstallVisualManager();
    }
    void TearDown() override
    {
        CloseFrame();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }

    // noticeWanted: the start's layout notice is not yet dismissed.
    static void UseScreen(const ScreenCase& screen, bool noticeWanted = false, int dpi = 96)
    {
        ui::ScreenOverride over;
        over.dpi = dpi;
        over.monitors = {{screen.whole, screen.work}};
        ui::Screen::SetOverride(over);
        CZEScaleInfo().Init();
        if (!noticeWanted)
            frametest::DismissLayoutNotice();
    }
    CMainFrame& MakeFrame()
    {
        m_frame = std::make_unique<CMainFrame>(0);
        EXPECT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        ui::testkit::DrainPosted();
        return *m_frame;
    }
    void CloseFrame()
    {
        if (m_frame && m_frame->GetSafeHwnd())
            m_frame->SendMessage(ui::WM_CLOSE);
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
    }
    static ui::RECT WindowOf(const CMainFrame& frame)
    {
        ui::RECT window;
        frame.GetWindowRect(&window);
        return window;
    }
    static bool Within(const ui::RECT& window, const ui::RECT& work)
    {
        return window.left >= work.left && window.top >= work.top && window.right <= work.right &&
               window.bottom <= work.bottom;
    }
    static std::string Text(const ui::RECT& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) + "x" +
               std::to_string(r.Height());
    }
    static void WriteDword(const char16_t* name, uint32_t value)
    {
        reg::HKEY key = nullptr;
        ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key,
                                       nullptr),
                  reg::ERROR_SUCCESS);
        reg::RegSetValueExW(key, name, 0, reg::REG_DWORD, reinterpret_cast<const uint8_t*>(&value), 4);
        reg::RegCloseKey(key);
    }
    static std::optional<uint32_t> ReadDword(const char16_t* name)
    {
        reg::HKEY key = nullptr;
        if (reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_READ, &key) !=
            reg::ERROR_SUCCESS)
            return std::nullopt;
        reg::DWORD type = 0, size = 4;
        uint32_t value = 0;
        const bool ok =
            reg::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size) ==
                reg::ERROR_SUCCESS &&
            type == reg::REG_DWORD;
        reg::RegCloseKey(key);
        return ok ? std::optional<uint32_t>(value) : std::nullopt;
    }

    PrivateHome m_home; // the registry stand-in and settings stay private
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(FrameWorkArea, AFirstStartFitsTheWorkAreaWithTheMinimumSizeOfTheScreen)
{
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        UseScreen(screen);
        CMainFrame& frame = MakeFrame();
        const ui::RECT window = WindowOf(frame);
        EXPECT_TRUE(Within(window, screen.work)) << Text(window);
        ui::MINMAXINFO info;
        frame.SendMessage(ui::WM_GETMINMAXINFO, 0, reinterpret_cast<ui::LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, screen.minimum.x);
        EXPECT_EQ(info.ptMinTrackSize.y, screen.minimum.y);
        CloseFrame();
    }
}

// The last run closed maximised: the option brings the window back maximised,
// and a restore gives a normal window inside the work area, which the next
// close saves; what was saved maximised is the normal size, never the
// maximised one.
// A screen the window does not fit (narrower than the default window, or
// lower than its least height) brings the layout notice at the start until
// its box is ticked; one the window fits once it is made lower (1280 x 800
// at 1, full HD at 1.5) or a large one never does.
TEST_F(FrameWorkArea, ASmallScreenShowsTheLayoutNoticeAtTheStartUntilItIsDismissed)
{
    const ScreenCase small{"1024x768", {0, 0, 1024, 768}, {0, 0, 1024, 728}, {1024, 728}};
    const struct {
        const ScreenCase& screen;
        int dpi;
        bool tick;
        std::vector<int> notices; // per start: 1 shown, 0 not
    } cases[] = {{small, 96, false, {1, 1}},      {small, 96, true, {1, 0}},         {kScreens[0], 96, false, {0, 0}},
                 {kScreens[1], 96, true, {0, 0}}, {kScreens[1], 144, false, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + " at " + std::to_string(c.dpi) + (c.tick ? ", ticked" : ""));
        UseScreen(c.screen, true, c.dpi);
        {
            reg::HKEY key = nullptr;
            ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key,
                                           nullptr),
                      reg::ERROR_SUCCESS);
            reg::RegDeleteValueW(key, ZE_LAYOUT_NOTICE_VALUE);
            reg::RegCloseKey(key);
        }
        std::vector<int> notices;
        for (size_t start = 0; start < c.notices.size(); ++start) {
            int shown = 0;
            ui::testkit::OnNextModal([&](ui::HWND window) {
                auto* notice = dynamic_cast<CZELayoutOverDlg*>(ui::Wnd::FromHandle(window));
                if (!notice)
                    return;
                ++shown;
                notice->m_check.SetCheck(c.tick ? 1 : 0);
                notice->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_NOTICE_ID_OK), 0);
            });
            MakeFrame();
            ui::testkit::OnNextModal(nullptr);
            notices.push_back(shown);
            CloseFrame();
        }
        EXPECT_EQ(notices, c.notices);
    }
}

TEST_F(FrameWorkArea, ARestoreAfterAMaximisedStartStaysInsideTheWorkArea)
{
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        UseScreen(screen);
        // As a close while maximised wrote them before: the client size of
        // the maximised window.
        WriteDword(u"Layout.cx", uint32_t(screen.work.Width()));
        WriteDword(u"Layout.cy", uint32_t(screen.work.Height()));
        WriteDword(u"Pos.x", 0);
        WriteDword(u"Pos.y", 0);
        WriteDword(u"FrmOption", ZE_FRMOPT_MAXIMIZED);
        CMainFrame& frame = MakeFrame();
        ASSERT_TRUE(ui::IsZoomed(frame));

        frame.SendMessage(ui::WM_SYSCOMMAND, ui::SC_RESTORE, 0);
        ui::testkit::DrainPosted();
        ASSERT_FALSE(ui::IsZoomed(frame));
        const ui::RECT restored = WindowOf(frame);
        EXPECT_TRUE(Within(restored, screen.work)) << Text(restored);

        // Closed maximised, the normal window's size is saved.
        frame.SendMessage(ui::WM_SYSCOMMAND, ui::SC_MAXIMIZE, 0);
        ui::testkit::DrainPosted();
        ASSERT_TRUE(ui::IsZoomed(frame));
        CloseFrame();
        EXPECT_EQ(ReadDword(u"Layout.cx"), std::optional<uint32_t>(uint32_t(restored.Width() - 6)));
        EXPECT_EQ(ReadDword(u"Layout.cy"), std::optional<uint32_t>(uint32_t(restored.Height() - 6)));
        EXPECT_EQ(ReadDword(u"Pos.x"), std::optional<uint32_t>(uint32_t(restored.left)));
        EXPECT_EQ(ReadDword(u"Pos.y"), std::optional<uint32_t>(uint32_t(restored.top)));
        EXPECT_EQ(ReadDword(u"FrmOption"), std::optional<uint32_t>(ZE_FRMOPT_MAXIMIZED));

        // The next start restores to the same normal window.
        CMainFrame& again = MakeFrame();
        ASSERT_TRUE(ui::IsZoomed(again));
        again.SendMessage(ui::WM_SYSCOMMAND, ui::SC_RESTORE, 0);
        ui::testkit::DrainPosted();
        EXPECT_EQ(WindowOf(again), restored) << Text(WindowOf(again));
        CloseFrame();
    }
}

// A saved window that reaches out of the work area (a larger screen before,
// a task bar now) is moved and shrunk into it; the pane ratios stay.
TEST_F(FrameWorkArea, ASavedWindowOutsideTheWorkAreaIsBroughtIn)
{
    const ScreenCase& small = kScreens[0];
    UseScreen(small);
    WriteDword(u"Layout.cx", 1274);
    WriteDword(u"Layout.cy", 794); // fits the monitor, not the work area
    WriteDword(u"Player.cx", 637);
    WriteDword(u"Player.cy", 397);
    WriteDword(u"Pos.x", 200);
    WriteDword(u"Pos.y", 100);
    CMainFrame& frame = MakeFrame();
    const ui::RECT window = WindowOf(frame);
    EXPECT_TRUE(Within(window, small.work)) << Text(window);
    EXPECT_EQ(window, (ui::RECT{0, 0, 1280, 760}));
    EXPECT_NEAR(frame.m_fWidthRatio, 0.5f, 0.01f);
    EXPECT_NEAR(frame.m_fHeightRatio, 0.5f, 0.01f);
}

} // namespace
