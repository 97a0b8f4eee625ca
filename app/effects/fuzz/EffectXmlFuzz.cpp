// libFuzzer entry for the effect and transition wrappers' XML reading (see
// EffectXmlFuzz.h), over one clip plant on the real engine.
#if defined(__SANITIZE_ADDRESS__)
#define VX_FUZZ_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_FUZZ_LEAK_CHECK 1
#endif
#endif
#if defined(VX_FUZZ_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstdlib>

#include "EffectXmlFuzz.h"
#include "vxmlcore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CZEClipPlant* plant = [] {
        ZE_RegisterEIFWrappers();
        {
            // What MLT's start keeps past its close is left out of the leak
            // check, as the core's own sanitizer build leaves it out
            // (vxmlcore_factory_init); the fuzz build's core has no
            // sanitizer. The plant then finds MLT running.
#if defined(VX_FUZZ_LEAK_CHECK)
            __lsan::ScopedDisabler startingMlt;
#endif
            vxmlcore_factory_init(nullptr);
        }
        return CZEClipPlant::Create(nullptr);
    }();
    // Without an engine every input would go untried: the target stops.
    if (!plant || !plant->GetEngine()) {
        std::fprintf(stderr, "EffectXmlFuzz: the engine did not start\n");
        std::abort();
    }
    vx::fuzz::RunEffectXml(data, size, plant->GetEngine());
    return 0;
}
