// CVXIETransition: a transition between two tracks as the host edits it
// (CVXIFTransition): values 0-4 are "reverse", "direction.type",
// "Horizontal.Intensity", "Vertical.Intensity" and "UV.Wrap". Base of the
// effect library's transition classes; owns its framework transition. Made by
// VXEffect_CreateTransition, deleted by ReleaseTransition; user-interface
// thread.
#pragma once

#include "VXIEFeatureUnit.h"
#include "VXMITransition.h"

struct SVX_TRANSITION_VALUES {
    static constexpr const char* kNames[] = {"reverse", "direction.type", "Horizontal.Intensity",
                                             "Vertical.Intensity", "UV.Wrap"};
};

extern template class VX_API CVXIEFeatureUnit<CVXIFTransition, CVXMITransition, SVX_TRANSITION_VALUES>;

class VX_API CVXIETransition
    : public CVXIEFeatureUnit<CVXIFTransition, CVXMITransition, SVX_TRANSITION_VALUES> {
public:
    explicit CVXIETransition(std::unique_ptr<CVXMITransition> transition) : CVXIEFeatureUnit(std::move(transition)) {}
    explicit CVXIETransition(const char* service) : CVXIEFeatureUnit(service) {}

    CVXMITransition* GetTransition() const { return GetWrapper(); }
};
