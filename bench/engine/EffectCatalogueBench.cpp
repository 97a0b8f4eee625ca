// The video effect kinds without a geometry family (161): each made through
// the engine's factory, every value id written, the filter cloned and both
// released; against the same services made with mlt_factory_filter, the same
// properties written with mlt_properties_set_int / _double and copied into a
// second filter the same way, in the same run. Time per pass over all kinds;
// the counter "per_kind" gives it per kind. The services are whatever the
// program's module folder serves (the effects module when built).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "VXEffectFactory.h"
#include "VXEffectRowFilter.h"
#include "VXIEG.h"
#include "VXMIFilter.h"
#include "VXMIProfile.h"
#include "vxmlcore.h"

namespace {

constexpr int kVideoCategory = 1;
constexpr int kVideoKindCount = 194;

struct Kind {
    int kind;
    const SVX_EFFECT_CLASS* row;
};

// The kinds of no geometry family, read from the classes the factory makes.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> list;
        for (int kind = 1; kind <= kVideoKindCount; ++kind) {
            CVXIEFilter* filter = VXEffect_CreateFilter(kVideoCategory, kind);
            auto* row = dynamic_cast<CVXEffectRowFilter<CVXVEffectFilter>*>(filter);
            if (row && row->GetClassRow().family == EVX_EFFAM_NONE)
                list.push_back({kind, &row->GetClassRow()});
            delete filter;
        }
        return list;
    }();
    return kinds;
}

bool LoadEngine(benchmark::State& state)
{
    static const bool loaded = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return vxmlcore_factory_init(nullptr) && VXIEG_Load(nullptr) != nullptr;
    }();
    if (!loaded)
        state.SkipWithError("the engine did not load");
    else if (Kinds().size() != 161)
        state.SkipWithError("not 161 kinds without a geometry family");
    return loaded && Kinds().size() == 161;
}

// A distinct value per id, as the bits of an int or a float.
uint32_t ValueBits(const SVX_EFFECT_VALUE& value)
{
    if (value.type == EVX_EFVAL_INT)
        return static_cast<uint32_t>(value.id * 7 + 3);
    const float f = static_cast<float>(value.id) + 0.375f;
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

void Finish(benchmark::State& state)
{
    const double kinds = static_cast<double>(Kinds().size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kinds));
    state.counters["per_kind"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kinds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EngineFactory(benchmark::State& state)
{
    if (!LoadEngine(state))
        return;
    for (auto _ : state) {
        for (const Kind& kind : Kinds()) {
            CVXIEFilter* filter = VXEffect_CreateFilter(kVideoCategory, kind.kind);
            for (const SVX_EFFECT_VALUE& value : kind.row->values) {
                const uint32_t bits = ValueBits(value);
                filter->SetValue(value.id, &bits);
            }
            CVXIFFilter* copy = filter->Clone();
            benchmark::DoNotOptimize(copy);
            delete copy;
            delete filter;
        }
    }
    Finish(state);
}

void BM_MltFactory(benchmark::State& state)
{
    if (!LoadEngine(state))
        return;
    mlt_profile profile = VXEffect_Profile()->GetHandle();
    for (auto _ : state) {
        for (const Kind& kind : Kinds()) {
            mlt_filter filter = mlt_factory_filter(profile, kind.row->service, nullptr);
            mlt_filter copy = mlt_factory_filter(profile, kind.row->service, nullptr);
            if (!filter || !copy) {
                state.SkipWithError("a service is missing");
                return;
            }
            mlt_properties from = MLT_FILTER_PROPERTIES(filter);
            mlt_properties to = MLT_FILTER_PROPERTIES(copy);
            for (const SVX_EFFECT_VALUE& value : kind.row->values) {
                const uint32_t bits = ValueBits(value);
                if (value.type == EVX_EFVAL_INT) {
                    mlt_properties_set_int(from, value.property, static_cast<int>(bits));
                } else {
                    float f = 0;
                    std::memcpy(&f, &bits, sizeof f);
                    mlt_properties_set_double(from, value.property, f);
                }
            }
            for (const SVX_EFFECT_VALUE& value : kind.row->values) {
                if (value.type == EVX_EFVAL_INT)
                    mlt_properties_set_int(to, value.property, mlt_properties_get_int(from, value.property));
                else
                    mlt_properties_set_double(to, value.property, mlt_properties_get_double(from, value.property));
            }
            mlt_filter_close(copy);
            mlt_filter_close(filter);
        }
    }
    Finish(state);
}

BENCHMARK(BM_EngineFactory)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_MltFactory)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace
