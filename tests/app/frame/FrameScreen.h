// The screen the frame tests run on: one 1920 x 1080 monitor with a 40-pixel
// task bar, at the given scale factor, and the program's scale read from it.
// On a screen smaller than the default window the start's layout notice is
// marked as not wanted (tests of the frame's window need no modal notice).
#pragma once

#include <cstdint>

#include "Registry.h"
#include "ZEAppEnv.h"
#include "ZELayoutOverDlg.h"
#include "ZEScale.h"
#include "ui/Screen.h"

namespace frametest {

// "WKLK_LTLayout" in the program's key of the current registry.
inline void DismissLayoutNotice()
{
    reg::HKEY key = nullptr;
    if (reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key, nullptr) !=
        reg::ERROR_SUCCESS)
        return;
    const uint64_t stamp = 1;
    reg::RegSetValueExW(key, ZE_LAYOUT_NOTICE_VALUE, 0, reg::REG_QWORD, reinterpret_cast<const uint8_t*>(&stamp),
                        sizeof stamp);
    reg::RegCloseKey(key);
}

inline void UseFullHdScreen(double factor = 1.0)
{
    ui::ScreenOverride screen;
    screen.dpi = int(96 * factor + 0.5);
    screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
    ui::Screen::SetOverride(screen);
    CZEScaleInfo().Init();
    if (factor != 1.0)
        DismissLayoutNotice();
}

} // namespace frametest
