// Dragging a crop box while the preview plays: a 10 s 1080p25 H.264 clip
// with a CropRect (video kind 65) plays in real time at the preview size
// through the engine's interface, first untouched (the peer), then while this
// thread, the host's, sets the box's offset (id 14) at 60 Hz for the 10 s.
// Reports the latency of each write (p50, p99: a write waits for a render
// holding the clip's service lock) and the frames dropped in each run.
// "VXGLVF.Crop.Rect" is the effects module's when it is in the module folder;
// otherwise a stand-in reads the box's pairs each frame under the cut
// parent's service lock, as the module's services do. The engine's other
// services get the stand-ins of EngineBenchMedia.h or pass-through filters.
// The core starts as the program's does, with the loader tables' normalisers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <framework/mlt.h>

#include "EngineBenchCore.h"
#include "EngineBenchMedia.h"
#include "VXFrmPosition.h"
#include "VXIEG.h"
#include "VXIFFilter.h"
#include "VXIEFilter.h"
#include "VXInterface.h"
#include "VXMIFilter.h"
#include "VXMIService.h"
#include "VXMIDefs.h"

namespace {

constexpr int kFrames = 250;     // the clip: 10 s at 25 fps
constexpr int kWriteHz = 60;
constexpr int kCropRectKind = 65;

// Frames shown during one run (consumer thread).
struct ShownLog {
    std::mutex lock;
    std::set<int> positions;
    std::atomic<bool> ended{false};
};
ShownLog* g_shown = nullptr;

int HostCallback(unsigned type, void* first, void* second)
{
    ShownLog* log = g_shown;
    if (!log || !first)
        return 1;
    if (type == EVX_HOST_FRAME_SHOWN) {
        const int position = static_cast<SVX_SHOWN_POSITION*>(first)->position;
        std::lock_guard<std::mutex> hold(log->lock);
        log->positions.insert(position);
        if (position == kFrames - 1 && second && *static_cast<int*>(second) == 0)
            log->ended = true;
    } else if (type == EVX_HOST_PLAY_END) {
        log->ended = true;
    }
    return 1;
}

// Reads the box the way the effects module's services do: both pairs under
// the cut parent's service lock (the benchmark hands the stand-in the engine
// filter's clip parent as "_bench.parent").
mlt_frame ReadPairs(mlt_filter filter, mlt_frame frame)
{
    mlt_properties props = MLT_FILTER_PROPERTIES(filter);
    auto* parent = static_cast<CVXMIService*>(mlt_properties_get_data(props, "_bench.parent", nullptr));
    if (parent)
        parent->LockService();
    float sum = 0.0f;
    for (const char* name : {"offset", "size"})
        if (const auto* pair = static_cast<const float*>(mlt_properties_get_data(props, name, nullptr)))
            sum += pair[0] + pair[1];
    if (parent)
        parent->UnLockService();
    benchmark::DoNotOptimize(sum);
    return frame;
}

void* PairReader(mlt_profile, mlt_service_type, const char*, const void*)
{
    mlt_filter filter = mlt_filter_new();
    if (filter)
        filter->process = ReadPairs;
    return filter;
}

void* PassFilter(mlt_profile, mlt_service_type, const char*, const void*)
{
    return mlt_filter_new();
}

bool HasFilter(const char* name)
{
    return mlt_properties_get_data(mlt_repository_filters(mlt_factory_repository()), name, nullptr) != nullptr;
}

void RegisterFilterStandIn(const char* name, mlt_register_callback make)
{
    if (!HasFilter(name))
        mlt_repository_register(mlt_factory_repository(), mlt_service_filter_type, name, make);
}

struct Run {
    int dropped = 0;
    std::vector<double> latencyMs; // one per write
};

// Plays the timeline from 0 to its end in real time; with writes, sets the
// box's offset at 60 Hz meanwhile (a slow horizontal sweep, as a drag).
Run Play(CVXInterface* engine, CVXIFFilter* crop, bool writes)
{
    ShownLog log;
    engine->PreviewTimeline(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the first frame settles
    g_shown = &log;
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const auto period = std::chrono::microseconds(1000000 / kWriteHz);
    engine->Play();
    for (int i = 0; !log.ended && std::chrono::steady_clock::now() - start < std::chrono::seconds(20); ++i) {
        if (writes && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            const float offset[2] = {0.1f + 0.4f * float(i % 600) / 600.0f, 0.2f};
            const auto before = std::chrono::steady_clock::now();
            crop->SetValue(14, offset);
            run.latencyMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        }
        std::this_thread::sleep_until(start + (i + 1) * period);
    }
    engine->Pause();
    g_shown = nullptr;
    std::lock_guard<std::mutex> hold(log.lock);
    run.dropped = kFrames - static_cast<int>(log.positions.size());
    return run;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(std::ceil(fraction * double(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

void BM_GeometryDragWhilePlaying1080p(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string media = vxbench::Media("testsrc2");
    if (const char* why = vxbench::StartCore()) {
        state.SkipWithError(why);
        return;
    }
    vxbench::RegisterProducerStandIn();
    vxbench::RegisterOverlayStandIn();
    RegisterFilterStandIn("VXDRENDER.BG", PassFilter);
    RegisterFilterStandIn("VXGLVFilter", PassFilter);
    const bool realCrop = HasFilter("VXGLVF.Crop.Rect");
    RegisterFilterStandIn("VXGLVF.Crop.Rect", PairReader);
    CVXInterface* engine = VXIEG_Load(&HostCallback);
    if (!engine) {
        state.SkipWithError("the engine did not start");
        return;
    }
    for (auto _ : state) {
        CVXIFObject* track = engine->AddTrack(1);
        CVXIFObject* clip = engine->CreateClip(media.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0);
        CVXIFFilter* crop = engine->CreateFilter(1, kCropRectKind);
        if (!track || !clip || !crop || engine->InsertClip(track, clip, 0, kFrames - 1, -1) != 0 ||
            engine->AttachFilterAt(track, 0, crop) != 1) {
            state.SkipWithError("the clip with its CropRect did not build");
            break;
        }
        auto* effect = static_cast<CVXIEFilter*>(crop);
        if (!realCrop)
            effect->GetFilter()->Set("_bench.parent", static_cast<void*>(effect->GetClipParent()));
        const Run peer = Play(engine, crop, false);
        const Run dragged = Play(engine, crop, true);
        engine->StopPreview();
        engine->DetachFilterAt(track, 0, crop);
        engine->ReleaseFilter(&crop);
        engine->ReleaseObject(&clip);
        engine->RemoveTrack(0);
        engine->ReleaseObject(&track);

        state.SetIterationTime(10.0);
        state.counters["writes"] = double(dragged.latencyMs.size());
        state.counters["p50_ms"] = Percentile(dragged.latencyMs, 0.50);
        state.counters["p99_ms"] = Percentile(dragged.latencyMs, 0.99);
        state.counters["max_ms"] = Percentile(dragged.latencyMs, 1.0);
        state.counters["dropped"] = dragged.dropped;
        state.counters["peer_dropped"] = peer.dropped;
        state.counters["real_crop_service"] = realCrop ? 1 : 0;
    }
    VXIEG_Unload();
}

BENCHMARK(BM_GeometryDragWhilePlaying1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
