// The main frame's dim cover and loading layer driven by its frame commands:
// a request shows the cover and a running layer over its area, or is kept
// while the window cannot show it and comes up when the cover goes; the
// cover eats the mouse; drops wait for the work; the frame's end frees what
// is kept and stops what runs.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include "FrameScreen.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEDimDlg.h"
#include "ZEEngineHost.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/DragDrop.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

bool WaitUntil(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        ui::testkit::DrainPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ui::testkit::DrainPosted();
    return true;
}

// A work argument that tells when it is deleted; its work ends at once, or
// runs until it is stopped when endless.
struct TrackedArg : CZELoadingWorkArg {
    ~TrackedArg() override { *deleted = true; }
    bool* deleted = nullptr;
    bool endless = false;
    std::atomic<int> calls{0};
};

int TrackedWork(CZELoadingWorkArg* arg)
{
    auto* tracked = static_cast<TrackedArg*>(arg);
    ++tracked->calls;
    return tracked->endless ? 1 : 0;
}

class FrameLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen();
        ZE_InstallVisualManager();
        m_notify = std::make_unique<ui::testkit::SpyParent>(); // after the application
        m_frame = std::make_unique<CMainFrame>(0);
        ASSERT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        ui::testkit::DrainPosted();
        ASSERT_TRUE(ui::IsWindowVisible(m_frame->GetSafeHwnd()));
    }
    void TearDown() override
    {
        m_frame.reset();
        m_notify.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }

    TrackedArg* NewArg(bool* deleted, bool endless = false)
    {
        *deleted = false;
        auto* arg = new TrackedArg;
        arg->deleted = deleted;
        arg->endless = endless;
        arg->m_hNotify = m_notify->GetSafeHwnd();
        return arg;
    }
    void Command(EZE_FRAME_COMMAND code, ui::LPARAM argument)
    {
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ui::WPARAM(code), argument);
        ui::testkit::DrainPosted();
    }
    size_t DoneNotices() const
    {
        size_t count = 0;
        for (const auto& m : m_notify->Of(ui::ZE_CTRL_NOTIFY))
            count += m.wParam == ZE_NOTIFY_WORK_DONE;
        return count;
    }
    static ui::RECT WindowRect(const ui::Wnd& wnd)
    {
        ui::RECT rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }
    CMainFrame& Frame() { return *m_frame; }

    PrivateHome m_home;
    std::unique_ptr<ui::testkit::SpyParent> m_notify;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(FrameLoading, ALayerRecordShowsTheCoverAndALayerOfItsStyleThatRunsTheWork)
{
    CMainFrame& frame = Frame();
    const ui::RECT area{300, 200, 900, 600};
    const struct {
        EZE_FRAME_COMMAND code;
        const ui::RECT* rect; // none: the frame's window
        int style;
    } cases[] = {{ZE_FRAME_CMD_LOADING_WIDE, &area, 1}, {ZE_FRAME_CMD_LOADING_ROUND, nullptr, 0}};
    for (const auto& c : cases) {
        m_notify->Clear();
        bool deleted = false;
        TrackedArg* arg = NewArg(&deleted);
        SZE_LOADING_WORK request{c.rect, nullptr, &TrackedWork, arg};
        Command(c.code, reinterpret_cast<ui::LPARAM>(&request));
        const ui::RECT expected = c.rect ? *c.rect : WindowRect(frame);

        ASSERT_NE(frame.m_pDimDlg, nullptr) << c.code;
        const ui::HWND dim = frame.m_pDimDlg->GetSafeHwnd();
        EXPECT_TRUE(ui::IsWindowVisible(dim));
        EXPECT_EQ(WindowRect(*frame.m_pDimDlg), expected) << c.code;
        // The cover dims at about 60 %: the dialog colour at alpha 153.
        const QImage* cover = ui::GetWindowSurface(dim);
        ASSERT_NE(cover, nullptr);
        EXPECT_NEAR(qAlpha(cover->pixel(10, 10)), int(CZEDimDlg::kAlpha), 1);

        ASSERT_NE(frame.m_pLoadingLayer, nullptr) << c.code;
        CZELoadingLayerWnd& layer = *frame.m_pLoadingLayer;
        EXPECT_EQ(layer.m_nStyle, c.style);
        EXPECT_TRUE(ui::IsWindowVisible(layer.GetSafeHwnd()));
        EXPECT_EQ(WindowRect(layer), expected);
        EXPECT_EQ(ui::GetParent(layer.GetSafeHwnd()), dim); // no owner given: the cover
        EXPECT_TRUE(frame.IsLoadingLayerShown());
        EXPECT_FALSE(frame.m_nFlags & ZE_FRM_LOADING_PENDING);
        ASSERT_TRUE(WaitUntil([&] { return DoneNotices() == 1; }));
        EXPECT_FALSE(deleted); // the layer holds it until it is stopped

        // The caller's end of its work, its code without a record:
        // everything goes.
        Command(c.code, 0);
        EXPECT_TRUE(deleted);
        EXPECT_EQ(frame.m_pLoadingLayer, nullptr);
        EXPECT_EQ(frame.m_pDimDlg, nullptr);
        EXPECT_FALSE(ui::IsWindow(dim));
    }
}

