/*
 * Keeps one window handle in thread-local storage, null until set, so access needs no lock.
 */
#include "ZEThreadMainWindow.h"

namespace {

thread_local ui::HWND t_mainWindow = nullptr;

} // namespace

ui::HWND ZE_GetThreadMainWindow() { return t_mainWindow; }
void ZE_SetThreadMainWindow(ui::HWND window) { t_mainWindow = window; }
