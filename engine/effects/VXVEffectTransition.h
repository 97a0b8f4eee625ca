// CVXVEffectTransFilter and CVXVEffectTransition: the bases of the 35
// transition-filter and 38 transition classes, which add SetDuration (the
// section from a length in seconds, the engine's default for -1); every class
// is a thin subclass naming its service (VXTransitionKinds.h). Made by the
// engine's transition catalogue with the default section, owned by the host,
// deleted by ReleaseTransFilter / ReleaseTransition; user-interface thread.
#pragma once

#include <span>

#include "VXIETransFilter.h"
#include "VXIETransition.h"
#include "VXTransitionKinds.h"

// The export-settings keys (group 4) of the default lengths in seconds.
enum EVX_DEFAULT_LENGTH_KEY : int {
    EVX_DEFLEN_TRANSITION = 21,
    EVX_DEFLEN_TRANSFILTER = 22,
};

// The section length in frames of seconds at the engine's frame rate (halves
// away from zero); -1 seconds asks the engine's export settings for key's
// stored default (2 s when there is none). A stored default below 0, or one
// whose frame count leaves int range, is logged and 2 s used. 0 without a
// loaded engine.
VX_API int VXEffect_SectionFrames(EVX_DEFAULT_LENGTH_KEY key, int seconds);

class VX_API CVXVEffectTransFilter : public CVXIETransFilter {
public:
    // Sets the section to 0 .. frames - 1 for seconds (-1: the default).
    void SetDuration(int seconds);

protected:
    // Makes the framework transition filter of service with the default section.
    explicit CVXVEffectTransFilter(const char* service);
};

class VX_API CVXVEffectTransition : public CVXIETransition {
public:
    // Sets the section to 0 .. frames - 1 for seconds (-1: the default) and
    // marks the transition "TTSType" = 2.
    void SetDuration(int seconds);

protected:
    // Makes the framework transition of service with the default section.
    explicit CVXVEffectTransition(const char* service);
};

#define VX_DECLARE_TRANSFILTER(kind, Name, service)                                              \
    class VX_API Name final : public CVXVEffectTransFilter {                                     \
    public:                                                                                      \
        Name() : CVXVEffectTransFilter(service) {}                                               \
    };
VX_TRANSFILTER_KINDS(VX_DECLARE_TRANSFILTER)
#undef VX_DECLARE_TRANSFILTER

#define VX_DECLARE_TRANSITION(kind, Name, service)                                               \
    class VX_API Name final : public CVXVEffectTransition {                                      \
    public:                                                                                      \
        Name() : CVXVEffectTransition(service) {}                                                \
    };
VX_TRANSITION_KINDS(VX_DECLARE_TRANSITION)
#undef VX_DECLARE_TRANSITION

// A new transition filter of kind 1-35 / transition of kind 1-38; null for
// any other kind.
VX_API CVXIFTransFilter* VXEffect_NewTransFilter(int kind);
VX_API CVXIFTransition* VXEffect_NewTransition(int kind);
