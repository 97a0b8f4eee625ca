/*
 * Maps a filter category and id to the matching maker and registers it together with the
 * transition makers; an unknown category gives null.
 */
#include "ZEEIFWrapperFactory.h"

#include "ZEEIFPlainFilters.h"
#include "ZEEIFVEffectFilter.h"
#include "ZEEIFVEffectTransition.h"

namespace {

CZEEIFFilter* MakeFilter(int category, int id, CVXInterface* engine)
{
    switch (category) {
    case 0:
        return ZE_MakeColorFilter(id, engine);
    case 1:
        return ZE_MakeVideoEffectFilter(id, engine);
    case 2:
        return ZE_MakeAudioEffectFilter(id, engine);
    default:
        return nullptr;
    }
}

// Static storage, because registration passes only its address.
const SZE_EIF_WRAPPER_FACTORY kWrappers = {ZE_MakeTransition, ZE_MakeTransFilter, MakeFilter};

} // namespace

void ZE_RegisterEIFWrappers() { ZE_SetEIFWrapperFactory(&kWrappers); }
