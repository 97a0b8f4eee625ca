// The program's start, from nothing to the end of frame command 13 (the first
// showing), with the real engine, split by phase the way the application
// object starts: the application and skin, the environment, the engine load,
// the environment's services (the databases join there as they land), the
// window, and the first showing (its connection check answered by a socket
// on the loopback address). One run per process: the first start is the one
// that counts, so run it alone (--benchmark_filter=StartToFirst), offscreen or
// under Xvfb with QT_QPA_PLATFORM=xcb. Private folders hold the settings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>

#include "LocalSite.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "TempDir.h"
#include "ZEAppEnv.h"
#include "ZEConnection.h"
#include "ZEEngineHost.h"
#include "ZEHotKeyMgr.h"
#include "ZESplashLayerWnd.h"
#include "ZEVisualManager.h"
#include "ui/testkit/TestKit.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_StartToFirstShowing(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
    PrivateHome home;
    TempDir folder;
    LocalSite site(folder.File("QorVantelMachine.ini"));
    ZE_SetConnectionCheck(nullptr); // the real check, against the local site
    ZE_SetFontCatalogueLoading(true); // as the program starts: the font loader runs
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ui::testkit::EnsureApp();
        ZE_CreateHotKeys();
        const Clock::time_point app = Clock::now();
        auto frame = std::make_unique<CMainFrame>(1); // the environment
        ZE_InstallVisualManager();
        CZESplashLayerWnd splash;
        if (splash.Create())
            splash.Show(true);
        const Clock::time_point environment = Clock::now();
        Clock::time_point engineStart, engineEnd;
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
        state.SetIterationTime(Ms(start, shown) / 1000.0);
        state.counters["application_ms"] = Ms(start, app);
        state.counters["environment_ms"] = Ms(app, environment) + Ms(environment, engineStart);
        state.counters["engine_ms"] = Ms(engineStart, engineEnd);
        state.counters["services_window_ms"] = Ms(engineEnd, window);
        state.counters["first_showing_ms"] = Ms(window, shown);
        state.PauseTiming();
        frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ZE_ReleaseHotKeys();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstShowing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
