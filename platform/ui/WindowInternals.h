// Seams between the window layer's own files (not for callers): the UI
// thread check, the binding of Wnd objects during creation and after
// WM_NCDESTROY, the top-level z-order list and coordinate helpers. UI thread.
#pragma once

#include <vector>

#include <QPoint>

#include "UiTypes.h"

namespace ui {

class WindowHost;

namespace detail {

bool IsUiThread();
// Logs an error naming function when called off the UI thread.
bool CheckUiThread(const char* function);

// Binds the Wnd whose Create is running to the new window (Wnd.cpp).
void BindCreatingWnd(WindowHost* host);
// Clears the Wnd's handle and runs its PostNcDestroy (Wnd.cpp).
void UnbindAfterNcDestroy(WindowHost* host);

// A window just shown, or moved under a shown parent: it and its shown
// children ask again for the paints they waited for while hidden, which
// left the paint requests (MessageLoop.cpp).
void RequestShownPaints(HWND hwnd);

// Top-level windows, bottom to top.
std::vector<HWND>& TopLevels();
// Screen position of the window's origin and of its client origin.
QPoint WindowOriginOnScreen(const WindowHost* host);
QPoint ClientOriginOnScreen(const WindowHost* host);
// The window's style allows input (it and its ancestors enabled).
bool IsEnabledTree(HWND hwnd);
// Paints an invalid window now (NCPAINT, ERASEBKGND, PAINT); false when
// nothing was painted.
bool PaintWindow(HWND hwnd);

} // namespace detail
} // namespace ui
