// CVXEffectCatalogue: the seam to the effect catalogue, the library of the
// concrete effect classes (6 colour filters, 194 video effects, 4 audio
// filters). The catalogue installs one object here when it loads; the filter
// factory asks it for the class of a category and kind it has already checked.
// The installer owns the object and removes it before destroying it.
// User-interface thread.
#pragma once

#include "VXDefs.h"

class CVXIEFilter;

// The effect categories of CVXInterface::CreateFilter.
enum EVX_EFFECT_CATEGORY : int {
    EVX_EFFECT_COLOR = 0, // kinds 1-6
    EVX_EFFECT_VIDEO = 1, // kinds 1-194
    EVX_EFFECT_AUDIO = 2, // kinds 1-4
};

class VX_API CVXEffectCatalogue {
public:
    CVXEffectCatalogue() = default;
    CVXEffectCatalogue(const CVXEffectCatalogue&) = delete;
    CVXEffectCatalogue& operator=(const CVXEffectCatalogue&) = delete;
    virtual ~CVXEffectCatalogue() = default;

    // A new effect of the class for category and kind (its constructor made
    // the framework filter and wrote its initial properties), owned by the
    // caller; null when the catalogue has no such class.
    virtual CVXIEFilter* CreateFilter(EVX_EFFECT_CATEGORY category, int kind) = 0;
};

// Installs catalogue (null: none) and answers the one installed before.
VX_API CVXEffectCatalogue* VXEffect_SetCatalogue(CVXEffectCatalogue* catalogue);

// The video effect of kind 1-194 from the installed catalogue; null for any
// other kind or without a catalogue.
VX_API CVXIEFilter* VXEffect_CreateVideoFilter(int kind);
