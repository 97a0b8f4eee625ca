// The current thread's main window: the main frame registers its handle on
// the UI thread when it is created and clears it when it is destroyed; the
// message pump and the frame-message helpers read it. Each thread has its own
// (workers have none).
#pragma once

#include "ui/UiTypes.h"

// Null when the thread has no main window.
ui::HWND ZE_GetThreadMainWindow();
void ZE_SetThreadMainWindow(ui::HWND window);
