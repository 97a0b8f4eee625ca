// libFuzzer entry for the effect and transition wrappers' XML reading (see
// EffectXmlFuzz.h), over one clip plant on the real engine.
#include "EffectXmlFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CZEClipPlant* plant = [] {
        ZE_RegisterEIFWrappers();
        return CZEClipPlant::Create(nullptr);
    }();
    vx::fuzz::RunEffectXml(data, size, plant ? plant->GetEngine() : nullptr);
    return 0;
}
