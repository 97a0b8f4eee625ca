// Message numbers and message records: the Win32 messages the windows of the
// program handle, the program's own messages (2025-2029, 3024-3026, 4024), the
// queued-message record MSG and the records some messages point at. Values;
// any thread.
#pragma once

#include <cstdint>

#include "UiTypes.h"

namespace ui {

inline constexpr UINT WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003,
                      WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008,
                      WM_ENABLE = 0x000A, WM_SETREDRAW = 0x000B, WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D,
                      WM_GETTEXTLENGTH = 0x000E, WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUIT = 0x0012,
                      WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018, WM_ACTIVATEAPP = 0x001C,
                      WM_CANCELMODE = 0x001F, WM_SETCURSOR = 0x0020, WM_MOUSEACTIVATE = 0x0021,
                      WM_GETMINMAXINFO = 0x0024, WM_SETFONT = 0x0030, WM_GETFONT = 0x0031,
                      WM_WINDOWPOSCHANGING = 0x0046, WM_WINDOWPOSCHANGED = 0x0047, WM_NOTIFY = 0x004E,
                      WM_NCCREATE = 0x0081, WM_NCDESTROY = 0x0082, WM_NCCALCSIZE = 0x0083,
                      WM_NCHITTEST = 0x0084, WM_NCPAINT = 0x0085, WM_NCACTIVATE = 0x0086,
                      WM_GETDLGCODE = 0x0087, WM_NCMOUSEMOVE = 0x00A0, WM_NCLBUTTONDOWN = 0x00A1,
                      WM_NCLBUTTONUP = 0x00A2, WM_NCLBUTTONDBLCLK = 0x00A3, WM_NCRBUTTONDOWN = 0x00A4,
                      WM_NCRBUTTONUP = 0x00A5, WM_NCRBUTTONDBLCLK = 0x00A6, WM_NCMBUTTONDOWN = 0x00A7,
                      WM_NCMBUTTONUP = 0x00A8, WM_NCMBUTTONDBLCLK = 0x00A9, WM_KEYFIRST = 0x0100,
                      WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102, WM_DEADCHAR = 0x0103,
                      WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106, WM_KEYLAST = 0x0109,
                      WM_IME_COMPOSITION = 0x010F, WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111,
                      WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113, WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115,
                      WM_CTLCOLOREDIT = 0x0133, WM_CTLCOLORLISTBOX = 0x0134, WM_CTLCOLORBTN = 0x0135,
                      WM_CTLCOLORDLG = 0x0136, WM_CTLCOLORSTATIC = 0x0138, WM_MOUSEFIRST = 0x0200,
                      WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202,
                      WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205,
                      WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207, WM_MBUTTONUP = 0x0208,
                      WM_MBUTTONDBLCLK = 0x0209, WM_MOUSEWHEEL = 0x020A, WM_XBUTTONDOWN = 0x020B,
                      WM_XBUTTONUP = 0x020C, WM_XBUTTONDBLCLK = 0x020D, WM_MOUSEHWHEEL = 0x020E,
                      WM_MOUSELAST = 0x020E, WM_PARENTNOTIFY = 0x0210, WM_CAPTURECHANGED = 0x0215,
                      WM_ENTERSIZEMOVE = 0x0231, WM_EXITSIZEMOVE = 0x0232, WM_IME_NOTIFY = 0x0282,
                      WM_MOUSELEAVE = 0x02A3, WM_PASTE = 0x0302, WM_PRINTCLIENT = 0x0318,
                      MM_MCINOTIFY = 0x03B9, WM_USER = 0x0400, WM_APP = 0x8000;

// The program's own messages.
inline constexpr UINT ZE_CTRL_NOTIFY = 2025;          // code / sender window object or notification record
inline constexpr UINT ZE_CTRL_SCROLL = 2026;          // (pos << 16) | (code & 0xFF) / sender HWND
inline constexpr UINT ZE_CTRL_NOTIFY2 = 2027;         // sender values
inline constexpr UINT ZE_DEFERRED_COMMAND = 2028;     // code (2 = after-init) / argument
inline constexpr UINT ZE_WORK_STATE = 2029;           // window / state
inline constexpr UINT ZE_FRAME_COMMAND = 3024;        // code / number or sender-owned pointer
inline constexpr UINT ZE_EXT_COMMAND_FORWARD = 3025;  // ext wParam / int* answer
inline constexpr UINT ZE_EDIT_BUTTON_CLICK = 3026;    // edit / 1 reset, 2 folder
inline constexpr UINT ZE_ENGINE_EVENT = 4024;         // 0-5 / number or plant-owned target

// Registered message numbers (RegisterWindowMessage) lie in this range.
inline constexpr UINT kFirstRegisteredMessage = 0xC000, kLastRegisteredMessage = 0xFFFF;

inline constexpr WPARAM BN_CLICKED = 0;
inline constexpr WPARAM SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030,
                        SC_CLOSE = 0xF060, SC_RESTORE = 0xF120;

// A message taken from the queue or built from input.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    uint32_t time = 0; // milliseconds of the layer's clock
    POINT pt;          // cursor position in screen coordinates
};

// lParam of WM_NCCREATE and WM_CREATE.
struct CREATESTRUCTW {
    void* lpCreateParams = nullptr;
    HWND hwndParent = nullptr;
    uintptr_t hMenu = 0; // the child id of a child window
    int32_t cy = 0;
    int32_t cx = 0;
    int32_t y = 0;
    int32_t x = 0;
    uint32_t style = 0;
    const char16_t* lpszName = nullptr;
    const char16_t* lpszClass = nullptr;
    uint32_t dwExStyle = 0;
};

// lParam of WM_NCCALCSIZE: rgrc[0] is the window rectangle (parent client
// coordinates) on entry and the client rectangle on return.
struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// The header of a ZE_CTRL_NOTIFY notification record: one malloc block, the
// value's inline copy (0-16 bytes) right after the header; the receiver frees
// it with free().
struct SZE_NOTIFY_DATA {
    int32_t kind = 0;
    void* sender = nullptr;
    void* value = nullptr;
};

} // namespace ui
