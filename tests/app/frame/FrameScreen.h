// The screen the frame tests run on: one 1920 x 1080 monitor with a 40-pixel
// task bar, at the given scale factor, and the program's scale read from it.
#pragma once

#include "ZEScale.h"
#include "ui/Screen.h"

namespace frametest {

inline void UseFullHdScreen(double factor = 1.0)
{
    ui::ScreenOverride screen;
    screen.dpi = int(96 * factor + 0.5);
    screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
    ui::Screen::SetOverride(screen);
    CZEScaleInfo().Init();
}

} // namespace frametest
