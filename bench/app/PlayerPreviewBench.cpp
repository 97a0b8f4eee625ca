// The player against the engine alone, in one run over one engine: the
// 1080p25 two-track timeline of the engine's preview benchmark (its ffmpeg-made
// testsrc2 and smptehdbars media, EngineBenchMedia.h) put on video tracks 0 and
// 1 of the real main frame through its clip manager, played 250 frames at
// 1.0x twice:
// - headless: the engine presents into a target that drops each picture
//   (at the preview window's pixel size), the UI thread idle;
// - the window: the frame's player plays from its play button; each picture
//   goes through the preview window's present slot and is painted on the UI
//   thread while the panel and the timeline dock follow every shown frame.
// Counters: pictures the engine presented (both runs), pictures painted in
// the window, dropped (250 less those), process CPU per presented or painted
// picture, the UI thread's busy time per shown frame (99th percentile and
// mean: the messages, paints and Qt events it handled between one shown-frame
// event and the next) and painted / headless presented. The frame sits on a
// 1920 x 1080 screen in its default layout. One run per process, alone
// (--benchmark_filter=PlayerPreview: the program holds one clip plant, and the
// clip plant benchmark keeps its own): offscreen, and under Xvfb with
// QT_QPA_PLATFORM=xcb (xvfb-run -s "-screen 0 1920x1080x24").
// SDL's dummy audio; Mesa's default software renderer; private folders.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSize>

#include "BenchPlant.h"
#include "../engine/EngineBenchMedia.h"
#include "IVXHostTarget.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXInterface.h"
#include "VXTextFunc.h"
#include "ZEAppEnv.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEngineEvents.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

