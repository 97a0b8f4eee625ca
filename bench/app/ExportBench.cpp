// The program's export with its progress dialog against the engine's export
// alone, in one run over one engine: the 10 s 1080p25 testsrc2 clip with its
// tone (EngineBenchMedia.h) on video track 0 of the real main frame, exported
// with the quick export's H.264 + AAC settings into an MP4:
// - dialog: the progress dialog runs modal as File → Export runs it (the
//   frame hands it the engine's progress events), its preview on (a picture
//   every 40th frame), until it shows 100 %;
// - engine: the same source begun, the engine's StartExport called on the UI
//   thread, which pumps its messages (the progress events dropped) until the
//   engine's export state ends.
// Wall time per export from the start to the last frame; the counter
// dialog_to_engine is the ratio of the last two (the aim: within 1.05). One
// run per process (--benchmark_filter=BM_Export: the program holds one clip
// plant);
// --benchmark_enable_random_interleaving=true alternates the two. SDL's dummy
// audio; Mesa's default software renderer; private folders.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <QGuiApplication>

#include "BenchPlant.h"
#include "../engine/EngineBenchMedia.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXInterface.h"
#include "ZEAppEnv.h"
#include "ZEAppSettingStore.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDocumentServices.h"
#include "ZEEIFObjProperty.h"
#include "ZEEngineSettings.h"
#include "ZEExportDlg.h"
#include "ZEExportProgressDlg.h"
#include "ZEExportValues.h"
#include "ZEFrameSourceInfo.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

void ZE_SetQuickExportProperties(CZEClipPlant* plant, CZEEIFObjProperty* set);

namespace {

constexpr int kFrames = 250;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The frame over the real engine with the clip on video track 0, the quick
// export's settings sent to the engine and the preview of the progress
// dialog on.
class ExportRig {
public:
    bool Open(std::string& why)
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        const std::string file = vxbench::Media("testsrc2");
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
        if (!manager || !plant || !plant->GetEngine() || !frame->Documents()) {
            why = "no clip manager, plant or documents";
            return false;
        }
        const int size[2] = {1920, 1080};
        manager->ChangeProfile(size, 25, false);
        CZEMediaData* media = manager->LoadMediaFile(ZE_FromUtf8(file.c_str()).GetString(), -1, -1);
        int index = 0;
        if (!media || !manager->AppendTrack(0) ||
            !(clip = manager->InsertTrackMedia(manager->GetVideoTracks(), 0, media, 0, index, 0, kFrames - 1))) {
            why = "the clip did not go on the track";
            return false;
        }
        CZEAppSettingStore& store = frame->Documents()->Settings();
        out = vxbench::BenchFolder("qvbench-export");
        store.SetValue(4, 3, ZE_FromUtf8(out.c_str()));
        store.SetValue(4, 6, uint8_t(1)); // the dialog's preview
        store.SetValue(4, 8, uint8_t(0)); // nothing after the export
        std::unique_ptr<CZEEIFObjProperty> set(plant->CreateNewProperty());
        ZE_SetQuickExportProperties(plant, set.get());
        bool available[5] = {};
        ZE_GetAvailableCodecs(plant, available);
        ZE_StoreEncoderSettings(set.get(), store, plant->GetEngine()->GetFPS(), available);
        store.SetValue(3, 3, uint8_t(ZE_CONTAINER_MP4));
        if (!ZE_SendExportRecords(store, plant->GetEngine())) {
            why = "the export settings were not taken";
            return false;
        }
        // The dock's thumbnails and audio levels of the new clip are made
        // meanwhile: neither run should pay for them.
        const Clock::time_point settled = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < settled)
            if (ui::testkit::DrainPosted() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    }
    void Close()
    {
        if (frame && manager && clip)
            manager->RemoveTrackClip(0, 0, clip);
        frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
    }

