// Export of a 10 s 1080p25 H.264 + AAC clip on the timeline through the export
// controller with the encoder properties of the settings (libx264, constant
// quality 23, GOP 25, 2 B-frames, AAC 128 kbit/s; "preset" fast), against
// ffmpeg transcoding the same clip with the same encoder settings and melt
// rendering it through MLT's avformat consumer. Wall time per export; the
// preview controller runs without a window. The raster module serves
// "VXDRENDER.Mem" (MLT's "color" producer stands in without it); no GL effect
// is in the path.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EngineBenchMedia.h"
#include "VXExportController.h"
#include "VXExportStore.h"
#include "VXGLController.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXPreviewEngine.h"
#include "VXRProducer.h"
#include "VXRTRTorProcucer.h"
#include "VXString.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"
#include "vxmlcore.h"

namespace {

constexpr int kFrames = 250;

std::string Target(const char* name) { return (vxbench::BenchFolder("vxbench-export") / name).string(); }

class BenchHost : public CVXPreviewEngine {
public:
    IVXHostTarget* GetPreviewTarget() override { return nullptr; }
    VXHostCallback GetHostCallback() override { return nullptr; }
    ST_SIZE GetPreviewLimit() override { return {1920, 1080}; }
    CVXMIFilter* GetBGFilter() override { return nullptr; }
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ExportEngine(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string clip = vxbench::Media("testsrc2");
    if (!vxmlcore_factory_init(nullptr)) {
        state.SkipWithError("MLT did not start");
        return;
    }
    vxbench::RegisterProducerStandIn();
    CVXExportStore store;
    SVX_EXPORT_VIDEO video;
    video.encoder = 1;
    video.rateControl = 2;
    video.quality = 23;
    video.gop = 25;
    video.bFrames = 2;
    video.profile = 1;
    video.width = 1920;
    video.height = 1080;
    store.SetSettings(EVX_EXPORT_VIDEO, &video);
    SVX_EXPORT_AUDIO audio;
    audio.bitRate = 128;
    store.SetSettings(EVX_EXPORT_AUDIO, &audio);

    for (auto _ : state) {
        BenchHost host;
        auto controller = std::make_unique<CVXGLController>(&host);
        CVXMIProfile* profile = controller->GetPreviewProfile();
        auto timeline = std::make_unique<CVXMultiTrack>(profile, &CVXVirtualTractor::Make);
        auto* producer = new CVXRProducer();
        CVXString resource;
        CVXRProducer::MakeProducerResource(resource, clip.c_str(), EVX_OBJ_VIDEO, 0.0f, nullptr);
        if (!producer->Open(profile, resource.GetBuffer(), EVX_OBJ_VIDEO)) {
            producer->Release();
            state.SkipWithError("the clip did not open");
            return;
        }
        std::unique_ptr<CVXTrack> track(timeline->AddTrack(1));
        track->AppendClip(producer, 0, kFrames - 1);
        producer->Release();
        CVXTractor* tractor = timeline->GetTractor();
        tractor->SetBaseLength(tractor->GetContentLength(0));
        controller->ShowProducer(CVXRTRTorProcucer::GetTractorProducer(tractor));

        CVXExportController exporter;
        const auto start = std::chrono::steady_clock::now();
        if (!exporter.StartExport(controller.get(), tractor, store, Target("engine.mp4").c_str(), 0)) {
            state.SkipWithError("the export did not start");
            return;
        }
        while (!exporter.IsEncodeStopped() && Seconds(start) < 300)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        state.SetIterationTime(Seconds(start));
        exporter.StopEncoding();
        exporter.ReleaseExport(1);
        controller.reset();
        track.reset();
        timeline.reset();
    }
}

void BM_ExportFfmpeg(benchmark::State& state)
{
    const std::string clip = vxbench::Media("testsrc2");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        vxbench::RunProgram({"ffmpeg", "-v", "error", "-y", "-i", clip, "-c:v", "libx264", "-preset", "fast", "-crf", "23",
               "-g", "25", "-bf", "2", "-profile:v", "main", "-threads", "0", "-c:a", "aac", "-b:a", "128k",
               "-movflags", "+faststart", Target("ffmpeg.mp4")});
        state.SetIterationTime(Seconds(start));
    }
}

void BM_ExportMelt(benchmark::State& state)
{
    const std::string clip = vxbench::Media("testsrc2");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        vxbench::RunProgram({"melt", "-quiet", "-profile", "atsc_1080p_25", clip, "-consumer", "avformat:" + Target("melt.mp4"),
               "vcodec=libx264", "preset=fast", "crf=23", "g=25", "bf=2", "vprofile=main", "threads=0",
               "acodec=aac", "ab=128000", "real_time=0", "movflags=+faststart"});
        state.SetIterationTime(Seconds(start));
    }
}

BENCHMARK(BM_ExportEngine)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportFfmpeg)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportMelt)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
