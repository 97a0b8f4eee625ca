// The window layer's plain types and flag values: handles, message
// parameters, window styles, show, position, redraw and hit-test codes,
// virtual keys. HWND is a checked id (slot and generation), never a pointer to
// anything: IsWindow tells a stale one from a live one. Values; any thread.
#pragma once

#include <cstdint>

#include "gdi/Dc.h"
#include "gdi/GdiTypes.h"

namespace ui {

using gdi::COLORREF;
using gdi::POINT;
using gdi::RECT;
using gdi::SIZE;
using gdi::HDC;

struct HWND__; // never defined: a handle only carries its slot and generation
using HWND = HWND__*;
using UINT = uint32_t;
using BOOL = int32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ATOM = uint16_t;

#ifndef TRUE
// Typed constants stand in only where no macro of that name exists; with such a macro this
// declaration would not compile.
inline constexpr BOOL TRUE = 1;
#endif
#ifndef FALSE
inline constexpr BOOL FALSE = 0;
#endif

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, uintptr_t, uint32_t);

// The two halves of a packed 32-bit value: 0x00780003 gives 3 here and 0x78 from HIWORD.
inline constexpr uint16_t LOWORD(uintptr_t v) { return uint16_t(v & 0xFFFF); }
inline constexpr uint16_t HIWORD(uintptr_t v) { return uint16_t((v >> 16) & 0xFFFF); }
// The cast to int16_t restores the sign, which LOWORD would lose: 0xFFF6 gives -10, not 65526.
// Negative coordinates are ordinary, for instance left of the client area while dragging.
inline constexpr int GET_X_LPARAM(LPARAM l) { return int16_t(l & 0xFFFF); }
inline constexpr int GET_Y_LPARAM(LPARAM l) { return int16_t((l >> 16) & 0xFFFF); }
// Each half passes through uint16_t first, so that a negative low half does not spill its sign
// bits into the high one: MAKELPARAM(-10, 5) is 0x0005FFF6. Values outside 16 bits are cut off.
inline constexpr LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(uint32_t(uint16_t(lo)) | (uint32_t(uint16_t(hi)) << 16)); }
// Signed like the coordinates: a high half of 0xFF88 is -120, one step of WHEEL_DELTA in the other
// direction.
inline constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM w) { return int16_t((w >> 16) & 0xFFFF); }
inline constexpr int WHEEL_DELTA = 120;

// Window styles.
inline constexpr uint32_t WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000,
                          WS_MINIMIZE = 0x20000000, WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000,
                          WS_CLIPSIBLINGS = 0x04000000, WS_CLIPCHILDREN = 0x02000000,
                          WS_MAXIMIZE = 0x01000000, WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000,
                          WS_DLGFRAME = 0x00400000, WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000,
                          WS_SYSMENU = 0x00080000, WS_THICKFRAME = 0x00040000, WS_GROUP = 0x00020000,
                          WS_TABSTOP = 0x00010000, WS_MINIMIZEBOX = 0x00020000,
                          WS_MAXIMIZEBOX = 0x00010000, WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr uint32_t WS_EX_TOPMOST = 0x00000008, WS_EX_TRANSPARENT = 0x00000020,
                          WS_EX_TOOLWINDOW = 0x00000080, WS_EX_CLIENTEDGE = 0x00000200,
                          WS_EX_APPWINDOW = 0x00040000, WS_EX_LAYERED = 0x00080000,
                          WS_EX_NOACTIVATE = 0x08000000;
// Class styles.
inline constexpr uint32_t CS_VREDRAW = 0x1, CS_HREDRAW = 0x2, CS_DBLCLKS = 0x8, CS_OWNDC = 0x20,
                          CS_PARENTDC = 0x80, CS_SAVEBITS = 0x800, CS_DROPSHADOW = 0x20000;

// SW_SHOWMAXIMIZED and SW_MAXIMIZE are both 3, so a switch may name only one of them.
inline constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
                     SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6,
                     SW_SHOWMINNOACTIVE = 7, SW_SHOWNA = 8, SW_RESTORE = 9;

// The NO flags switch parts of SetWindowPos off. Flags of 0 therefore move, size and restack the
// window, and a caller who wants one of these must exclude the others.
inline constexpr UINT SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOREDRAW = 0x8,
                      SWP_NOACTIVATE = 0x10, SWP_FRAMECHANGED = 0x20, SWP_SHOWWINDOW = 0x40,
                      SWP_HIDEWINDOW = 0x80, SWP_NOCOPYBITS = 0x100, SWP_NOOWNERZORDER = 0x200,
                      SWP_NOSENDCHANGING = 0x400;
