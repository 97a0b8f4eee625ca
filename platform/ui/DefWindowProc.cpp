// The layer's default window procedure: what Win32's DefWindowProc does for
// the messages the program's windows leave to it.
#include <algorithm>
#include <cstring>

#include <QCursor>
#include <QPixmap>
#include <QString>

#include "ClassRegistry.h"
#include "Input.h"
#include "MessageLoop.h"
#include "NonClient.h"
#include "Window.h"
#include "WindowHost.h"
#include "WindowInternals.h"
#include "WindowTreeDump.h"
#include "kit/ScrollBars.h"

namespace ui {

namespace {

// A top-level window's text is also its title for the window system (task
// bars and tools find the window by it).
void ShowTitle(WindowHost* host)
{
    if (!(host->style & WS_CHILD))
        host->setWindowTitle(QString::fromUtf16(host->text.data(), qsizetype(host->text.size())));
}

// Captioned top-level windows get their frame and caption band (NonClient.h);
// WS_BORDER gives a one-pixel frame and WS_EX_CLIENTEDGE a two-pixel one.
void CalcSize(const WindowHost* host, RECT* rect)
{
    // The order runs from outside in: caption frame, then border and edge, then scroll bars, each
    // cutting from what the one before left.
    detail::NonClientCalcSize(host->hwnd, host->style, rect);
    int inset = 0;
    // A captioned window has WS_DLGFRAME set too, so this test keeps its frame from being counted
    // twice.
    if ((host->style & WS_BORDER) && !(host->style & WS_DLGFRAME))
        inset += 1;
    if (host->exStyle & WS_EX_CLIENTEDGE)
        inset += 2;
    rect->left += inset;
    rect->top += inset;
    // With both styles the inset is 3, so 0,0,100,50 becomes 3,3,97,47. A window 4 wide would get
    // right = 1, left of its own left edge; max makes it 3, an empty width instead of a negative
    // one.
    rect->right = std::max(rect->left, rect->right - inset);
    rect->bottom = std::max(rect->top, rect->bottom - inset);
    detail::ScrollBarsCalcSize(host->hwnd, host->style, host->exStyle, rect);
}

Qt::CursorShape CursorShape(int32_t cursor)
{
    switch (cursor) {
    case IDC_IBEAM: return Qt::IBeamCursor;
    case IDC_WAIT: return Qt::WaitCursor;
    case IDC_CROSS: return Qt::CrossCursor;
    case IDC_SIZENWSE: return Qt::SizeFDiagCursor;
    case IDC_SIZENESW: return Qt::SizeBDiagCursor;
    case IDC_SIZEWE: return Qt::SizeHorCursor;
    case IDC_SIZENS: return Qt::SizeVerCursor;
    case IDC_SIZEALL: return Qt::SizeAllCursor;
    case IDC_HAND: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

// Looks up the host, offers the message to the scroll bars, then to the frame code, and handles
// here what neither took. A call off the UI thread or for an unknown window answers 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowHost* host = detail::IsUiThread() ? WindowHost::Find(hwnd) : nullptr;
    if (!host)
        return 0;
    // Window scroll bars first: they lie inside any frame.
    if (LRESULT result = 0; detail::ScrollBarsDefault(hwnd, message, wParam, lParam, &result))
        return result;
    // Scroll bar handling may have destroyed the window, so the host pointer is looked up again
    // before use.
    if (!(host = WindowHost::Find(hwnd)))
        return 0;
    if (LRESULT result = 0; detail::NonClientDefault(hwnd, message, wParam, lParam, &result))
        return result;
    switch (message) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (cs && cs->lpszName)
            host->text = cs->lpszName;
        ShowTitle(host);
        // TRUE lets the creation go on; in Win32 a FALSE here makes it fail.
        return TRUE;
    }
    case WM_NCCALCSIZE:
        if (lParam)
            CalcSize(host, reinterpret_cast<RECT*>(lParam));
        return 0;
    case WM_NCHITTEST: {
        RECT window;
        GetWindowRect(hwnd, &window);
        const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!window.Contains(pt))
            return HTNOWHERE;
        // The point and both rectangles are in screen coordinates. What lies in the window but
        // outside the client area counts as border.
        const QPoint client = detail::ClientOriginOnScreen(host);
        const RECT clientRect{client.x(), client.y(), client.x() + host->ClientWidth(), client.y() + host->ClientHeight()};
        return clientRect.Contains(pt) ? HTCLIENT : HTBORDER;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // An empty paint pass: Begin and End take the pending update region off the window
        // although nothing is drawn.
        if (BeginPaint(hwnd, &ps))
            EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<HDC>(wParam);
        // The class background is a colour index plus 1, so 0 means no brush and 1 is taken off
        // below. Answering 0 tells the sender that nothing was erased.
        if (!dc || host->classBackground <= 0)
            return 0;
        RECT box;
        dc->GetClipBox(&box);
        dc->FillSolidRect(box, GetSysColor(int(host->classBackground - 1)));
        return 1;
    }
    case WM_SETTEXT: {
        std::u16string text = lParam ? reinterpret_cast<const char16_t*>(lParam) : u"";
        if (text != host->text) {
            host->text = std::move(text);
            detail::NoteWindowTreeChanged(); // the dump carries the text
        }
        ShowTitle(host);
        return TRUE;
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(host->text.size());
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // wParam counts the terminator: a buffer of 5 gets "Sett" of "Settings" and the answer 4.
        // The zero test above keeps the subtraction from wrapping.
        const size_t count = std::min(size_t(wParam) - 1, host->text.size());
        std::memcpy(buffer, host->text.data(), count * sizeof(char16_t));
        buffer[count] = u'\0';
        return LRESULT(count);
    }
    case WM_CLOSE:
        // The host may be gone after this call, so nothing may touch it before the return.
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are masked off because Win32 uses them internally. WM_CLOSE is sent,
        // not DestroyWindow called, so that the window's own procedure can still refuse.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SETREDRAW:
        host->redrawEnabled = wParam != 0;
        host->setUpdatesEnabled(wParam != 0);
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        // Unhandled wheel messages go up to the parent, as in Win32.
        if ((host->style & WS_CHILD) && host->parent)
            return SendMessage(host->parent, message, wParam, lParam);
        return 0;
    case WM_SETCURSOR:
        // Only the window under the pointer sets its class cursor, and only over its client area.
        // This replaces a cursor set by SetWindowCursor, so a window that wants to keep its own
        // must answer the message itself.
        if (LOWORD(uintptr_t(lParam)) == HTCLIENT && reinterpret_cast<HWND>(wParam) == hwnd) {
            const WindowClass* cls = FindWindowClass(host->className);
            host->cursorId = cls ? cls->cursor : IDC_ARROW;
            host->setCursor(CursorShape(host->cursorId));
            return TRUE;
        }
        return FALSE;
    case WM_ACTIVATE:
        // Focus that is already on the window or one of its children stays there; otherwise
        // activation would take it from the control that has it.
        if (LOWORD(wParam) != WA_INACTIVE && !(GetFocus() && (GetFocus() == hwnd || IsChild(hwnd, GetFocus()))))
            SetFocus(hwnd);
        return 0;
    case WM_CANCELMODE:
        // A modal loop is about to start: the capture holder lets go.
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return 0;
    case WM_MOUSEACTIVATE:
        return 1; // MA_ACTIVATE
    case WM_NCACTIVATE:
        return TRUE;
    default:
        return 0;
    }
}

BOOL SetWindowCursor(HWND hwnd, int32_t id, const QImage* image, POINT hotSpot)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        return FALSE;
    // The id is kept even when an image is shown, so GetWindowCursor reports the id, not the
    // picture. A null image falls back to the id's shape.
    host->cursorId = id;
    if (image && !image->isNull())
        host->setCursor(QCursor(QPixmap::fromImage(*image), hotSpot.x, hotSpot.y));
    else
        host->setCursor(CursorShape(id));
    return TRUE;
}

int32_t GetWindowCursor(HWND hwnd)
{
    const WindowHost* host = WindowHost::Find(hwnd);
    return host ? host->cursorId : 0;
}

} // namespace ui
