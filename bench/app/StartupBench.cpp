// The program's start, from nothing to the home screen's first paint with ten
// recent projects, with the real engine, split by phase the way the
// application object starts: the application and skin, the environment, the
// splash, the engine load, the environment's services, the window (the home
// screen made inside; the contents pages wait there for the asset databases'
// loader), the first showing and the home screen painted. The asset
// databases are the build's shipped ones, opened and loaded as the program
// does (the user's and the attribute database in the private folders). The
// connection checks of the start are timed apart: answered at once during
// the start, then one real check against a socket on the loopback address is
// timed after it and counted once for each check the start made. One run per
// process: the first start is the one that counts, so run it alone
// (--benchmark_filter=StartToFirst), offscreen or under Xvfb with
// QT_QPA_PLATFORM=xcb. Private folders hold the settings; the runtime folder
// is the caller's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <memory>

#include <QCoreApplication>

#include "BenchPlant.h"
#include "FrameScreen.h"
#include "LocalSite.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "TempDir.h"
#include "VXIEG.h"
#include "ZEAppEnv.h"
#include "ZEConnection.h"
#include "ZEContentsStartTimes.h"
#include "ZEDocumentServices.h"
#include "ZEHomeFrm.h"
#include "ZEQtText.h"
#include "ZEEngineHost.h"
#include "ZEHotKeyMgr.h"
#include "ZESplashLayerWnd.h"
#include "ZEVisualManager.h"
#include "ui/testkit/TestKit.h"

namespace {

// Ten project files in folder, listed as the recent projects.
void ListTenRecent(const TempDir& folder)
{
    CZEDocumentServices* documents = ZE_GetDocumentServices();
    if (!documents)
        return;
    std::vector<CVXWString> recent;
    for (int i = 0; i < 10; ++i) {
        const std::string path = folder.File("project" + std::to_string(i) + ".qvxp");
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"/>\n";
        recent.emplace_back(QString::fromStdString(path).toStdU16String().c_str());
    }
    documents->Settings().SetValue(5, 4, recent);
}

using Clock = std::chrono::steady_clock;

double CpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_StartToFirstShowing(benchmark::State& state)
{
    if (const char* taken = ZEBench_EngineTaken()) {
        state.SkipWithError(taken);
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
    // The session's runtime folder stays: the pack fonts' files are kept
    // there between starts, so this is a start after the first, as most are
    // (the first writes them).
    const char* sessionRuntime = getenv("XDG_RUNTIME_DIR");
    const std::string runtime = sessionRuntime ? sessionRuntime : "";
    PrivateHome home;
    if (!runtime.empty())
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    TempDir folder;
    LocalSite site(folder.File("QorVantelMachine.ini"));
    // The offscreen screen is smaller than the default window: without this
    // the start would wait in the modal layout notice.
    frametest::DismissLayoutNotice();
    ZE_SetFontCatalogueLoading(true); // as the program starts: the font loader runs
    ZE_SetAssetDatabaseLoading(true); // and the asset databases open and load
    for (auto _ : state) {
        int checks = 0;
        ZE_SetConnectionCheck([&checks] {
            ++checks;
            return true; // what the local site answers
        });
        const Clock::time_point start = Clock::now();
        const double mainCpuStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double processCpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        ui::testkit::EnsureApp();
        ZE_CreateHotKeys();
        VXIEG_Preload(); // as the program, once its instance lock is taken
        const Clock::time_point app = Clock::now();
        auto frame = std::make_unique<CMainFrame>(1); // the environment
        ZE_InstallVisualManager();
        const Clock::time_point environment = Clock::now();
        state.PauseTiming();
        ListTenRecent(folder);
        state.ResumeTiming();
        const Clock::time_point splashStart = Clock::now();
        CZESplashLayerWnd splash;
        if (splash.Create())
            splash.Show(true);
        const Clock::time_point splashShown = Clock::now();
        Clock::time_point engineStart, engineEnd, services;
        int pushes = 0;
        frame->m_pushSplash = [&] {
            // After the engine, then after the environment's services.
            if (++pushes == 2)
                services = Clock::now();
            splash.PushLatest();
        };
        const bool made = frame->InitFrame([&] {
            engineStart = Clock::now();
            auto engine = CZEEngineHost::Load();
            engineEnd = Clock::now();
            return engine;
        });
        const Clock::time_point window = Clock::now();
        if (!made) {
            state.SkipWithError("the engine or the window did not start");
            break;
        }
        frame->m_hideSplash = [&splash] { splash.Show(false); };
        ui::testkit::DrainPosted(); // frame command 13, posted at creation
        QCoreApplication::processEvents();
        const Clock::time_point shown = Clock::now();
        if (frame->m_pHome)
            ui::testkit::Render(frame->m_pHome->GetSafeHwnd());
        const Clock::time_point painted = Clock::now();
        const double mainCpuMs = CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainCpuStart;
        const double processCpuMs = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpuStart;
        state.PauseTiming();
        ZE_SetConnectionCheck(nullptr); // the real check, against the local site
        const Clock::time_point checkStart = Clock::now();
        const bool online = ZE_IsInternetConnected();
        const double checkMs = Ms(checkStart, Clock::now());
        state.ResumeTiming();
        if (!online) {
            state.SkipWithError("the local site did not answer the connection check");
            break;
        }
        state.SetIterationTime((Ms(start, painted) - Ms(environment, splashStart) + checks * checkMs) / 1000.0);
        state.counters["application_ms"] = Ms(start, app);
        state.counters["environment_ms"] = Ms(app, environment) + Ms(splashShown, engineStart);
        state.counters["splash_ms"] = Ms(splashStart, splashShown);
        state.counters["engine_ms"] = Ms(engineStart, engineEnd);
        state.counters["services_ms"] = Ms(engineEnd, services);
        state.counters["window_ms"] = Ms(services, window);
        const SZEContentsStartTimes& contents = ZE_ContentsStartTimes();
        state.counters["window_contents_pages_ms"] = contents.pagesMs - contents.loaderWaitMs;
        state.counters["window_contents_pages_cpu_ms"] = contents.pagesCpuMs;
        state.counters["window_contents_loader_wait_ms"] = contents.loaderWaitMs;
        state.counters["window_contents_favourites_ms"] = contents.favouritesMs;
        state.counters["first_showing_ms"] = Ms(window, shown);
        state.counters["connection_checks"] = checks;
        state.counters["connection_check_ms"] = checks * checkMs;
        state.counters["home_painted_ms"] = Ms(shown, painted);
        // From the application to the painted home screen, the paused steps
        // included: the user-interface thread's and the whole process's.
        state.counters["main_thread_cpu_ms"] = mainCpuMs;
        state.counters["process_cpu_ms"] = processCpuMs;
        state.PauseTiming();
        frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ZE_ReleaseHotKeys();
        state.ResumeTiming();
    }
    ZE_SetConnectionCheck(nullptr);
}
BENCHMARK(BM_StartToFirstShowing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
