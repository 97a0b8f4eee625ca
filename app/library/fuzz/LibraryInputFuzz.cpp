// libFuzzer entry for the library's stored inputs (see LibraryInputFuzz.h):
// one clip plant on the real engine, a fresh clip manager and media bin for
// every input.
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

#include "LibraryInputFuzz.h"
#include "vxmlcore.h"

#include "ZEEIFUnit.h"
#include "ZEMediaWnd.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CZEClipPlant* plant = [] {
        ui::testkit::EnsureApp();
        ZE_RegisterEIFClipUnits(); // the plant wraps units as the program does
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
    static CZEUIResources resources; // the texts and the dialog templates
    static ui::testkit::SpyParent parent({26}, 1000, 600);
    // A plant or pane that cannot be made (no engine, no data folder beside
    // the program) would leave every input untried: the target stops at once.
    if (!plant) {
        std::fprintf(stderr, "LibraryInputFuzz: the engine did not start\n");
        std::abort();
    }
    CZEClipMgr manager(plant);
    {
        CZEMediaWnd pane;
        if (!pane.CreatePane(&parent)) {
            std::fprintf(stderr, "LibraryInputFuzz: the media pane could not be made\n");
            std::abort();
        }
        pane.GetBin()->SetClipMgr(&manager);
        manager.SetWindows(nullptr, &pane, nullptr);
        vx::fuzz::RunLibraryInput(data, size, *pane.GetBin(), manager);
        manager.SetWindows(nullptr, nullptr, nullptr);
    }
    ui::testkit::DrainPosted();
    return 0;
}
