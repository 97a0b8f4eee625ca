// Preview of 1080p25 H.264 media on two video tracks at the preview profile
// (576 x 324, no hardware decoder) for 250 frames: shown and dropped frames
// and CPU time per shown frame, through the real "sdl2_audio" consumer (SDL's
// dummy audio driver) and the graphics device on Mesa's software renderer.
// The program's modules serve "VXDRENDER.Mem" and "VXGLVF.Overlay" when they
// are in the module folder; otherwise MLT's "color" producer and "composite"
// transition stand in (EngineBenchMedia.h). Without and with the effects
// manager filter the engine sets, and with it and three GL effects on the
// upper track's clip (a colour, a blur, a vignette: ExportBench's case).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QImage>
#include <QSize>

#include "EngineBenchCore.h"
#include "EngineBenchEffects.h"
#include "EngineBenchMedia.h"
#include "IVXHostTarget.h"
#include "VXGLController.h"
#include "VXMIFilter.h"
#include "VXIFGraphic.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXPreviewEngine.h"
#include "VXRProducer.h"
#include "VXRTRTorProcucer.h"
#include "VXResDataLoader.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"
#include "vxmlcore.h"

namespace {

constexpr int kFrames = 250;

// The host: a 576 x 324 window that drops its pictures, and a callback that
// counts the distinct positions shown, the one shown at rest before the play
// among them.
class BenchHost : public CVXPreviewEngine, public IVXHostTarget {
public:
    BenchHost() { s_host = this; }
    ~BenchHost() override { s_host = nullptr; }

    IVXHostTarget* GetPreviewTarget() override { return this; }
    VXHostCallback GetHostCallback() override { return &BenchHost::Callback; }
    ST_SIZE GetPreviewLimit() override { return {576, 324}; }
    CVXMIFilter* GetBGFilter() override { return nullptr; }
    QSize GetPixelSize() const override { return {576, 324}; }
    void Present(QImage image) override { benchmark::DoNotOptimize(image.constBits()); }

    std::set<int> shown; // consumer thread, under the controller mutex
    std::atomic<bool> ended{false};

private:
    static int Callback(unsigned type, void* first, void* second)
    {
        BenchHost* host = s_host;
        if (type == EVX_HOST_PLAY_END || (type == EVX_HOST_FRAME_SHOWN && second && *static_cast<int*>(second) == 0 &&
                                          static_cast<SVX_SHOWN_POSITION*>(first)->position == kFrames - 1))
            host->ended = true;
        if (type == EVX_HOST_FRAME_SHOWN)
            host->shown.insert(static_cast<SVX_SHOWN_POSITION*>(first)->position);
        return 1;
    }
    static inline BenchHost* s_host = nullptr;
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_PreviewTwoTracks1080p(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string clips[2] = {vxbench::Media("testsrc2"), vxbench::Media("smptehdbars")};
    if (const char* why = vxbench::StartCore()) {
        state.SkipWithError(why);
        return;
    }
    vxbench::RegisterProducerStandIn();
    vxbench::RegisterOverlayStandIn();
    VXI_CreateResLoader();
    VXIGP_LoadGraphic();
    for (auto _ : state) {
        BenchHost host;
        auto controller = std::make_unique<CVXGLController>(&host);
        CVXMIProfile* profile = controller->GetPreviewProfile();
        if (state.range(0) != 0)
            controller->SetManagerFilter(new CVXMIFilter(profile, "VXGLVFilter"));
        auto timeline = std::make_unique<CVXMultiTrack>(profile, &CVXVirtualTractor::Make);
        std::vector<std::unique_ptr<CVXTrack>> tracks;
        std::vector<std::unique_ptr<CVXMIFilter>> filters;
        for (const std::string& clip : clips) {
            auto* producer = new CVXRProducer();
            CVXString resource;
            CVXRProducer::MakeProducerResource(resource, clip.c_str(), EVX_OBJ_VIDEO, 0.0f, nullptr);
            if (!producer->Open(profile, resource.GetBuffer(), EVX_OBJ_VIDEO)) {
                producer->Release();
                state.SkipWithError("the media did not open");
                return;
            }
            // As the export benchmark's effects case, on the upper clip.
            if (state.range(0) == 2 && &clip == &clips[1] &&
                !vxbench::AttachEffects(profile, producer, vxbench::kEffects, filters)) {
                producer->Release();
                state.SkipWithError("an effect service is missing");
                return;
            }
            tracks.emplace_back(timeline->AddTrack(1));
            tracks.back()->AppendClip(producer, 0, kFrames - 1);
            producer->Release();
        }
        CVXTractor* tractor = timeline->GetTractor();
        tractor->SetBaseLength(tractor->GetContentLength(0));
        CVXRTRTorProcucer* record = CVXRTRTorProcucer::GetTractorProducer(tractor);
        controller->ShowProducer(record);
        // Frame 0, shown at rest, is on screen as the play starts, which
        // shows it again or frame 1 first.
        auto restShown = [&] {
            CVXControllerLock lock(controller->GetMutex());
            return host.shown.count(0) != 0;
        };
        for (const auto asked = std::chrono::steady_clock::now();
             !restShown() && std::chrono::steady_clock::now() - asked < std::chrono::seconds(10);)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        const double cpu = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        {
            CVXControllerLock lock(controller->GetMutex());
            controller->Play();
        }
        while (!host.ended && std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int shown = 0;
        {
            CVXControllerLock lock(controller->GetMutex());
            controller->Stop(1);
            shown = static_cast<int>(host.shown.size());
        }
        const double used = CpuSeconds() - cpu;
        state.SetIterationTime(wall);
        state.counters["shown"] = shown;
        state.counters["dropped"] = kFrames - shown;
        state.counters["cpu_ms_per_shown"] = shown ? used * 1000.0 / shown : 0.0;
        state.counters["drawn"] = controller->GetDrawnCount();
        controller.reset();
        tracks.clear();
        timeline.reset();
        filters.clear();
    }
    VXIGP_UnLoadGraphic();
    VXI_ReleaseResLoader();
}

// 0: no effects manager (the GL side never starts; MLT's CPU path); 1: the
// effects manager as the engine sets it, so the preview thread's start
// readies the GL side and the tracks are composited by the GL overlay; 2:
// that with the three effects on the upper clip.
BENCHMARK(BM_PreviewTwoTracks1080p)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