    PrivateHome home;
    std::unique_ptr<CMainFrame> frame;
    CZEClipMgr* manager = nullptr;
    CZEClipPlant* plant = nullptr;
    CZETrackData* clip = nullptr;
    std::filesystem::path out;
};

std::string g_why;
double g_last[2] = {}; // the last dialog and engine times, for the ratio

// The rig of the process, opened at the first run and closed after the
// last of the two benchmarks' repetitions (a frame left to the static
// destructors outlives the Qt application); with only one of them run it is
// left open at exit.
constexpr int kRunsInProcess = 2 * 3;
int g_runs = 0;

ExportRig* Rig()
{
    static ExportRig* rig = new ExportRig;
    static const bool opened = rig->Open(g_why);
    return opened ? rig : nullptr;
}

// The export as File → Export runs it, its progress dialog modal until 100 %.
double ExportWithDialog(ExportRig& rig, bool& ended)
{
    CZEFrameSourceInfo source(rig.plant, rig.manager);
    source.Begin();
    CZEExportProgressDlg progress(rig.manager, source, rig.frame.get());
    progress.m_strFolder = ZE_FromUtf8(rig.out.c_str());
    progress.m_strName = u"dialog";
    std::filesystem::remove(rig.out / "dialog.mp4");
    rig.frame->m_pExportProgressDlg = &progress;
    double seconds = 0;
    ended = false;
    Clock::time_point start = Clock::now();
    ui::testkit::OnNextModal([&](ui::HWND) {
        start = Clock::now();
        while (!progress.IsDone() && Since(start) < 600)
            if (ui::testkit::DrainPosted() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seconds = Since(start);
        ended = progress.IsDone();
        progress.SendMessage(ui::WM_COMMAND, ui::WPARAM(uint16_t(CZEExportProgressDlg::ID_CANCEL)), 0);
    });
    progress.DoModal();
    ui::testkit::OnNextModal(nullptr);
    rig.frame->m_pExportProgressDlg = nullptr;
    source.End();
    return seconds;
}

// The same export by the engine alone, the UI thread pumping its messages.
double ExportWithEngine(ExportRig& rig, bool& ended)
{
    CVXInterface* engine = rig.plant->GetEngine();
    CZEFrameSourceInfo source(rig.plant, rig.manager);
    source.Begin();
    const std::string path = (rig.out / "engine.mp4").string();
    std::filesystem::remove(path);
    const Clock::time_point start = Clock::now();
    engine->StartExport(path.c_str());
    bool began = false;
    while (Since(start) < 600) {
        const bool running = engine->GetExportState(nullptr) != 0;
        began = began || running;
        if (began && !running)
            break;
        if (ui::testkit::DrainPosted() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double seconds = Since(start);
    ended = began && engine->GetExportState(nullptr) == 0;
    engine->StopExport();
    ui::testkit::DrainPosted();
    source.End();
    return seconds;
}

void Export(benchmark::State& state, bool dialog)
{
    ExportRig* rig = Rig();
    if (!rig) {
        state.SkipWithError(g_why.c_str());
        return;
    }
    for (auto _ : state) {
        bool ended = false;
        const double seconds = dialog ? ExportWithDialog(*rig, ended) : ExportWithEngine(*rig, ended);
        if (!ended) {
            state.SkipWithError("the export did not end");
            return;
        }
        state.SetIterationTime(seconds);
        g_last[dialog ? 0 : 1] = seconds;
        state.counters["frames_per_s"] = kFrames / seconds;
        if (g_last[0] > 0 && g_last[1] > 0)
            state.counters["dialog_to_engine"] = g_last[0] / g_last[1];
    }
    if (++g_runs == kRunsInProcess)
        rig->Close();
}

void BM_ExportWithProgressDialog(benchmark::State& state) { Export(state, true); }
void BM_ExportEngineAlone(benchmark::State& state) { Export(state, false); }

BENCHMARK(BM_ExportEngineAlone)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportWithProgressDialog)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
