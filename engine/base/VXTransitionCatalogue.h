// CVXTransitionCatalogue: the seam to the effect catalogue's 38 transition and
// 35 transition-filter classes (each a CVXIETransition or CVXIETransFilter
// over its own service). The catalogue installs one object when it loads; the
// factories behind CreateTransition and CreateTransFilter ask it for a kind
// they have already checked. The installer owns the object and removes it
// before destroying it. User-interface thread.
#pragma once

#include "VXDefs.h"

class CVXIFTransFilter;
class CVXIFTransition;

class VX_API CVXTransitionCatalogue {
public:
    static constexpr int kTransitionKinds = 38;
    static constexpr int kTransFilterKinds = 35;

    CVXTransitionCatalogue() = default;
    CVXTransitionCatalogue(const CVXTransitionCatalogue&) = delete;
    CVXTransitionCatalogue& operator=(const CVXTransitionCatalogue&) = delete;
    virtual ~CVXTransitionCatalogue() = default;

    // A new object of the class of kind with its default section, owned by
    // the caller; null when the catalogue has no such class.
    virtual CVXIFTransition* CreateTransition(int kind) = 0;
    virtual CVXIFTransFilter* CreateTransFilter(int kind) = 0;
};

// Installs catalogue (null: none) and answers the one installed before.
VX_API CVXTransitionCatalogue* VXEffect_SetTransitionCatalogue(CVXTransitionCatalogue* catalogue);

// The transition of kind 1-38 / transition filter of kind 1-35 from the
// installed catalogue, owned by the caller; null for any other kind or
// without a catalogue.
VX_API CVXIFTransition* VXEffect_CreateTransition(int kind);
VX_API CVXIFTransFilter* VXEffect_CreateTransFilter(int kind);
