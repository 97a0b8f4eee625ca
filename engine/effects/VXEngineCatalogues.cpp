/*
 * Connects the engine's filter and transition factories to the two catalogue slots behind
 * VXEffect_SetCatalogue and VXEffect_SetTransitionCatalogue. The catalogue objects hold no state
 * and forward a kind number to a factory, which for filters is chosen by category. Installing puts
 * the two static objects in the slots, and removing takes them out again unless another catalogue
 * is there. A separate lookup maps a category and kind to a descriptor row.
 */
#include "VXEngineCatalogues.h"

#include "VXAudioFilters.h"
#include "VXColorFilters.h"
#include "VXEffectCatalogue.h"
#include "VXTransitionCatalogue.h"
#include "VXVEffectTransition.h"
#include "VXVideoEffectFilters.h"

namespace {

class CVXEngineEffectCatalogue final : public CVXEffectCatalogue {
public:
    CVXIEFilter* CreateFilter(EVX_EFFECT_CATEGORY category, int kind) override
    {
        switch (category) {
        case EVX_EFFECT_COLOR:
            return VXEffect_NewColourFilter(kind);
        case EVX_EFFECT_VIDEO:
            return VXEffect_NewVideoFilter(kind);
        case EVX_EFFECT_AUDIO:
            return VXEffect_NewAudioFilter(kind);
        }
        // Reached when the category is none of the three enumerators above.
        return nullptr;
    }
};

class CVXEngineTransitionCatalogue final : public CVXTransitionCatalogue {
public:
    CVXIFTransition* CreateTransition(int kind) override { return VXEffect_NewTransition(kind); }
    CVXIFTransFilter* CreateTransFilter(int kind) override { return VXEffect_NewTransFilter(kind); }
};

// The slots hold plain pointers to these objects, hence the static lifetime.
CVXEngineEffectCatalogue s_effects;
CVXEngineTransitionCatalogue s_transitions;

} // namespace

void VXEffect_InstallEngineCatalogues()
{
    VXEffect_SetCatalogue(&s_effects);
    VXEffect_SetTransitionCatalogue(&s_transitions);
}

void VXEffect_RemoveEngineCatalogues()
{
    // A test's catalogue installed over ours stays until the test removes it.
    CVXEffectCatalogue* effects = VXEffect_SetCatalogue(nullptr);
    // The setter hands back the previous pointer, so the slot is emptied to learn what was in it,
    // and a foreign catalogue goes straight back.
    if (effects != &s_effects)
        VXEffect_SetCatalogue(effects);
    CVXTransitionCatalogue* transitions = VXEffect_SetTransitionCatalogue(nullptr);
    if (transitions != &s_transitions)
        VXEffect_SetTransitionCatalogue(transitions);
}

const SVX_EFFECT_CLASS* VXEffect_ClassRow(int category, int kind)
{
    std::span<const SVX_EFFECT_CLASS> rows;
    switch (category) {
    case EVX_EFFECT_COLOR:
        rows = VXEffect_ColourRows();
        break;
    case EVX_EFFECT_VIDEO:
        rows = VXEffect_VideoRows();
        break;
    case EVX_EFFECT_AUDIO:
        rows = VXEffect_AudioRows();
        break;
    default:
        return nullptr;
    }
    // Kinds count from 1 and rows from 0: with five rows, kind 5 gives rows[4], while 0 and 6 give
    // null.
    return kind >= 1 && kind <= int(rows.size()) ? &rows[kind - 1] : nullptr;
}
