// The audio filter rows and the fades' hooks: a fade length in frames becomes
// two linear "level" keys (-96 dB and 0 dB) on "VXAF.Volume", which applies
// them while "ivalue" (the length) is above 0.
#include "VXAudioFilters.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "VXEffectFactory.h"
#include "VXMIFilter.h"
#include "VXMIProfile.h"

namespace {
namespace audio_filters {

constexpr int kSilentLevel = -96;
constexpr int kFullLevel = 0;

int ReadInt(const void* in)
{
    int32_t value;
    std::memcpy(&value, in, sizeof value);
    return value;
}

// "gain" and "end" name the fade's direction; "ivalue" starts at one second.
void ConstructFade(CVXIEFilter& filter, int gain, int end)
{
    CVXMIFilter* framework = filter.GetFilter();
    CVXMIProfile* profile = VXEffect_Profile();
    framework->Set("gain", gain);
    framework->Set("end", end);
    framework->Set("ivalue", profile ? static_cast<int>(profile->GetFPS()) : 0);
}

// The two keys of a fade from value first at position a to value second at b.
void WriteFadeKeys(CVXMIFilter* framework, int first, int a, int second, int b)
{
    framework->Delete("level");
    framework->SetAniInt("level", first, a, 0, mlt_keyframe_linear);
    framework->SetAniInt("level", second, b, 0, mlt_keyframe_linear);
}

bool FadeInSetValue(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    *answer = 0;
    if (id != 8 || !in)
        return true;
    if (CVXMIFilter* framework = filter.GetFilter())
        WriteFadeKeys(framework, kSilentLevel, 0, kFullLevel, ReadInt(in));
    filter.CVXIEFilter::SetValue(8, in);
    return true;
}

bool FadeOutSetValue(CVXIEFilter& filter, int id, const void* in, int* answer)
{
    if (id == 8 && in) {
        if (CVXMIFilter* framework = filter.GetFilter()) {
            // The keys count back from the filter's last frame.
            const int last = framework->GetLength() - 1;
            WriteFadeKeys(framework, kFullLevel, last - ReadInt(in), kSilentLevel, last);
        }
    }
    *answer = filter.CVXIEFilter::SetValue(id, in);
    return true;
}

constexpr SVX_EFFECT_HOOKS kFadeInHooks = {
    .construct = [](CVXIEFilter& filter) { ConstructFade(filter, 0, 1); },
    .setValue = FadeInSetValue,
};
// The fade-out keys depend on the section: they are written after a split
// or copy has set it, on both parts.
constexpr SVX_EFFECT_HOOKS kFadeOutHooks = {
    .construct = [](CVXIEFilter& filter) { ConstructFade(filter, 1, 0); },
    .setValue = FadeOutSetValue,
    .copyAfterSection = true,
};

constexpr SVX_EFFECT_VALUE kFadeValues[] = {{8, "ivalue", EVX_EFVAL_INT}};
constexpr SVX_EFFECT_COPY kFadeCopies[] = {{8, EVX_EFVAL_INT}};

constexpr SVX_EFFECT_VALUE kGainValues[] = {{3, "level", EVX_EFVAL_INT}};
constexpr SVX_EFFECT_COPY kGainCopies[] = {{3, EVX_EFVAL_INT}};
constexpr SVX_EFFECT_ANIMATED kGainAnimated[] = {{"level", EVX_EFVAL_INT, "level", 3}};

constexpr SVX_EFFECT_CLASS kRows[] = {
    {.category = EVX_EFFECT_AUDIO, .kind = 1, .className = "CVXAEFilterFadeIn", .service = "VXAF.Volume",
     .values = kFadeValues, .copies = kFadeCopies, .hooks = &kFadeInHooks},
    {.category = EVX_EFFECT_AUDIO, .kind = 2, .className = "CVXAEFilterFadeOut", .service = "VXAF.Volume",
     .values = kFadeValues, .copies = kFadeCopies, .hooks = &kFadeOutHooks},
    {.category = EVX_EFFECT_AUDIO, .kind = 3, .className = "CVXAEFilterGain", .service = "VXAF.Volume",
     .values = kGainValues, .copies = kGainCopies, .animated = kGainAnimated, .rangeMin = -50, .rangeMax = 24},
    {.category = EVX_EFFECT_AUDIO, .kind = 4, .className = "CVXAEFilterAudioWave", .service = "audiowave",
     .fallback = EVX_EFFALL_GET_SET},
};

template <class T>
CVXIEFilter* Make()
{
    return new T;
}

constexpr CVXIEFilter* (*kMakers[])() = {Make<CVXAEFilterFadeIn>, Make<CVXAEFilterFadeOut>,
                                         Make<CVXAEFilterGain>, Make<CVXAEFilterAudioWave>};
static_assert(std::size(kMakers) == std::size(kRows));

} // namespace audio_filters
} // namespace

CVXAEFilterFadeIn::CVXAEFilterFadeIn() : CVXEffectClass(audio_filters::kRows[0]) {}
CVXAEFilterFadeOut::CVXAEFilterFadeOut() : CVXEffectClass(audio_filters::kRows[1]) {}
CVXAEFilterGain::CVXAEFilterGain() : CVXEffectClass(audio_filters::kRows[2]) {}
CVXAEFilterAudioWave::CVXAEFilterAudioWave() : CVXEffectClass(audio_filters::kRows[3]) {}

std::span<const SVX_EFFECT_CLASS> VXEffect_AudioRows()
{
    return audio_filters::kRows;
}

CVXIEFilter* VXEffect_NewAudioFilter(int kind)
{
    return kind >= 1 && kind <= int(std::size(audio_filters::kMakers)) ? audio_filters::kMakers[kind - 1]() : nullptr;
}
