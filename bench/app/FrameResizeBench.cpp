// The main frame resized back and forth between 1280 x 895 and 1920 x 1080,
// laid out and composed at each step, against a QSplitter window of three
// plain widgets (two columns over one row) doing the same. The frame is
// composed twice over: by the test kit's picture of the window tree (which
// blends every window over its parent), and as the screen shows it, by Qt
// blitting each window's surface (what the QSplitter window's grab does too).
// The frame is made without the engine, the network or the system bus, in
// private folders.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <QSplitter>
#include <QWidget>

#include "MainFrm.h"
#include "TempDir.h"
#include "ZEAppEnv.h"
#include "ZEConnection.h"
#include "ZEEngineHost.h"
#include "ZEPower.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/testkit/TestKit.h"

namespace {

constexpr int kSizes[2][2] = {{1280, 895}, {1920, 1080}};

void Prepare()
{
    static TempDir home;
    static const bool ready = [] {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            setenv(name, home.File(name).c_str(), 1);
        ui::testkit::EnsureApp();
        ui::ScreenOverride screen;
        screen.dpi = 96;
        screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
        ui::Screen::SetOverride(screen);
        CZEScaleInfo().Init();
        ZE_InstallVisualManager();
        ZE_SetConnectionCheck([] { return true; });
        ZE_SetLogindCaller([](const SZE_LOGIND_CALL&, int& fd) {
            fd = -1;
            return false;
        });
        return true;
    }();
    (void)ready;
}

// state.range(0) steps before the clock starts: 0 counts the first growth
// of every window's surface to the larger size; 2 gives the steady step.
void BM_MainFrameResize(benchmark::State& state)
{
    Prepare();
    auto frame = std::make_unique<CMainFrame>(0);
    if (!frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); })) {
        state.SkipWithError("the frame was not made");
        return;
    }
    ui::testkit::DrainPosted();
    int step = 0;
    for (; step < state.range(0); ++step) {
        const int* size = kSizes[step & 1];
        frame->SetWindowPos(nullptr, 0, 0, size[0], size[1], ui::SWP_NOMOVE | ui::SWP_NOZORDER);
        ui::testkit::Render(frame->GetSafeHwnd());
    }
    for (auto _ : state) {
        const int* size = kSizes[step++ & 1];
        frame->SetWindowPos(nullptr, 0, 0, size[0], size[1], ui::SWP_NOMOVE | ui::SWP_NOZORDER);
        benchmark::DoNotOptimize(ui::testkit::Render(frame->GetSafeHwnd()));
    }
    frame.reset();
    ui::testkit::DrainPosted();
    ZE_DestroyAppEnv();
}
BENCHMARK(BM_MainFrameResize)->Arg(0)->Arg(2)->Iterations(100)->Unit(benchmark::kMillisecond);

void PaintTree(ui::HWND hwnd)
{
    ui::UpdateWindow(hwnd);
    for (ui::HWND child = ui::GetWindow(hwnd, ui::GW_CHILD); child; child = ui::GetWindow(child, ui::GW_HWNDNEXT))
        PaintTree(child);
}

void BM_MainFrameResizeOnScreen(benchmark::State& state)
{
    Prepare();
    auto frame = std::make_unique<CMainFrame>(0);
    if (!frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); })) {
        state.SkipWithError("the frame was not made");
        return;
    }
    ui::testkit::DrainPosted();
    ui::WindowHost* host = ui::WindowHost::Find(frame->GetSafeHwnd());
    int step = 0;
    for (auto _ : state) {
        const int* size = kSizes[step++ & 1];
        frame->SetWindowPos(nullptr, 0, 0, size[0], size[1], ui::SWP_NOMOVE | ui::SWP_NOZORDER);
        PaintTree(frame->GetSafeHwnd());
        benchmark::DoNotOptimize(host->grab());
    }
    frame.reset();
    ui::testkit::DrainPosted();
    ZE_DestroyAppEnv();
}
BENCHMARK(BM_MainFrameResizeOnScreen)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_QSplitterResize(benchmark::State& state)
{
    Prepare();
    QSplitter rows(Qt::Vertical);
    auto* top = new QSplitter(Qt::Horizontal, &rows);
    new QWidget(top);
    new QWidget(top);
    new QWidget(&rows);
    rows.setStyleSheet(QStringLiteral("background: #1c1c1c;"));
    rows.show();
    int step = 0;
    for (auto _ : state) {
        const int* size = kSizes[step++ & 1];
        rows.resize(size[0], size[1]);
        benchmark::DoNotOptimize(rows.grab());
    }
}
BENCHMARK(BM_QSplitterResize)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
