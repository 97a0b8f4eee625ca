// libFuzzer entry for the library's stored inputs (see LibraryInputFuzz.h):
// one clip plant on the real engine, a fresh clip manager and media bin for
// every input.
#include "LibraryInputFuzz.h"

#include "ZEEIFUnit.h"
#include "ZEMediaWnd.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CZEClipPlant* plant = [] {
        ui::testkit::EnsureApp();
        ZE_RegisterEIFClipUnits(); // the plant wraps units as the program does
        return CZEClipPlant::Create(nullptr);
    }();
    static ui::testkit::SpyParent parent({26}, 1000, 600);
    if (!plant)
        return 0;
    CZEClipMgr manager(plant);
    {
        CZEMediaWnd pane;
        if (pane.CreatePane(&parent)) {
            pane.GetBin()->SetClipMgr(&manager);
            manager.SetWindows(nullptr, &pane, nullptr);
            vx::fuzz::RunLibraryInput(data, size, *pane.GetBin(), manager);
            manager.SetWindows(nullptr, nullptr, nullptr);
        }
    }
    ui::testkit::DrainPosted();
    return 0;
}
