// A parameter's value at a frame from a key-frame list of 1,000 keys, as an
// effect asks for it once per rendered frame on a consumer thread: linear,
// and the costliest ease curve (elastic in-out).
#include <benchmark/benchmark.h>

#include "VXMIAniKeyFrame.h"

namespace {

constexpr int kKeys = 1000;
constexpr int kSpacing = 25; // frames between keys

void KeyFrameFloatValue(benchmark::State& state)
{
    CVXMIAniKeyFrame list(kKeys * kSpacing, 0, kKeys * kSpacing - 1, -1.0f);
    list.AddObject("opacity", 0.0f);
    for (int key = 1; key < kKeys; ++key) {
        const int index = list.AddKeyFrame(key * kSpacing);
        float value = static_cast<float>(key % 2) * 100.0f;
        list.SetKeyFrameValue("opacity", index, &value);
    }
    list.SetKeyFrameType(static_cast<EVX_KEYFRM_TYPE>(state.range(0)));

    // Frames between keys, spread over the whole list.
    int frame = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.GetKeyFrameFloatValue("opacity", frame));
        frame = (frame + 7919) % (kKeys * kSpacing);
    }
    state.SetLabel(state.range(0) == EVX_KEYFRM_LINEAR ? "linear" : "elastic in-out");
}

} // namespace

BENCHMARK(KeyFrameFloatValue)->Arg(EVX_KEYFRM_LINEAR)->Arg(EVX_KEYFRM_ELASTIC_INOUT);