TEST_F(FrameLoading, ARequestTheWindowCannotShowIsKeptAndComesUpWhenTheCoverGoes)
{
    CMainFrame& frame = Frame();
    enum Why { kMinimised, kHidden, kDimmed };
    for (const Why why : {kMinimised, kHidden, kDimmed}) {
        switch (why) {
        case kMinimised: frame.ShowWindow(ui::SW_MINIMIZE); break;
        case kHidden: frame.ShowWindow(ui::SW_HIDE); break;
        case kDimmed: frame.ShowDimLayer(true, nullptr, false); break;
        }
        bool olderDeleted = false, keptDeleted = false;
        SZE_LOADING_WORK older{nullptr, nullptr, &TrackedWork, NewArg(&olderDeleted)};
        Command(ZE_FRAME_CMD_LOADING_WIDE, reinterpret_cast<ui::LPARAM>(&older));
        EXPECT_TRUE(frame.m_nFlags & ZE_FRM_LOADING_PENDING) << why;
        EXPECT_EQ(frame.m_pLoadingLayer, nullptr) << why;
        // A newer request replaces the kept one, whose work goes.
        TrackedArg* kept = NewArg(&keptDeleted);
        {
            ui::RECT area{100, 100, 500, 400}; // gone when the request comes up
            SZE_LOADING_WORK newer{&area, nullptr, &TrackedWork, kept};
            Command(ZE_FRAME_CMD_LOADING_ROUND, reinterpret_cast<ui::LPARAM>(&newer));
            area = ui::RECT{};
        }
        EXPECT_TRUE(olderDeleted) << why;
        EXPECT_FALSE(keptDeleted) << why;
        ASSERT_NE(frame.m_pPendingLoading, nullptr);
        EXPECT_EQ(kept->calls.load(), 0) << why;

        // The window comes back and the cover goes: frame command 21 shows
        // the kept request over its own area, with the wide animation.
        if (why != kDimmed)
            frame.ShowWindow(ui::SW_RESTORE);
        frame.ShowDimLayer(false, nullptr, false);
        ui::testkit::DrainPosted();
        ASSERT_NE(frame.m_pLoadingLayer, nullptr) << why;
        EXPECT_EQ(WindowRect(*frame.m_pLoadingLayer), (ui::RECT{100, 100, 500, 400})) << why;
        EXPECT_EQ(frame.m_pLoadingLayer->m_nStyle, 1);
        EXPECT_FALSE(frame.m_nFlags & ZE_FRM_LOADING_PENDING) << why;
        EXPECT_EQ(frame.m_pPendingLoading, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return kept->calls.load() > 0; }));
        EXPECT_TRUE(frame.ShowLoadingLayer(nullptr, ui::FALSE, 0));
        EXPECT_TRUE(keptDeleted);
    }
}

TEST_F(FrameLoading, AKeptRequestThatStillCannotShowOrIsDroppedFreesItsWork)
{
    CMainFrame& frame = Frame();
    frame.ShowWindow(ui::SW_MINIMIZE);
    bool deleted = false;
    TrackedArg* arg = NewArg(&deleted);
    SZE_LOADING_WORK request{nullptr, nullptr, &TrackedWork, arg};
    // Not asked to keep it: refused and its work freed.
    EXPECT_FALSE(frame.ShowLoadingLayer(&request, ui::FALSE, 1));
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(frame.m_nFlags & ZE_FRM_LOADING_PENDING);

    // Command 21 while still minimised: the kept copy and its work go.
    SZE_LOADING_WORK again{nullptr, nullptr, &TrackedWork, NewArg(&deleted)};
    Command(ZE_FRAME_CMD_LOADING_WIDE, reinterpret_cast<ui::LPARAM>(&again));
    ASSERT_TRUE(frame.m_nFlags & ZE_FRM_LOADING_PENDING);
    Command(ZE_FRAME_CMD_PENDING_LOADING, 0);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(frame.m_nFlags & ZE_FRM_LOADING_PENDING);
    EXPECT_EQ(frame.m_pLoadingLayer, nullptr);
    EXPECT_EQ(frame.m_pDimDlg, nullptr);

    // A stop drops a kept request with its work.
    SZE_LOADING_WORK third{nullptr, nullptr, &TrackedWork, NewArg(&deleted)};
    Command(ZE_FRAME_CMD_LOADING_ROUND, reinterpret_cast<ui::LPARAM>(&third));
    ASSERT_TRUE(frame.m_nFlags & ZE_FRM_LOADING_PENDING);
    EXPECT_TRUE(frame.ShowLoadingLayer(nullptr, ui::FALSE, 0));
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(frame.m_nFlags & ZE_FRM_LOADING_PENDING);
    frame.ShowWindow(ui::SW_RESTORE);
    Command(ZE_FRAME_CMD_PENDING_LOADING, 0);
    EXPECT_EQ(frame.m_pLoadingLayer, nullptr);
}

