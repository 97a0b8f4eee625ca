// CVXTractor: the timeline's tractor: the base tractor with the removal of
// single user transitions. Owned by the multitrack; user-interface thread.
#pragma once

#include "VXBaseTractor.h"

class VX_API CVXTractor : public CVXBaseTractor {
public:
    explicit CVXTractor(CVXMIProfile* profile) : CVXBaseTractor(profile) {}

    // Takes a user transition out of the field, the overlays re-planted after
    // the remaining user transitions; nothing for null.
    void RemoveTransition(CVXMITransition* transition);
    // Takes the listed user transitions out (found handles leave the list).
    void RemoveTransitions(std::vector<mlt_transition>& handles);
};
