// The cost of building a timeline: a play list of 100 clips, and a tractor
// over two such tracks.
#include <benchmark/benchmark.h>

#include <memory>

#include "VXMIFactory.h"
#include "VXMIPlayList.h"
#include "VXMIProfile.h"
#include "VXMITractor.h"

namespace {

constexpr int kClips = 100;
constexpr int kClipFrames = 10;

// The core and one long source clip, for the whole program.
struct Timeline {
    // The source is 100 * 10 = 1000 frames long with section 0 to 999, exactly what the clips made
    // by Fill cover together.
    Timeline() : profile("bench", 1)
    {
        source = std::make_unique<CVXMIProducer>(&profile, "color", "red");
        source->Set("length", kClips * kClipFrames);
        source->SetSection(0, kClips * kClipFrames - 1);
        source->SetObjectType(EVX_OBJ_VIDEO);
    }

    static Timeline& Get()
    {
        static Timeline timeline;
        return timeline;
    }

    // Appends back-to-back cuts of the one shared source, with inclusive ends: i = 3 gives frames
    // 30 to 39, and the last clip ends at 999.
    void Fill(CVXMIPlayList& list)
    {
        for (int i = 0; i < kClips; ++i)
            list.Add(source.get(), i * kClipFrames, (i + 1) * kClipFrames - 1);
    }

    // Declaration order matters: the factory is built first and, as members are destroyed in
    // reverse, goes last, after the source and the profile.
    CVXMIFactory factory;
    CVXMIProfile profile;
    std::unique_ptr<CVXMIProducer> source;
};

void BM_PlayListOf100Clips(benchmark::State& state)
{
    Timeline& timeline = Timeline::Get();
    for (auto _ : state) {
        CVXMIPlayList list(&timeline.profile);
        timeline.Fill(list);
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * kClips);
}
BENCHMARK(BM_PlayListOf100Clips)->Unit(benchmark::kMicrosecond);

void BM_TractorOfTwo100ClipTracks(benchmark::State& state)
{
    Timeline& timeline = Timeline::Get();
    for (auto _ : state) {
        CVXMIPlayList bottom(&timeline.profile);
        CVXMIPlayList top(&timeline.profile);
        timeline.Fill(bottom);
        timeline.Fill(top);
        // Declared after both lists, so it is destroyed before the tracks it was given. All three
        // destructors fall inside the timed loop.
        CVXMITractor tractor(&timeline.profile);
        tractor.SetTrack(bottom.GetProducerHandle(), 0);
        tractor.SetTrack(top.GetProducerHandle(), 1);
        benchmark::DoNotOptimize(tractor.GetLength());
    }
    // Each pass adds 200 clips, so the rate is per clip and comparable with the single-list
    // benchmark.
    state.SetItemsProcessed(state.iterations() * 2 * kClips);
}
BENCHMARK(BM_TractorOfTwo100ClipTracks)->Unit(benchmark::kMicrosecond);

} // namespace
