// The video effect wrappers' cost over the real engine: every video id 0-206
// (all 194 engine kinds) made through ZE_NewVideoEffectFilter, snapshotted
// and deleted, against CVXInterface::CreateFilter and ReleaseFilter of the
// same kinds (the lookup tables' number written for ids 40-53), in the same
// run, id by id. The counters give the wrapper's mean per id, the engine's,
// their ratio and the five ids whose wrappers cost the most.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <string>

#include "VXIFFilter.h"
#include "VXInterface.h"
#include "ZEClipPlant.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEIFWrapperFactory.h"
#include "ZEEIFWrappers.h"
#include "ZEValueData.h"
#include "ui/testkit/TestKit.h"

namespace {

using Clock = std::chrono::steady_clock;

// The program's plant (the engine loads once per process), with the
// program's wrapper factories.
CZEClipPlant* EffectPlant()
{
    static CZEClipPlant* plant = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        setenv("GALLIUM_DRIVER", "softpipe", 0);
        ui::testkit::EnsureApp();
        ZE_RegisterEIFWrappers();
        CZEClipPlant* existing = ZE_GetClipPlant();
        return existing ? existing : CZEClipPlant::Create(nullptr);
    }();
    return plant;
}

void BM_VideoWrappersAgainstTheEngine(benchmark::State& state)
{
    CZEClipPlant* plant = EffectPlant();
    if (!plant || !plant->GetEngine()) {
        state.SkipWithError("no engine");
        return;
    }
    CVXInterface* engine = plant->GetEngine();
    std::array<double, ZE_VIDEO_EFFECT_COUNT> wrapperNs {};
    std::array<double, ZE_VIDEO_EFFECT_COUNT> engineNs {};
    for (auto _ : state) {
        for (int id = 0; id < ZE_VIDEO_EFFECT_COUNT; ++id) {
            const int kind = ZE_GetVideoEffectRecord(id)->kind;
            Clock::time_point start = Clock::now();
            CVXIFFilter* filter = engine->CreateFilter(1, kind);
            if (filter && kind == 41) {
                const int table = id - ZE_VEF_LUT_FIRST;
                filter->SetValue(101, &table);
            }
            engine->ReleaseFilter(&filter);
            engineNs[size_t(id)] += double((Clock::now() - start).count());

            start = Clock::now();
            CZEEIFFilter* wrapper = ZE_NewVideoEffectFilter(id, engine);
            {
                CZEValueData values;
                if (wrapper)
                    wrapper->SnapshotValues(&values);
                benchmark::DoNotOptimize(values.GetCount());
            }
            delete wrapper;
            wrapperNs[size_t(id)] += double((Clock::now() - start).count());
        }
    }
    const double passes = double(state.iterations());
    const double wrapperMean = std::accumulate(wrapperNs.begin(), wrapperNs.end(), 0.0) / passes / ZE_VIDEO_EFFECT_COUNT;
    const double engineMean = std::accumulate(engineNs.begin(), engineNs.end(), 0.0) / passes / ZE_VIDEO_EFFECT_COUNT;
    state.counters["wrapper_us"] = wrapperMean / 1000.0;
    state.counters["engine_us"] = engineMean / 1000.0;
    state.counters["ratio"] = engineMean > 0 ? wrapperMean / engineMean : 0;
    std::array<int, ZE_VIDEO_EFFECT_COUNT> ids {};
    std::iota(ids.begin(), ids.end(), 0);
    std::partial_sort(ids.begin(), ids.begin() + 5, ids.end(),
                      [&](int a, int b) { return wrapperNs[size_t(a)] > wrapperNs[size_t(b)]; });
    for (int i = 0; i < 5; ++i) {
        const int id = ids[size_t(i)];
        const std::string rank = std::to_string(i + 1);
        state.counters["slow" + rank + "_id"] = id;
        state.counters["slow" + rank + "_us"] = wrapperNs[size_t(id)] / passes / 1000.0;
        state.counters["slow" + rank + "_engine_us"] = engineNs[size_t(id)] / passes / 1000.0;
    }
    state.SetItemsProcessed(state.iterations() * ZE_VIDEO_EFFECT_COUNT);
}
BENCHMARK(BM_VideoWrappersAgainstTheEngine)->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
