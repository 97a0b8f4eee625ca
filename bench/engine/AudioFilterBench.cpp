// 60 s of a 48 kHz stereo tone (MLT's "tone" producer, 25 fps) read as s16
// frames through the engine's three audio filters on "VXAF.Volume" — a
// 45-frame fade in, a 30-frame fade out (animated "level" keys with "ivalue")
// and a gain keyed from 0 to -20 dB through an "ani_kfrm" key-frame list —
// against the same chain of MLT's "volume" filter with the same animated
// "level" in the same run. Wall time per pass over the 1500 frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "VXMIAniKeyFrame.h"
#include "vxmlcore.h"

namespace {

constexpr int kFrames = 1500;
constexpr int kFadeIn = 45;
constexpr int kFadeOut = 30;

struct ProfileClose {
    void operator()(mlt_profile p) const { mlt_profile_close(p); }
};

// The tone producer with the three filters of service attached (MLT's
// "volume" reads the gain keys as an animation, ours as a key-frame list).
mlt_producer MakeChain(mlt_profile profile, const char* service, CVXMIAniKeyFrame* gainKeys)
{
    mlt_producer tone = mlt_factory_producer(profile, "tone", nullptr);
    if (!tone)
        return nullptr;
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(tone), "length", kFrames);
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(tone), "out", kFrames - 1);
    mlt_properties_set_double(MLT_PRODUCER_PROPERTIES(tone), "frequency", 997.0);
    mlt_properties_set_double(MLT_PRODUCER_PROPERTIES(tone), "level", -12.0);
    for (int i = 0; i < 3; ++i) {
        mlt_filter filter = mlt_factory_filter(profile, service, nullptr);
        if (!filter) {
            mlt_producer_close(tone);
            return nullptr;
        }
        mlt_properties p = MLT_FILTER_PROPERTIES(filter);
        if (i == 0) {
            mlt_properties_anim_set_int(p, "level", -96, 0, 0, mlt_keyframe_linear);
            mlt_properties_anim_set_int(p, "level", 0, kFadeIn, 0, mlt_keyframe_linear);
            mlt_properties_set_int(p, "ivalue", kFadeIn);
        } else if (i == 1) {
            mlt_properties_anim_set_int(p, "level", 0, kFrames - 1 - kFadeOut, 0, mlt_keyframe_linear);
            mlt_properties_anim_set_int(p, "level", -96, kFrames - 1, 0, mlt_keyframe_linear);
            mlt_properties_set_int(p, "ivalue", kFadeOut);
        } else if (gainKeys) {
            mlt_properties_set_data(p, "ani_kfrm", gainKeys, 0, nullptr, nullptr);
        } else {
            mlt_properties_anim_set_int(p, "level", 0, 0, 0, mlt_keyframe_linear);
            mlt_properties_anim_set_int(p, "level", -20, kFrames - 1, 0, mlt_keyframe_linear);
        }
        mlt_producer_attach(tone, filter);
        mlt_filter_close(filter);
    }
    return tone;
}

// Reads every frame's sound; false when one has none.
bool ReadAll(mlt_producer producer, mlt_profile profile)
{
    mlt_producer_seek(producer, 0);
    for (int position = 0; position < kFrames; ++position) {
        mlt_frame frame = nullptr;
        if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0) != 0 || !frame)
            return false;
        mlt_audio_format format = mlt_audio_s16;
        int frequency = 48000;
        int channels = 2;
        int samples = mlt_audio_calculate_frame_samples(mlt_profile_fps(profile), frequency, position);
        void* buffer = nullptr;
        const int error = mlt_frame_get_audio(frame, &buffer, &format, &frequency, &channels, &samples);
        benchmark::DoNotOptimize(buffer);
        mlt_frame_close(frame);
        if (error || !buffer)
            return false;
    }
    return true;
}

void Run(benchmark::State& state, const char* service, bool keyList)
{
    if (!vxmlcore_factory_init(nullptr)) {
        state.SkipWithError("MLT did not start");
        return;
    }
    std::unique_ptr<mlt_profile_s, ProfileClose> profile(mlt_profile_init("atsc_720p_25"));
    std::unique_ptr<CVXMIAniKeyFrame> keys;
    if (keyList) {
        keys = std::make_unique<CVXMIAniKeyFrame>(kFrames, 0, kFrames - 1, -1.0f);
        keys->AddObject("level", 0);
        const int last = keys->AddKeyFrame(kFrames - 1);
        int quiet = -20;
        keys->SetKeyFrameValue("level", last, &quiet);
    }
    mlt_producer chain = MakeChain(profile.get(), service, keys.get());
    if (!chain) {
        state.SkipWithError((std::string("no ") + service + " or tone").c_str());
        return;
    }
    for (auto _ : state)
        if (!ReadAll(chain, profile.get()))
            state.SkipWithError("a frame had no sound");
    mlt_producer_close(chain);
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_VXAFVolume(benchmark::State& state)
{
    Run(state, "VXAF.Volume", true);
}

void BM_MltVolume(benchmark::State& state)
{
    Run(state, "volume", false);
}

BENCHMARK(BM_VXAFVolume)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_MltVolume)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace
