// libFuzzer entry for the favourites file (see FavouritesFuzz.h): the
// fixture databases once, a fresh contents window for every input.
#include "FavouritesFuzz.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CZEDBMgr* set = [] {
        ui::testkit::EnsureApp();
        auto* made = new CZEDBMgr;
        vx::fuzz::FillFavouritesFixture(*made);
        g_pZEDBMgr = made;
        return made;
    }();
    static CZEUIResources resources; // the texts and the dialog templates
    static ui::testkit::SpyParent parent({}, 1000, 600);
    static const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("favority-fuzz-" + std::to_string(getpid()) + ".dat");
    (void)set;
    // Every input as the first file of a process: a read file names the
    // favourites version record after itself.
    static const SZE_VERSION_RANGE version = ZE_GetVersionRecord(ZE_VERSION_FAVORITY);
    ZE_SetVersionRecord(ZE_VERSION_FAVORITY, version);
    {
        CZEContentsWnd contents;
        // A window that cannot be made (no data folder beside the program)
        // would leave every input untried: the target stops at once.
        if (!contents.CreateWnd(&parent)) {
            std::fprintf(stderr, "FavouritesFuzz: the contents window could not be made\n");
            std::abort();
        }
        vx::fuzz::RunFavouritesInput(data, size, *contents.GetTabDlg(), scratch);
    }
    ui::testkit::DrainPosted();
    return 0;
}