namespace {

constexpr int kFrames = 250;
using Clock = std::chrono::steady_clock;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The headless run's target: the window's pixel size, each picture dropped.
class DiscardingTarget : public IVXHostTarget {
public:
    explicit DiscardingTarget(QSize size) : m_size(size) {}
    QSize GetPixelSize() const override { return m_size; }
    void Present(QImage image) override
    {
        benchmark::DoNotOptimize(image.constBits());
        ++presented;
    }
    std::atomic<int> presented{0};

private:
    QSize m_size;
};

// Polls (without touching the UI thread's queue) until done or the limit.
template <typename Done>
bool WaitWithoutUi(Done done, std::chrono::seconds limit)
{
    const Clock::time_point end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The UI thread's loop while the window plays: every queued message, paint,
// timer and Qt event handled, timed; the busy time between shown-frame events
// is one sample per shown frame.
class TimedPump {
public:
    TimedPump()
    {
        ui::SetPreTranslateHook([this](ui::MSG* msg) {
            if (msg->message == ui::ZE_ENGINE_EVENT && msg->wParam == ZE_ENGINE_EVT_FRAME_SHOWN)
                ++m_shownNow;
            return ui::WalkPreTranslateTree(msg);
        });
    }
    ~TimedPump() { ui::SetPreTranslateHook(nullptr); }

    template <typename Done>
    bool Until(Done done, std::chrono::seconds limit)
    {
        const Clock::time_point end = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > end)
                return false;
            if (!Once())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // One round of the loop; false when there was nothing to do.
    bool Once()
    {
        m_shownNow = 0;
        const Clock::time_point start = Clock::now();
        const int ran = ui::testkit::DrainPosted();
        m_busy += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (int i = 0; i < m_shownNow; ++i)
            samples.push_back(m_busy / m_shownNow);
        if (m_shownNow)
            m_busy = 0;
        return ran > 0;
    }

    std::vector<double> samples; // ms of UI work per shown frame

private:
    int m_shownNow = 0;
    double m_busy = 0;
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

// The frame over the real engine with the two tracks shown in timeline mode.
class PlayerRig {
public:
    bool Open(std::string& why)
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        const std::string files[2] = {vxbench::Media("testsrc2"), vxbench::Media("smptehdbars")};
        ui::testkit::EnsureApp();
        if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            ui::ScreenOverride screen;
            screen.dpi = 96;
            screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
            ui::Screen::SetOverride(screen);
        }
        CZEScaleInfo().Init();
        ZE_InstallVisualManager();
        if (const char* taken = ZEBench_EngineTaken()) {
            why = taken;
            return false;
        }
        frame = std::make_unique<CMainFrame>(0);
        if (!frame->InitFrame()) {
            why = "the engine or the window did not start";
            return false;
        }
        ui::testkit::DrainPosted();
        manager = frame->ClipManager();
        plant = ZE_GetClipPlant();
        if (!manager || !plant || !frame->m_pPreview) {
            why = "no clip manager, plant or player";
            return false;
        }
        const int size[2] = {1920, 1080};
        manager->ChangeProfile(size, 25, false);
        for (int t = 0; t < 2; ++t) {
            CZEMediaData* media = manager->LoadMediaFile(ZE_FromUtf8(files[t].c_str()).GetString(), -1, -1);
            int index = 0;
            if (!media || !manager->AppendTrack(0) ||
                !(this->clips[t] = manager->InsertTrackMedia(manager->GetVideoTracks(), t, media, 0, index, 0,
                                                             kFrames - 1))) {
                why = "the media did not go on the tracks";
                return false;
            }
        }
        const int start = 0;
        manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
        if (!Pump([&] { return Window()->GetPaintedCount() > 0; }))
            return false;
        // The dock's thumbnails and audio levels of the new media are made
        // meanwhile: neither run should pay for them.
        const Clock::time_point settled = Clock::now() + std::chrono::seconds(5);
        return Pump([&] { return Clock::now() > settled; });
    }
    void Close()
    {
        if (frame && manager && plant) {
            if (plant->GetPlayState() == ZE_PLAY_PLAYING)
                plant->Pause();
            for (int t = 1; t >= 0; --t)
                if (clips[t])
                    manager->RemoveTrackClip(0, t, clips[t]);
        }
        frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
    }
    CZEPreviewWnd* Window() const { return frame->m_pPreview->GetPreviewWnd(); }
    template <typename Done>
    bool Pump(Done done)
    {
        TimedPump pump;
        return pump.Until(done, std::chrono::seconds(60));
    }
    // Shows frame 0 and waits until it is painted; the UI is quiet after.
    bool Rewind()
    {
        const int painted = Window()->GetPaintedCount();
        manager->SeekTo(0, 2, false);
        return Pump([&] { return Window()->GetPaintedCount() > painted; });
    }

    PrivateHome home;
    std::unique_ptr<CMainFrame> frame;
    CZEClipMgr* manager = nullptr;
    CZEClipPlant* plant = nullptr;
    CZETrackData* clips[2] = {};
};

void BM_PlayerPreviewTwoTracks1080p(benchmark::State& state)
{
    PlayerRig rig;
    std::string why;
    if (!rig.Open(why)) {
        state.SkipWithError(why.c_str());
        rig.Close();
        return;
    }
    CVXInterface* engine = rig.plant->GetEngine();
    CZEPreviewWnd* window = rig.Window();
    CZEPlayTarget* target = rig.plant->GetPlayTarget();
    for (auto _ : state) {
        // Headless: the engine's own target swapped for one that drops.
        DiscardingTarget discard(window->GetPixelSize());
        if (!rig.Rewind()) {
            state.SkipWithError("frame 0 was not shown");
            break;
        }
        // Cleared first: the engine makes its drawing graphics again only for
        // a window that follows a cleared one.
        engine->SetPreviewWindow(nullptr, 0, 0);
        engine->SetPreviewWindow(static_cast<IVXHostTarget*>(&discard), 0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        discard.presented = 0;
        double cpu = CpuSeconds();
        Clock::time_point start = Clock::now();
        rig.plant->PlayFrom(-1); // from frame 0, where it stands (a start would wait for the UI)
        // The end: the last frame shown, or (the engine dropping the last ones)
        // no new frame for a second.
        int seen = target->GetPosition();
        Clock::time_point moved = start;
        const bool headlessEnded = WaitWithoutUi([&] {
            const int now = target->GetPosition();
            if (now != seen) {
                seen = now;
                moved = Clock::now();
            }
            return now >= kFrames - 1 || (moved > start && Clock::now() - moved > std::chrono::seconds(1));
        }, std::chrono::seconds(60));
        const double headlessWall = std::chrono::duration<double>(moved - start).count();
        // The engine reports a frame before it draws it: the last picture lands after.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int headless = discard.presented.load();
        const int headlessLast = target->GetPosition();
        const double headlessCpu = CpuSeconds() - cpu;
        rig.plant->Pause();
        engine->SetPreviewWindow(nullptr, 0, 0);
        engine->SetPreviewWindow(static_cast<IVXHostTarget*>(window), 0, 0);
        ui::testkit::DrainPosted();

        // The window: the play button, the UI thread pumping.
        if (!rig.Rewind()) {
            state.SkipWithError("frame 0 was not shown again");
            break;
        }
        const int painted0 = window->GetPaintedCount(), presented0 = window->GetPresentedCount();
        TimedPump pump;
        cpu = CpuSeconds();
        start = Clock::now();
        rig.frame->m_pPreview->GetCtrlPanel()->OnCommand(ZE_PLAYER_ID_PLAY);
        bool played = false;
        const bool windowEnded = pump.Until([&] {
            played = played || rig.plant->GetPlayState() == ZE_PLAY_PLAYING;
            return target->GetPosition() >= kFrames - 1 || (played && rig.plant->GetPlayState() != ZE_PLAY_PLAYING);
        }, std::chrono::seconds(60));
        const double windowWall = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pump.Once(); // the last picture's paint
        const int painted = window->GetPaintedCount() - painted0;
        const int presented = window->GetPresentedCount() - presented0;
        const double windowCpu = CpuSeconds() - cpu;
        const int windowLast = target->GetPosition();
        if (rig.plant->GetPlayState() == ZE_PLAY_PLAYING)
            rig.plant->Pause();
        ui::testkit::DrainPosted();

        // A run that did not reach the last frame within its limit shows as 0.
        state.counters["headless_ended"] = headlessEnded;
        state.counters["window_ended"] = windowEnded;
        state.SetIterationTime(windowWall);
        state.counters["headless_presented"] = headless;
        state.counters["headless_s"] = headlessWall;
        state.counters["headless_last_position"] = headlessLast;
        state.counters["window_last_position"] = windowLast;
        state.counters["headless_cpu_ms_per_presented"] = headless ? headlessCpu * 1000.0 / headless : 0.0;
        state.counters["window_presented"] = presented;
        state.counters["window_painted"] = painted;
        state.counters["window_dropped"] = kFrames - painted;
        state.counters["window_cpu_ms_per_painted"] = painted ? windowCpu * 1000.0 / painted : 0.0;
        state.counters["ui_p99_ms_per_shown"] = Percentile(pump.samples, 0.99);
        double sum = 0;
        for (double s : pump.samples)
            sum += s;
        state.counters["ui_mean_ms_per_shown"] = pump.samples.empty() ? 0.0 : sum / double(pump.samples.size());
        state.counters["ui_shown_events"] = double(pump.samples.size());
        state.counters["painted_to_headless"] = headless ? double(painted) / headless : 0.0;
        state.counters["preview_width"] = window->GetPixelSize().width();
        state.counters["preview_height"] = window->GetPixelSize().height();
    }
    rig.Close();
}
BENCHMARK(BM_PlayerPreviewTwoTracks1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
