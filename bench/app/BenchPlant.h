// The program's clip plant for the benchmarks over the real engine: one per
// process (the engine loads once), on the program's module folder with the
// software GL driver and no sound device.
#pragma once

#include <cstdlib>

#include "ZEClipPlant.h"
#include "ui/testkit/TestKit.h"

inline CZEClipPlant* ZEBench_Plant()
{
    static CZEClipPlant* plant = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        setenv("GALLIUM_DRIVER", "softpipe", 0);
        ui::testkit::EnsureApp();
        // Another benchmark of the program may have made it.
        CZEClipPlant* existing = ZE_GetClipPlant();
        return existing ? existing : CZEClipPlant::Create(nullptr);
    }();
    return plant;
}

// Null while this process has no engine, else why a case that starts the
// main window over an engine of its own cannot run in it: the engine loads
// once per process, and a second load refused ends in the program's
// "engine could not be started" box.
inline const char* ZEBench_EngineTaken()
{
    return ZE_GetClipPlant() ? "an earlier case of this program loaded the engine: run this case in a process of "
                               "its own (scripts/bench.sh runs each case family so)"
                             : nullptr;
}
