/*
 * Wraps window-raising and system-input calls in three functions that share no state and need no
 * order among them.
 */
#include "ZEForegroundInput.h"

#include "ui/Input.h"
#include "ui/SystemInput.h"
#include "ui/Window.h"

namespace {

constexpr uint16_t kGenericDesktopPage = 1;
constexpr uint16_t kMouseUsage = 2;
constexpr uint16_t kKeyboardUsage = 6;

} // namespace

void ZE_BringWindowToFront(ui::HWND window)
{
    if (!window || !ui::IsWindow(window))
        return;
    ui::BringWindowToTop(window);
    ui::SetActiveWindow(window);
    ui::SetForegroundWindow(window);
    ui::UpdateWindow(window);
}

ui::UINT ZE_PressAltKey()
{
    ui::INPUT keys[2];
    for (ui::INPUT& key : keys) {
        key.type = ui::INPUT_KEYBOARD;
        key.ki.wVk = ui::VK_MENU;
        key.ki.dwFlags = ui::KEYEVENTF_EXTENDEDKEY;
    }
    // The first entry stays the press, the second becomes the release; without it Alt would remain
    // down.
    keys[1].ki.dwFlags |= ui::KEYEVENTF_KEYUP;
    return ui::SendInput(2, keys, sizeof(ui::INPUT));
}

ui::BOOL ZE_RegisterRawInput(ui::HWND window)
{
    // Removal demands a null target window, which window is in that case, so the same value fits
    // both tables.
    const uint32_t flags = window ? ui::RIDEV_INPUTSINK : ui::RIDEV_REMOVE;
    const ui::RAWINPUTDEVICE devices[2] = {
        {kGenericDesktopPage, kKeyboardUsage, flags, window},
        {kGenericDesktopPage, kMouseUsage, flags, window},
    };
    return ui::RegisterRawInputDevices(devices, 2, sizeof(ui::RAWINPUTDEVICE));
}
