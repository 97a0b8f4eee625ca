/*
 * Turns a kind number into a new transition or transition filter through the catalogue installed
 * at that moment. Both factories share one lookup, which logs a warning and yields null for a bad
 * kind or an absent catalogue.
 */
#include "VXTransitionCatalogue.h"

#include <atomic>

#include "VXLog.h"

namespace {

std::atomic<CVXTransitionCatalogue*> s_transitionCatalogue{nullptr};

// The installed catalogue when kind is one of count kinds, else null.
CVXTransitionCatalogue* CatalogueFor(const char* what, int kind, int count)
{
    if (kind < 1 || kind > count) {
        VXI_LogOut(EVX_LOG_WARNING, "effects: no %s of kind %d", what, kind);
        return nullptr;
    }
    // Loaded once, so the pointer tested here is the one the factory then calls.
    CVXTransitionCatalogue* catalogue = s_transitionCatalogue.load();
    if (!catalogue)
        VXI_LogOut(EVX_LOG_WARNING, "effects: no catalogue for the %s of kind %d", what, kind);
    return catalogue;
}

} // namespace

CVXTransitionCatalogue* VXEffect_SetTransitionCatalogue(CVXTransitionCatalogue* catalogue)
{
    // Swapping in one atomic step means the answer is exactly the catalogue that was replaced.
    return s_transitionCatalogue.exchange(catalogue);
}

CVXIFTransition* VXEffect_CreateTransition(int kind)
{
    CVXTransitionCatalogue* catalogue =
        CatalogueFor("transition", kind, CVXTransitionCatalogue::kTransitionKinds);
    return catalogue ? catalogue->CreateTransition(kind) : nullptr;
}

CVXIFTransFilter* VXEffect_CreateTransFilter(int kind)
{
    CVXTransitionCatalogue* catalogue =
        CatalogueFor("transition filter", kind, CVXTransitionCatalogue::kTransFilterKinds);
    return catalogue ? catalogue->CreateTransFilter(kind) : nullptr;
}