TEST_F(FrameLoading, TheCoverEatsTheMouseButNotTheWheel)
{
    CMainFrame& frame = Frame();
    frame.ShowDimLayer(true, nullptr, false);
    ASSERT_NE(frame.m_pDimDlg, nullptr);
    const ui::HWND dim = frame.m_pDimDlg->GetSafeHwnd();
    const struct {
        ui::UINT message;
        bool eaten;
    } cases[] = {{ui::WM_MOUSEMOVE, true},     {ui::WM_LBUTTONDOWN, true},  {ui::WM_LBUTTONUP, true},
                 {ui::WM_LBUTTONDBLCLK, true}, {ui::WM_RBUTTONDOWN, true},  {ui::WM_MBUTTONDOWN, true},
                 {ui::WM_MBUTTONDBLCLK, true}, {ui::WM_MOUSEWHEEL, false}};
    for (const auto& c : cases) {
        ui::MSG msg{};
        msg.hwnd = dim;
        msg.message = c.message;
        EXPECT_EQ(frame.m_pDimDlg->PreTranslateMessage(&msg) != ui::FALSE, c.eaten) << std::hex << c.message;
    }
    // The cover is the same on a second showing; a hide removes it.
    frame.ShowDimLayer(true, nullptr, false);
    EXPECT_EQ(frame.m_pDimDlg->GetSafeHwnd(), dim);
    frame.ShowDimLayer(false, nullptr, false);
    EXPECT_EQ(frame.m_pDimDlg, nullptr);
    EXPECT_FALSE(ui::IsWindow(dim));
}

TEST_F(FrameLoading, NothingIsDroppedWhileTheLoadingLayerIsShown)
{
    CMainFrame& frame = Frame();
    const std::string path = m_home.File("later.qvxp");
    std::ofstream(path) << "x";
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const ui::POINT where{40, 300};
    EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), where, mime, false), ui::kit::DROPEFFECT_COPY);
    bool deleted = false;
    SZE_LOADING_WORK request{nullptr, nullptr, &TrackedWork, NewArg(&deleted, true)};
    Command(ZE_FRAME_CMD_LOADING_WIDE, reinterpret_cast<ui::LPARAM>(&request));
    ASSERT_TRUE(frame.IsLoadingLayerShown());
    EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), where, mime, false), ui::kit::DROPEFFECT_NONE);
    frame.ShowLoadingLayer(nullptr, ui::FALSE, 0);
    EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), where, mime, false), ui::kit::DROPEFFECT_COPY);
}

TEST_F(FrameLoading, TheWindowsEndStopsARunningWorkAndFreesAKeptOne)
{
    CMainFrame& frame = Frame();
    bool runningDeleted = false, keptDeleted = false;
    TrackedArg* running = NewArg(&runningDeleted, true);
    SZE_LOADING_WORK first{nullptr, nullptr, &TrackedWork, running};
    Command(ZE_FRAME_CMD_LOADING_WIDE, reinterpret_cast<ui::LPARAM>(&first));
    ASSERT_TRUE(WaitUntil([&] { return running->calls.load() > 0; }));
    SZE_LOADING_WORK second{nullptr, nullptr, &TrackedWork, NewArg(&keptDeleted)};
    Command(ZE_FRAME_CMD_LOADING_ROUND, reinterpret_cast<ui::LPARAM>(&second)); // dimmed: kept
    ASSERT_TRUE(frame.m_nFlags & ZE_FRM_LOADING_PENDING);
    // The window goes first; the frame object lets go of everything then.
    frame.DestroyWindow();
    ui::testkit::DrainPosted();
    EXPECT_TRUE(runningDeleted);
    EXPECT_TRUE(keptDeleted);
    EXPECT_EQ(frame.m_pLoadingLayer, nullptr);
    EXPECT_EQ(frame.m_pDimDlg, nullptr);
    EXPECT_FALSE(frame.m_nFlags & ZE_FRM_LOADING_PENDING);
}

} // namespace