// These four are places in the stacking order, not windows. HWND_TOP equals a null handle, so an
// omitted insertAfter means the top. They are const and not constexpr, since a reinterpret_cast is
// not allowed in a constant expression.
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);

// Most bits come in opposing pairs, such as RDW_INVALIDATE and RDW_VALIDATE. Where both of that
// pair are given, RedrawTree follows RDW_INVALIDATE.
inline constexpr UINT RDW_INVALIDATE = 0x1, RDW_INTERNALPAINT = 0x2, RDW_ERASE = 0x4, RDW_VALIDATE = 0x8,
                      RDW_NOINTERNALPAINT = 0x10, RDW_NOERASE = 0x20, RDW_NOCHILDREN = 0x40,
                      RDW_ALLCHILDREN = 0x80, RDW_UPDATENOW = 0x100, RDW_ERASENOW = 0x200,
                      RDW_FRAME = 0x400, RDW_NOFRAME = 0x800;

// Two codes are negative, so a hit-test result must be kept in a signed type. The numbering skips
// 19.
inline constexpr int HTERROR = -2, HTTRANSPARENT = -1, HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2,
                     HTSYSMENU = 3, HTGROWBOX = 4, HTMENU = 5, HTHSCROLL = 6, HTVSCROLL = 7,
                     HTMINBUTTON = 8, HTMAXBUTTON = 9, HTLEFT = 10, HTRIGHT = 11, HTTOP = 12,
                     HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15, HTBOTTOMLEFT = 16,
                     HTBOTTOMRIGHT = 17, HTBORDER = 18, HTCLOSE = 20;

// Mouse key-state bits of mouse messages' wParam.
inline constexpr WPARAM MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8,
                        MK_MBUTTON = 0x10, MK_XBUTTON1 = 0x20, MK_XBUTTON2 = 0x40;

// The wParam of WM_SIZE. SendSizeAndMove derives it from the window's style bits, where minimized
// wins over maximized.
inline constexpr WPARAM SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2;
inline constexpr WPARAM WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;
// PM_NOREMOVE is 0 and cannot be tested with a bit mask; test for PM_REMOVE instead.
inline constexpr UINT PM_NOREMOVE = 0x0, PM_REMOVE = 0x1, PM_NOYIELD = 0x2;
// First, last, next and previous run from the top of the stacking order downwards, so GW_HWNDNEXT
// is the sibling just below.
inline constexpr UINT GW_HWNDFIRST = 0, GW_HWNDLAST = 1, GW_HWNDNEXT = 2, GW_HWNDPREV = 3, GW_OWNER = 4,
                      GW_CHILD = 5;
// The negative indexes name fixed fields of a window. GetWindowLong and SetWindowLong answer 0 for
// an index that is not one of these.
inline constexpr int GWL_WNDPROC = -4, GWL_ID = -12, GWL_STYLE = -16, GWL_EXSTYLE = -20, GWL_USERDATA = -21;
inline constexpr UINT ULW_ALPHA = 0x2;
inline constexpr int COLOR_WINDOW = 5, COLOR_BTNFACE = 15;
inline constexpr int IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515,
                     IDC_SIZENWSE = 32642, IDC_SIZENESW = 32643, IDC_SIZEWE = 32644, IDC_SIZENS = 32645,
                     IDC_SIZEALL = 32646, IDC_HAND = 32649;

// Virtual keys.
inline constexpr int VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_CANCEL = 0x03, VK_MBUTTON = 0x04,
                     VK_XBUTTON1 = 0x05, VK_XBUTTON2 = 0x06, VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C,
                     VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13,
                     VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
                     VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
                     VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_HELP = 0x2F,
                     VK_LWIN = 0x5B, VK_RWIN = 0x5C, VK_APPS = 0x5D, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A,
                     VK_ADD = 0x6B, VK_SEPARATOR = 0x6C, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E,
                     VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_F10 = 0x79, VK_F24 = 0x87, VK_NUMLOCK = 0x90,
                     VK_SCROLL = 0x91, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2,
                     VK_RCONTROL = 0xA3, VK_LMENU = 0xA4, VK_RMENU = 0xA5, VK_OEM_1 = 0xBA,
                     VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE,
                     VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD,
                     VK_OEM_7 = 0xDE, VK_PROCESSKEY = 0xE5;

} // namespace ui
