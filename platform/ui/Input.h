// Mouse and keyboard input of the window layer: one capture window that
// receives every mouse message, keyboard focus with KILLFOCUS/SETFOCUS, key
// state, the Qt key to virtual-key table, the window under a point, and the
// application event filter that turns Qt input events into messages (through
// the pre-translate hook, see MessageLoop.h). UI thread only.
#pragma once

#include <vector>

#include <QtGlobal>

#include "Messages.h"
#include "UiTypes.h"

class QImage;
class QKeyEvent;

namespace ui {

// Hands capture to hwnd (the old holder gets WM_CAPTURECHANGED with lParam =
// hwnd); answers the previous holder.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Sends WM_KILLFOCUS (wParam = new) to the old and WM_SETFOCUS (wParam = old)
// to the new focus window; answers the old one. Null clears the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
// Asks Qt to activate hwnd's top-level window and makes that window the
// active one; FALSE for a null or stale handle.
BOOL SetForegroundWindow(HWND hwnd);

// 0x8000 while down, bit 0 toggled (lock keys); mouse buttons included.
int16_t GetKeyState(int vk);
int16_t GetAsyncKeyState(int vk);

// Win32's SetCursor aimed at one window (here the cursor belongs to a
// window): shows image with its hot spot over hwnd, or the standard shape of
// an IDC_* id when image is null, until the window's next WM_SETCURSOR
// restores its class cursor. id is what GetWindowCursor answers from then on.
// FALSE for a stale handle.
BOOL SetWindowCursor(HWND hwnd, int32_t id, const QImage* image, POINT hotSpot);
// The id of the cursor last shown over hwnd; 0 for a stale handle.
int32_t GetWindowCursor(HWND hwnd);

BOOL GetCursorPos(POINT* pt);
BOOL SetCursorPos(int x, int y);
// The deepest visible, enabled window under a screen point, null when none.
// A layered window is passed over where its picture is fully clear: the
// pointer goes on to what lies beneath, as on the window system the program
// came from (so pointer input and drags over a pop-up's clear pixels reach
// the window below).
HWND WindowFromPoint(POINT pt);
// Every top-level window under a screen point from the top down, each as its
// deepest visible, enabled window there (the first is WindowFromPoint's).
std::vector<HWND> WindowsFromPoint(POINT pt);
// Whether the pixel of a layered window's picture under a screen point is
// fully clear (alpha 0), as outside its picture; false for other windows.
bool IsClearLayeredPixel(HWND hwnd, POINT pt);
// The direct child of parent under a point in parent's client coordinates,
// parent itself when no child, null outside.
HWND ChildWindowFromPoint(HWND parent, POINT pt);

// Virtual key of a Qt key (keypad keys with keypadModifier), 0 when none.
int VirtualKeyFromQt(int qtKey, bool keypad);
// Builds the key message of a Qt key event: WM_(SYS)KEYDOWN/UP with the
// virtual key, lParam repeat count 1, scan code, bit 24 extended, bit 29 Alt,
// bit 30 repeat (previous state down), bit 31 release. SYSKEY with Alt held or
// for F10. False when the key has no virtual key.
bool MessageFromKeyEvent(const QKeyEvent& event, HWND target, MSG* out);

// Keys typed into top-level window top (or a window inside it) wait while a
// hold is on: a long operation that lets messages through (a project
// opening) would otherwise run them half way and then reset what they did.
// When the last hold ends they are handed on in their order, from the event
// loop, as if typed then. Keys for another top-level (a dialog over top)
// pass. Holds nest; UI thread.
class KeyHold {
public:
    explicit KeyHold(HWND top);
    ~KeyHold();
    KeyHold(const KeyHold&) = delete;
    KeyHold& operator=(const KeyHold&) = delete;

private:
    HWND m_top;
};

namespace detail {
// Turns a key event that reached a widget inside receiver (an edit's inner
// text widget) into key and character messages, through pre-translation,
// exactly as for a key on a window.
void DeliverKeyEvent(QKeyEvent* event, HWND receiver);
// Installs the application event filter (once; on the UI thread).
void InstallInputFilter();
void OnWindowDestroyed(HWND hwnd);
// Records a key or button transition for GetKeyState.
void SetKeyDown(int vk, bool down);
} // namespace detail

} // namespace ui
