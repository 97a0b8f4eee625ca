// The UI scale of a test process: 1.0, or the factor of VX_WND_TEST_DPI
// (144 gives 1.5) when CTest runs the program in a process of its own.
#pragma once

#include <cstdlib>

#include "ZEScale.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

inline void EnsureProcessScale()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ui::testkit::EnsureApp();
    if (const char* dpi = std::getenv("VX_WND_TEST_DPI")) {
        ui::ScreenOverride screen;
        screen.dpi = std::atoi(dpi);
        screen.monitors.push_back({ui::RECT{0, 0, 1920, 1080}, ui::RECT{0, 0, 1920, 1040}});
        ui::Screen::SetOverride(screen);
        CZEScaleInfo info;
        info.Init();
    }
}

// A length of the 1.0 layout at the process's scale.
inline int S(int v) { return ZE_ScaleInt(v); }
