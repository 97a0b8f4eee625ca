// The window functions of the layer (Win32's names and results): creation and
// destruction with their synchronous message sequences, geometry, visibility,
// styles, hierarchy, painting (invalid regions, BeginPaint, UpdateWindow,
// RedrawWindow, GetDC) and layered surfaces. Children's rectangles are in
// their parent's client coordinates, top-level ones in screen coordinates.
// UI thread only (IsWindow on any thread); bad handles answer the failure
// value with a log line.
#pragma once

#include <string>

#include <QImage>

#include "Messages.h"
#include "UiTypes.h"

class QWidget;

namespace ui {

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint; // client coordinates
};

struct BLENDFUNCTION_ULW {
    uint8_t BlendOp = 0;
    uint8_t BlendFlags = 0;
    uint8_t SourceConstantAlpha = 255;
    uint8_t AlphaFormat = 1;
};

// Sets what the layer needs of Qt before the QApplication is made: high-DPI
// scaling off (lengths are scaled by the program's own factor).
void PrepareQtEnvironment();

// Creation sends WM_GETMINMAXINFO (top-level), WM_NCCREATE, WM_NCCALCSIZE,
// WM_CREATE, WM_SIZE and WM_MOVE before returning; WS_VISIBLE then shows it.
// A child needs a parent; idOrMenu is the child id. Null when the class is
// unknown, NCCREATE answers 0 or CREATE answers -1 (the window is destroyed).
HWND CreateWindowEx(uint32_t exStyle, const char16_t* className, const char16_t* title, uint32_t style,
                    int x, int y, int width, int height, HWND parent, uintptr_t idOrMenu, void* param);
// Sends WM_DESTROY (the window, then its children) and WM_NCDESTROY (children
// first), kills its timers, drops its queued posts and capture, and frees the
// handle. Owned pop-ups are destroyed first.
BOOL DestroyWindow(HWND hwnd);
// True for a live handle (any thread).
BOOL IsWindow(HWND hwnd);

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
WNDPROC GetWindowProc(HWND hwnd);
// Answers the previous procedure.
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc);

// GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWL_USERDATA.
intptr_t GetWindowLong(HWND hwnd, int index);
intptr_t SetWindowLong(HWND hwnd, int index, intptr_t value);

BOOL ShowWindow(HWND hwnd, int command);
// WS_VISIBLE of the window and all its ancestors.
BOOL IsWindowVisible(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// SetWindowPos/MoveWindow send WM_SIZE and WM_MOVE at once when the size or
// the position changed.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Puts hwnd above its siblings (SetWindowPos with HWND_TOP); activation is
// SetActiveWindow's and SetForegroundWindow's.
BOOL BringWindowToTop(HWND hwnd);
// Window rectangle in screen coordinates.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
// Client rectangle: (0, 0, width, height).
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* pt);
BOOL ScreenToClient(HWND hwnd, POINT* pt);
// Converts points from one window's client coordinates to another's (null:
// the screen).
int MapWindowPoints(HWND from, HWND to, POINT* points, int count);

HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwnd, HWND newParent);
// GW_CHILD answers the topmost child; GW_HWNDNEXT the next one below.
HWND GetWindow(HWND hwnd, UINT command);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
HWND GetAncestorTopLevel(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);

BOOL SetWindowText(HWND hwnd, const char16_t* text);
std::u16string GetWindowText(HWND hwnd);

// Painting. Invalid regions are in client coordinates; a null rectangle means
// the whole client area.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_NCPAINT (frame invalid), WM_ERASEBKGND (erase pending) and WM_PAINT
// before returning when the window has an invalid region and drawing is on.
BOOL UpdateWindow(HWND hwnd);
// RDW_INVALIDATE/VALIDATE/ERASE/FRAME/ALLCHILDREN/NOCHILDREN/UPDATENOW.
BOOL RedrawWindow(HWND hwnd, const RECT* rect, UINT flags);
// A context over the invalid client area (clip = update region); sends
// WM_ERASEBKGND when an erase is pending; validates.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// Contexts over the client area (GetDC) or the whole window (GetWindowDC) of
// the retained surface; return them with ReleaseDC.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

// Copies a premultiplied 32-bit picture into a WS_EX_LAYERED window's surface
// and moves/resizes it (null position or size keeps it). Constant alpha below
// 255 scales the picture. FALSE for a window without WS_EX_LAYERED.
BOOL UpdateLayeredWindow(HWND hwnd, const POINT* position, const SIZE* size, const QImage& picture,
                         const POINT* sourceOrigin, const BLENDFUNCTION_ULW* blend, UINT flags);

// The same from a memory context's selected bitmap (CZELayer's DIB).
BOOL UpdateLayeredWindow(HWND hwnd, const POINT* position, const SIZE* size, HDC source, const POINT* sourceOrigin,
                         const BLENDFUNCTION_ULW* blend, UINT flags);

// The retained surface of a window (whole window area, premultiplied ARGB);
// null for a stale handle. Tests and the screenshot tool compose it.
const QImage* GetWindowSurface(HWND hwnd);
// The Qt widget standing for the window (null for a stale handle).
QWidget* GetWindowWidget(HWND hwnd);
// The name of the class the window was made with; empty for a stale handle.
std::u16string GetClassName(HWND hwnd);

} // namespace ui
