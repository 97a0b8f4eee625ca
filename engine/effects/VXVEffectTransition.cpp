// The transition and transition-filter bases, their default section, and the
// classes by kind.
#include "VXVEffectTransition.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "VXEffectFactory.h"
#include "VXEngineHandler.h"
#include "VXInterface.h"
#include "VXLog.h"
#include "VXMIProfile.h"

namespace {

constexpr int kExportGroup = 4;
constexpr int kFallbackSeconds = 2;

// Returns Interface* rather than T*, because a function returning a derived pointer does not
// convert to the table's function pointer type.
template <class T, class Interface>
Interface* Make()
{
    return new T;
}

// Entries are found by position, kind - 1. The assert below checks only the count, so the kind
// table has to list its rows in kind order.
constexpr CVXIFTransFilter* (*kTransFilterMakers[])() = {
#define VX_TRANSFILTER_MAKER(kind, Name, service) Make<Name, CVXIFTransFilter>,
    VX_TRANSFILTER_KINDS(VX_TRANSFILTER_MAKER)
#undef VX_TRANSFILTER_MAKER
};
static_assert(std::size(kTransFilterMakers) == 35);

constexpr CVXIFTransition* (*kTransitionMakers[])() = {
#define VX_TRANSITION_MAKER(kind, Name, service) Make<Name, CVXIFTransition>,
    VX_TRANSITION_KINDS(VX_TRANSITION_MAKER)
#undef VX_TRANSITION_MAKER
};
static_assert(std::size(kTransitionMakers) == 38);

// The frame count of seconds at fps (halves away from zero); false when it
// leaves int range.
bool FramesOf(double fps, int seconds, int* frames)
{
    // Rounding matters for fractional rates: 29.97 fps for 2 s is 59.94, which becomes 60 frames.
    const double rounded = std::round(fps * seconds);
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined; isfinite also catches NaN, which would pass both comparisons. On failure *frames
    // is left untouched.
    if (!std::isfinite(rounded) || rounded > std::numeric_limits<int>::max() ||
        rounded < std::numeric_limits<int>::min())
        return false;
    *frames = static_cast<int>(rounded);
    return true;
}

} // namespace

int VXEffect_SectionFrames(EVX_DEFAULT_LENGTH_KEY key, int seconds)
{
    CVXMIProfile* profile = VXEffect_Profile();
    if (!profile)
        return 0;
    const double fps = profile->GetFPS();
    bool stored = false;
    // Here -1 means "use the default". If the lookup leaves seconds at -1, nothing is stored and
    // the fallback applies without a warning.
    if (seconds == -1) {
        if (g_pEngIFHandler)
            g_pEngIFHandler->GetExportValue(kExportGroup, key, &seconds);
        stored = seconds != -1;
        if (!stored)
            seconds = kFallbackSeconds;
    }
    // Stays 0 if even the fallback length fails below, as it does with a frame rate that is not
    // finite.
    int frames = 0;
    // A stored default comes from a settings file: one that makes no length
    // gives the default's default.
    if ((stored && seconds < 0) || !FramesOf(fps, seconds, &frames)) {
        VXI_LogOut(EVX_LOG_WARNING, "effects: length %d s (default key %d) refused, %d s used", seconds,
                   int(key), kFallbackSeconds);
        // Recomputes from the fallback, not from the refused value: at 25 fps the result is 50
        // frames.
        FramesOf(fps, kFallbackSeconds, &frames);
    }
    return frames;
}

CVXVEffectTransFilter::CVXVEffectTransFilter(const char* service) : CVXIETransFilter(service)
{
    // The base constructor has run by now, so GetTransFilter can already be asked; -1 selects the
    // stored default length.
    SetDuration(-1);
}

void CVXVEffectTransFilter::SetDuration(int seconds)
{
    if (!GetTransFilter())
        return;
    // The section end is inclusive, hence the - 1: 2 s at 30 fps is 60 frames, section 0 to 59.
    SetSection(0, VXEffect_SectionFrames(EVX_DEFLEN_TRANSFILTER, seconds) - 1);
}

CVXVEffectTransition::CVXVEffectTransition(const char* service) : CVXIETransition(service)
{
    SetDuration(-1);
}

void CVXVEffectTransition::SetDuration(int seconds)
{
    CVXMITransition* transition = GetTransition();
    // Without a framework transition neither the section nor the property is written.
    if (!transition)
        return;
    SetSection(0, VXEffect_SectionFrames(EVX_DEFLEN_TRANSITION, seconds) - 1);
    transition->Set("TTSType", 2);
}

CVXIFTransFilter* VXEffect_NewTransFilter(int kind)
{
    // Kinds start at 1 and the table at 0, so kind 35 reads entry 34; 0 and 36 give null.
    return kind >= 1 && kind <= int(std::size(kTransFilterMakers)) ? kTransFilterMakers[kind - 1]()
                                                                    : nullptr;
}

CVXIFTransition* VXEffect_NewTransition(int kind)
{
    return kind >= 1 && kind <= int(std::size(kTransitionMakers)) ? kTransitionMakers[kind - 1]()
                                                                   : nullptr;
}
