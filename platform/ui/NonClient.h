// The non-client area of top-level windows, which are frameless in Qt and
// get their frame, caption and sizing from here as in Win32:
// - WM_NCCALCSIZE: a window with WS_CAPTION has a frame (4 pixels with
//   WS_THICKFRAME, else 3) and a caption band of the caption height below
//   its top frame;
// - WM_NCHITTEST: HTCAPTION on the caption band, the eight sizing codes on
//   the frame of a WS_THICKFRAME window that is not maximized, HTBORDER on
//   other frame pixels;
// - WM_NCLBUTTONDOWN on the caption or a sizing code becomes WM_SYSCOMMAND
//   SC_MOVE / SC_SIZE, which runs the nested size-move loop: WM_ENTERSIZEMOVE,
//   WM_GETMINMAXINFO (sizing), WM_SIZE / WM_MOVE per pointer step,
//   WM_EXITSIZEMOVE; the button-up ends it and is eaten, Esc or WM_CANCELMODE
//   put the start rectangle back; other messages keep being dispatched;
// - SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE and a caption double-click go to
//   ShowWindow's SW_MAXIMIZE (the work area, the frame outside it),
//   SW_MINIMIZE and SW_RESTORE (the rectangle saved before).
// Process-wide state of the one running loop; UI thread only.
#pragma once

#include "Messages.h"
#include "UiTypes.h"

namespace ui {

// The caption band's height (the system's, until the skin sets its own).
void SetCaptionHeight(int height);
int GetCaptionHeight();

// The frame width of a top-level window's style (0 without WS_CAPTION).
int FrameWidthOfStyle(uint32_t style);
// What the window's WM_NCCALCSIZE takes from each side of a large window
// rectangle (left, top, right, bottom insets), so a window of a wanted client
// size can be made whatever its size now.
RECT NonClientInsets(HWND hwnd);

BOOL IsZoomed(HWND hwnd);
BOOL IsIconic(HWND hwnd);
// The rectangle a maximized or minimized window goes back to (screen).
BOOL GetRestoreRect(HWND hwnd, RECT* rect);

// True while a size-move loop runs (for any window when hwnd is null).
bool IsInSizeMoveLoop(HWND hwnd = nullptr);

// Sizing codes of WM_SYSCOMMAND SC_SIZE's low bits (WMSZ_*).
inline constexpr WPARAM WMSZ_LEFT = 1, WMSZ_RIGHT = 2, WMSZ_TOP = 3, WMSZ_TOPLEFT = 4, WMSZ_TOPRIGHT = 5,
                        WMSZ_BOTTOM = 6, WMSZ_BOTTOMLEFT = 7, WMSZ_BOTTOMRIGHT = 8;

namespace detail {
// DefWindowProc's part: answers true when it handled message (result set).
bool NonClientDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// The insets of the frame and caption for WM_NCCALCSIZE.
void NonClientCalcSize(HWND hwnd, uint32_t style, RECT* rect);
// The running loop's filter over every dispatched message (input and
// queued); true when the loop took it.
bool SizeMoveFilter(MSG* msg);
// A window that goes away ends its own loop.
void SizeMoveWindowDestroyed(HWND hwnd);
// ShowWindow's maximize, minimize and restore commands; false for others.
bool ShowWindowState(HWND hwnd, int command, BOOL* result);
} // namespace detail

} // namespace ui
