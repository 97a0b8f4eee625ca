// Getting the user's attention and input for the main frame: bringing a
// window to the front, the synthetic Alt press that lets a program take the
// foreground, and raw keyboard and mouse input that reaches the frame also
// in the background. Under Qt the system input calls take their requests and
// do nothing (see ui/SystemInput.h). Free functions; UI thread.
#pragma once

#include "ui/UiTypes.h"

// Raises window above its siblings, makes it active and the foreground
// window, and paints what is invalid; nothing for a null or stale window.
void ZE_BringWindowToFront(ui::HWND window);

// Sends a press and a release of Alt (VK_MENU), both with the extended-key
// flag, through SendInput; answers the number of events taken.
ui::UINT ZE_PressAltKey();

// Registers raw input of the keyboard (usage page 1, usage 6) and the mouse
// (1, 2) for window as an input sink; with a null window removes both.
// Answers RegisterRawInputDevices' result.
ui::BOOL ZE_RegisterRawInput(ui::HWND window);
