// Going home from the editor: the caption's home command over an open project
// with ten recent projects, until the home screen is painted (the test kit's
// picture of its window tree), to hold against one 60 Hz frame (16.7 ms).
// The connection check is stubbed (online, no web engine: the slides stand
// in for the banner). The frame is made without the engine at 1920 x 1080, in
// private folders; the way back to the editor is outside the clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FrameScreen.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEConnection.h"
#include "ZEDocumentServices.h"
#include "ZEEngineHost.h"
#include "ZEHomeFrm.h"
#include "ZEHomeMainDlg.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_EditorToHomeWithTenRecent(benchmark::State& state)
{
    PrivateHome home;
    ui::testkit::EnsureApp();
    frametest::UseFullHdScreen();
    ZE_InstallVisualManager();
    ZE_SetConnectionCheck([] { return true; });
    auto frame = std::make_unique<CMainFrame>(0);
    if (!frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); })) {
        state.SkipWithError("the frame was not made");
        return;
    }
    ui::testkit::DrainPosted();

    // Ten project files, the first opened in the editor, all listed.
    std::vector<CVXWString> recent;
    for (int i = 0; i < 10; ++i) {
        const std::string path = home.File("project" + std::to_string(i) + ".qvxp");
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
        recent.emplace_back(QString::fromStdString(path).toStdU16String().c_str());
    }
    CZEDocumentServices& documents = *ZE_GetDocumentServices();
    frame->SetPendingProject(recent[0].GetString());
    frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_OPEN_PENDING, 0);
    ui::testkit::DrainPosted();
    documents.Settings().SetValue(5, 4, recent);
    if (documents.Projects().GetProjectPath() != recent[0] || !frame->m_pHome) {
        state.SkipWithError("the project did not open in the editor");
        return;
    }
    ui::testkit::Render(frame->GetSafeHwnd());

    double shownMs = 0, paintedMs = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_HOME, 1);
        ui::testkit::DrainPosted();
        const Clock::time_point shown = Clock::now();
        benchmark::DoNotOptimize(ui::testkit::Render(frame->m_pHome->GetSafeHwnd()));
        const Clock::time_point painted = Clock::now();
        shownMs += Ms(start, shown);
        paintedMs += Ms(shown, painted);

        state.PauseTiming();
        if (!frame->m_pHome->IsWindowVisible() || frame->m_pHome->GetMainDlg()->GetList().GetItemCount() != 10) {
            state.SkipWithError("the home did not show the ten projects");
            break;
        }
        frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_HOME, 0);
        ui::testkit::DrainPosted();
        ui::testkit::Render(frame->GetSafeHwnd());
        state.ResumeTiming();
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["shown_ms"] = shownMs / n;
    state.counters["painted_ms"] = paintedMs / n;
    ui::RECT box{};
    frame->m_pHome->GetWindowRect(&box);
    state.SetLabel("home " + std::to_string(box.Width()) + " x " + std::to_string(box.Height()));

    frame.reset();
    ui::testkit::DrainPosted();
    ZE_DestroyAppEnv();
    ZE_SetConnectionCheck(nullptr);
    ui::Screen::ClearOverride();
    CZEScaleInfo().Init();
}
BENCHMARK(BM_EditorToHomeWithTenRecent)->Unit(benchmark::kMillisecond);

} // namespace
