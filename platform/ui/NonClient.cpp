/*
 * Works out the frame and caption of top-level windows, hit-tests them, runs the drag that moves
 * or sizes a window, and maximizes, minimizes and restores. A press on the frame reaches
 * NonClientDefault, which sends the window a WM_SYSCOMMAND; its default handling starts
 * RunSizeMoveLoop, a nested message loop that SizeMoveFilter feeds with mouse and keys. One
 * process-wide state holds the caption height, the saved rectangles and the running drag.
 * ShowWindowState saves the normal rectangle before it changes the style bits, and the later
 * restore depends on that order.
 */
#include "NonClient.h"

#include <algorithm>
#include <map>

#include <QGuiApplication>

#include "Input.h"
#include "MessageLoop.h"
#include "Screen.h"
#include "Window.h"
#include "WindowHost.h"
#include "WindowInternals.h"

namespace ui {

namespace {

// Win32's metrics at 96 DPI: SM_CYCAPTION, and SM_CXMINTRACK/SM_CYMINTRACK
// as the smallest size a sizing loop allows by default.
constexpr int kSystemCaption = 23;
constexpr POINT kMinTrack{136, 39};
// How far along an edge from a corner the corner's sizing code reaches.
constexpr int kCornerReach = 16;

// Where a window returns to from the maximized or minimized state. The entry stays in the map
// until the window is destroyed.
struct Restore {
    RECT rect;
    bool toMaximized = false; // a maximized window that was minimized
};

// One drag. It lives on the stack of RunSizeMoveLoop; the filter and the destroy notice reach it
// through NonClientState::loop and end it by clearing active.
struct SizeMoveLoop {
    HWND hwnd = nullptr;
    int hit = HTCAPTION;
    // Window rectangle and pointer position at the start, both in screen coordinates. Step
    // measures from these, and a cancelled drag goes back to start.
    RECT start;
    POINT anchor;
    MINMAXINFO limits;
    bool active = true;
    bool cancelled = false;
};

struct NonClientState {
    int captionHeight = kSystemCaption;
    std::map<HWND, Restore> restore;
    // Not owned; null while no drag runs, which is also how a second drag is refused.
    SizeMoveLoop* loop = nullptr;
};

NonClientState& TheNonClientState()
{
    static NonClientState state;
    return state;
}

// WS_CAPTION is made of two bits (border and dialog frame), so both must be set; a plain WS_BORDER
// window is not captioned.
bool IsCaptioned(uint32_t style) { return !(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION; }

// Relies on the eight sizing codes being consecutive, HTLEFT (10) to HTBOTTOMRIGHT (17).
bool IsSizingHit(int hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }

// Qt's offscreen platform has no real pointer or window manager, so callers skip mouse grabs and
// native window states there.
bool OffscreenPlatform() { return QGuiApplication::platformName() == QStringLiteral("offscreen"); }

// Narrows down from the outside: beyond the window, then client area, sizing border, caption, and
// whatever is left is plain border. Right and bottom edges are exclusive.
int HitTest(const WindowHost* host, POINT pt)
{
    RECT window;
    GetWindowRect(host->hwnd, &window);
    if (!window.Contains(pt))
        return HTNOWHERE;
    const QPoint client = detail::ClientOriginOnScreen(host);
    const RECT clientRect{client.x(), client.y(), client.x() + host->ClientWidth(), client.y() + host->ClientHeight()};
    if (clientRect.Contains(pt))
        return HTCLIENT;
    const int frame = FrameWidthOfStyle(host->style);
    const bool sizable = (host->style & WS_THICKFRAME) && !(host->style & (WS_MAXIMIZE | WS_MINIMIZE));
    // A corner code needs the point to be in the frame band of one edge and within kCornerReach of
    // the adjoining one. On the top band, 10 pixels from the left gives HTTOPLEFT, 40 pixels gives
    // HTTOP. A point inside the caption near a corner is not a sizing hit.
    if (sizable) {
        const bool left = pt.x < window.left + frame, right = pt.x >= window.right - frame;
        const bool top = pt.y < window.top + frame, bottom = pt.y >= window.bottom - frame;
        const bool nearLeft = pt.x < window.left + kCornerReach, nearRight = pt.x >= window.right - kCornerReach;
        const bool nearTop = pt.y < window.top + kCornerReach, nearBottom = pt.y >= window.bottom - kCornerReach;
        if (top)
            return nearLeft ? HTTOPLEFT : nearRight ? HTTOPRIGHT : HTTOP;
        if (bottom)
            return nearLeft ? HTBOTTOMLEFT : nearRight ? HTBOTTOMRIGHT : HTBOTTOM;
        if (left)
            return nearTop ? HTTOPLEFT : nearBottom ? HTBOTTOMLEFT : HTLEFT;
        if (right)
            return nearTop ? HTTOPRIGHT : nearBottom ? HTBOTTOMRIGHT : HTRIGHT;
    }
    // A maximized window has no top border here: its top frame band counts as caption, so the
    // window can still be hit there.
    const bool inFrame = pt.x < window.left + frame || pt.x >= window.right - frame || pt.y >= window.bottom - frame ||
                         (pt.y < window.top + frame && !(host->style & WS_MAXIMIZE));
    if (!inFrame && pt.y < clientRect.top)
        return HTCAPTION;
    return HTBORDER;
}

void EndLoop(SizeMoveLoop* loop, bool cancel)
{
    // The first ending wins: a cancel that arrives after the button-up cannot undo a finished
    // drag.
    if (!loop->active)
        return;
    loop->active = false;
    loop->cancelled = cancel;
    // Wakes the loop when this came from input delivered outside it.
    if (IsWindow(loop->hwnd))
        PostMessage(loop->hwnd, WM_NULL, 0, 0);
}

void Step(SizeMoveLoop* loop, POINT pt)
{
    // The offset is taken from the anchor, not from the previous step, so clamped or skipped moves
    // do not add up to a drift.
    const int dx = pt.x - loop->anchor.x, dy = pt.y - loop->anchor.y;
    const RECT& s = loop->start;
    if (loop->hit == HTCAPTION) {
        SetWindowPos(loop->hwnd, nullptr, s.left + dx, s.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const int h = loop->hit;
    const bool movesLeft = h == HTLEFT || h == HTTOPLEFT || h == HTBOTTOMLEFT;
    const bool movesRight = h == HTRIGHT || h == HTTOPRIGHT || h == HTBOTTOMRIGHT;
    const bool movesTop = h == HTTOP || h == HTTOPLEFT || h == HTTOPRIGHT;
    const bool movesBottom = h == HTBOTTOM || h == HTBOTTOMLEFT || h == HTBOTTOMRIGHT;
    const MINMAXINFO& m = loop->limits;
    RECT r = s;
    if (movesLeft || movesRight) {
        // The edge opposite the dragged one stays put. With a start from 100 to 300 and the left
        // edge dragged 80 to the right, the width of 120 is raised to the minimum 136 and left
        // becomes 164. The upper limit is lifted to at least the minimum because std::clamp is
        // undefined when its bounds are reversed, which a WM_GETMINMAXINFO handler could cause.
        const int width = std::clamp(s.Width() + (movesLeft ? -dx : dx), int(m.ptMinTrackSize.x),
                                     std::max(int(m.ptMinTrackSize.x), int(m.ptMaxTrackSize.x)));
        if (movesLeft)
            r.left = r.right - width;
        else
            r.right = r.left + width;
    }
    if (movesTop || movesBottom) {
        const int height = std::clamp(s.Height() + (movesTop ? -dy : dy), int(m.ptMinTrackSize.y),
                                      std::max(int(m.ptMinTrackSize.y), int(m.ptMaxTrackSize.y)));
        if (movesTop)
            r.top = r.bottom - height;
        else
            r.bottom = r.top + height;
    }
    SetWindowPos(loop->hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// The screen point of a mouse message (client forms carry client
// coordinates of their window, non-client forms screen ones).
POINT ScreenPoint(const MSG* msg)
{
    POINT pt{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
    if (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST && msg->hwnd)
        ClientToScreen(msg->hwnd, &pt);
    return pt;
}

// Returns when the drag has ended. The messages sent on the way can run handlers that destroy the
// window, hence the repeated IsWindow checks before hwnd or host is used again.
void RunSizeMoveLoop(HWND hwnd, int hit, POINT anchor)
{
    NonClientState& state = TheNonClientState();
    WindowHost* host = WindowHost::Find(hwnd);
    if (state.loop || !host || (host->style & WS_CHILD))
        return;
    SizeMoveLoop loop;
    loop.hwnd = hwnd;
    loop.hit = hit;
    loop.anchor = anchor;
    GetWindowRect(hwnd, &loop.start);
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    if (IsSizingHit(hit) && IsWindow(hwnd)) {
        // The limits are filled in before the window is asked, so a window that leaves
        // WM_GETMINMAXINFO alone keeps these defaults. A move needs no limits and skips this.
        Monitor monitor;
        Screen::MonitorFromPoint(anchor, monitor);
        loop.limits.ptMaxSize = POINT{monitor.work.Width(), monitor.work.Height()};
        loop.limits.ptMaxPosition = POINT{monitor.work.left, monitor.work.top};
        loop.limits.ptMinTrackSize = kMinTrack;
        loop.limits.ptMaxTrackSize = POINT{32767, 32767};
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&loop.limits));
    }
    if (!IsWindow(hwnd))
        return;
    SetCapture(hwnd);
    // A real pointer grab keeps the drag when the pointer leaves the window.
    const bool grab = !OffscreenPlatform();
    if (grab)
        host->grabMouse();
    state.loop = &loop;
    MSG msg;
    // The loop takes messages for every window, so paints, timers and posts go on during the drag.
    // PreTranslateAndDispatch offers each message to SizeMoveFilter first, and that is where the
    // window moves and the loop is ended.
    while (loop.active && IsWindow(hwnd)) {
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // GetMessage has used up the quit request, so it is posted again for the outer loop,
            // with its exit code.
            PostQuitMessage(int(msg.wParam));
            loop.cancelled = true;
            break;
        }
        PreTranslateAndDispatch(&msg);
    }
    // Cleared before the closing steps: the pointer leads to this stack frame, and handlers called
    // below, WM_EXITSIZEMOVE included, must find no drag running.
    state.loop = nullptr;
    if (!IsWindow(hwnd))
        return; // the grab went with the widget, the capture with the handle
    if (grab)
        host->releaseMouse();
    if (loop.cancelled) {
        const RECT& s = loop.start;
        SetWindowPos(hwnd, nullptr, s.left, s.top, s.Width(), s.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Another window may have taken the capture during the drag; then it is left alone.
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (IsWindow(hwnd))
        SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

void SetStateBits(WindowHost* host, uint32_t add, uint32_t remove)
{
    // Removal comes first, so a bit named in both masks ends up set.
    host->style = (host->style & ~remove) | add;
}

void SendSizeState(HWND hwnd, WPARAM kind)
{
    // The client size is read at the time of the call, so the style and the placement must be up
    // to date. A minimized window reports 0 by 0.
    if (WindowHost* host = WindowHost::Find(hwnd))
        SendMessage(hwnd, WM_SIZE, kind,
                    kind == SIZE_MINIMIZED ? 0 : MAKELPARAM(host->ClientWidth(), host->ClientHeight()));
}

// Places the window at rect; WM_SIZE of the new state follows even when the
// size stays.
void PlaceInState(HWND hwnd, const RECT& rect, WPARAM kind)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        return;
    // The old rectangle must be read before SetWindowPos; an equal size afterwards means the state
    // change has to be reported here.
    RECT old;
    GetWindowRect(hwnd, &old);
    SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (old.Width() == rect.Width() && old.Height() == rect.Height())
        SendSizeState(hwnd, kind);
}

} // namespace

// Stores the height for all captioned windows, negative values as 0. It does not lay out existing
// windows again; they pick it up at their next WM_NCCALCSIZE.
void SetCaptionHeight(int height) { TheNonClientState().captionHeight = std::max(0, height); }

int GetCaptionHeight() { return TheNonClientState().captionHeight; }

int FrameWidthOfStyle(uint32_t style)
{
    // Children and windows without a full caption get no frame, even with WS_THICKFRAME.
    if (!IsCaptioned(style))
        return 0;
    return (style & WS_THICKFRAME) ? kSizeFrame : kFixedFrame;
}

RECT NonClientInsets(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return RECT{};
    // Asks the window itself, so its own WM_NCCALCSIZE handling counts. The probe is large enough
    // that the frame does not run into the clamps. With a frame of 4 and a caption of 23 it comes
    // back as 4, 27, 9996, 9996, giving insets 4, 27, 4, 4; the RECT returned holds border widths,
    // not a position.
    constexpr int kLarge = 10000;
    RECT rect{0, 0, kLarge, kLarge};
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rect));
    return RECT{rect.left, rect.top, kLarge - rect.right, kLarge - rect.bottom};
}

BOOL IsZoomed(HWND hwnd)
{
    const WindowHost* host = WindowHost::Find(hwnd);
    return host && (host->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    const WindowHost* host = WindowHost::Find(hwnd);
    return host && (host->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL GetRestoreRect(HWND hwnd, RECT* rect)
{
    const auto it = TheNonClientState().restore.find(hwnd);
    if (!rect || !IsWindow(hwnd))
        return FALSE;
    // Without a saved rectangle the present one is the answer.
    if (it == TheNonClientState().restore.end())
        return GetWindowRect(hwnd, rect);
    *rect = it->second.rect;
    return TRUE;
}

bool IsInSizeMoveLoop(HWND hwnd)
{
    const SizeMoveLoop* loop = TheNonClientState().loop;
    // A null hwnd asks whether any window is being dragged.
    return loop && (!hwnd || loop->hwnd == hwnd);
}

namespace detail {

void NonClientCalcSize(HWND /*hwnd*/, uint32_t style, RECT* rect)
{
    // Shrinks the window rectangle to the client rectangle in place. The clamps keep a tiny window
    // from turning inside out: at a height of 5, with frame 4 and caption 23, top stops at 5 and
    // bottom is held there too, leaving an empty client area.
    const int frame = FrameWidthOfStyle(style);
    if (!frame)
        return;
    rect->left += frame;
    rect->right = std::max(rect->left, rect->right - frame);
    const int caption = style & WS_MINIMIZE ? 0 : TheNonClientState().captionHeight;
    rect->top = std::min(rect->bottom, rect->top + frame + caption);
    rect->bottom = std::max(rect->top, rect->bottom - frame);
}

bool NonClientDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // True means handled, with the answer in *result; false leaves the message to the caller's
    // further default handling.
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || (host->style & WS_CHILD))
        return false;
    *result = 0;
    switch (message) {
    case WM_NCHITTEST:
        if (!IsCaptioned(host->style))
            return false;
        *result = HitTest(host, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return true;
    case WM_NCLBUTTONDOWN:
        // The command is sent to the window instead of being run here, so its procedure can refuse
        // or replace it. For sizing, the hit code becomes the edge number in the low four bits:
        // HTBOTTOMRIGHT is 17 - 10 + 1 = 8, giving 0xF008. The send returns after the drag is
        // over.
        if (wParam == HTCAPTION)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        else if (IsSizingHit(int(wParam)))
            SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE | (wParam - HTLEFT + WMSZ_LEFT), lParam);
        return true;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && (host->style & WS_MAXIMIZEBOX))
            SendMessage(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return true;
    case WM_SYSCOMMAND: {
        POINT anchor{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // An lParam of 0 is taken as no position given, so the drag is anchored at the cursor.
        if (!lParam)
            GetCursorPos(&anchor);
        // The low four bits carry the hit or edge code and are masked off: 0xF012 is still
        // SC_MOVE.
        switch (wParam & 0xFFF0) {
        case SC_MOVE:
            if (!(host->style & (WS_MAXIMIZE | WS_MINIMIZE)))
                RunSizeMoveLoop(hwnd, HTCAPTION, anchor);
            return true;
        case SC_SIZE: {
            // Turns the edge number back into a hit code, 8 into 17. SC_SIZE without an edge (0)
            // starts nothing.
            const WPARAM edge = wParam & 0xF;
            if ((host->style & WS_THICKFRAME) && !(host->style & (WS_MAXIMIZE | WS_MINIMIZE)) && edge >= WMSZ_LEFT &&
                edge <= WMSZ_BOTTOMRIGHT)
                RunSizeMoveLoop(hwnd, int(HTLEFT + edge - WMSZ_LEFT), anchor);
            return true;
        }
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); return true;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return true;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return true;
        default: return false;
        }
    }
    case WM_CANCELMODE:
        if (SizeMoveLoop* loop = TheNonClientState().loop; loop && loop->hwnd == hwnd)
            EndLoop(loop, true);
        return false; // the capture is released as for any window
    default:
        return false;
    }
}

bool SizeMoveFilter(MSG* msg)
{
    // PreTranslateAndDispatch calls this ahead of the hook; true keeps the message from being
    // dispatched. Once the drag is marked ended, messages pass again, even before RunSizeMoveLoop
    // has returned.
    SizeMoveLoop* loop = TheNonClientState().loop;
    if (!loop || !msg || !loop->active)
        return false;
    const UINT m = msg->message;
    const bool clientMouse = m >= WM_MOUSEFIRST && m <= WM_MOUSELAST;
    const bool ncMouse = m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK;
    // Mouse messages are taken whatever window they are addressed to, other buttons and the wheel
    // included, so nothing is clicked during a drag.
    if (clientMouse || ncMouse) {
        if (m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE) {
            Step(loop, ScreenPoint(msg));
        } else if (m == WM_LBUTTONUP || m == WM_NCLBUTTONUP) {
            // A last step at the release point, since the button may come up away from the last
            // reported move.
            Step(loop, ScreenPoint(msg));
            EndLoop(loop, false);
        }
        return true; // the loop's, the button-up included
    }
    // Escape puts the window back, Return keeps it where it is; other keys and characters are
    // swallowed.
    if (m >= WM_KEYFIRST && m <= WM_KEYLAST) {
        if (m == WM_KEYDOWN && msg->wParam == WPARAM(VK_ESCAPE))
            EndLoop(loop, true);
        else if (m == WM_KEYDOWN && msg->wParam == WPARAM(VK_RETURN))
            EndLoop(loop, false);
        return true;
    }
    return false;
}

void SizeMoveWindowDestroyed(HWND hwnd)
{
    NonClientState& state = TheNonClientState();
    // Handles are the map's keys, so the entry must go with the window.
    state.restore.erase(hwnd);
    if (state.loop && state.loop->hwnd == hwnd) {
        state.loop->active = false;
        Wake();
    }
}

// A restore rectangle is never larger than the work area of its monitor and
// lies inside it, so a restore brings back a window the user can reach.
static RECT WithinWorkArea(RECT rect)
{
    Monitor monitor;
    // The monitor is the one found for the rectangle's centre; without a usable one the rectangle
    // is kept as it is.
    if (!Screen::MonitorFromPoint(POINT{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2}, monitor))
        return rect;
    const RECT& work = monitor.work;
    if (work.Width() <= 0 || work.Height() <= 0)
        return rect;
    // The size is cut first so that the clamps below have ordered bounds. In a work area from 0 to
    // 1920, a window at 1300 with width 800 moves to 1120 and ends at 1920.
    const int width = std::min(rect.Width(), work.Width()), height = std::min(rect.Height(), work.Height());
    const int left = std::clamp(int(rect.left), int(work.left), int(work.right) - width);
    const int top = std::clamp(int(rect.top), int(work.top), int(work.bottom) - height);
    return RECT{left, top, left + width, top + height};
}

// Handles the commands that change the state of a top-level window; false leaves others, such as a
// plain show or hide, to the caller. *result is the visibility before the call.
bool ShowWindowState(HWND hwnd, int command, BOOL* result)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || (host->style & WS_CHILD))
        return false;
    const bool zoomed = host->style & WS_MAXIMIZE, iconic = host->style & WS_MINIMIZE;
    // SW_SHOWNORMAL is a restore only for a maximized or minimized window. SW_RESTORE is taken in
    // the normal state too, where it merely shows a hidden window.
    const bool restoring = command == SW_RESTORE || (command == SW_SHOWNORMAL && (zoomed || iconic));
    const bool maximizing = command == SW_MAXIMIZE;
    const bool minimizing = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
    if (!restoring && !maximizing && !minimizing)
        return false;
    const bool wasVisible = host->style & WS_VISIBLE;
    *result = wasVisible ? TRUE : FALSE;
    NonClientState& state = TheNonClientState();
    // Saved from the normal state alone: going from maximized to minimized must not overwrite the
    // normal rectangle with the maximized one.
    if (!zoomed && !iconic) {
        RECT now;
        GetWindowRect(hwnd, &now);
        state.restore[hwnd] = Restore{WithinWorkArea(now), false};
    }
    if (!wasVisible) {
        // Paint requests of hidden windows are dropped from the loop's list, so they are made
        // anew, once the window counts as visible.
        host->style |= WS_VISIBLE;
        host->show();
        detail::RequestShownPaints(hwnd);
    }
    if (maximizing) {
        if (zoomed)
            return true;
        state.restore[hwnd].toMaximized = false;
        // The bits change before the placing: while WS_MINIMIZE is set, NonClientCalcSize leaves
        // out the caption, and size handlers should find the new state.
        SetStateBits(host, WS_MAXIMIZE, WS_MINIMIZE);
        if (iconic && !OffscreenPlatform())
            host->setWindowState(Qt::WindowNoState);
        Monitor monitor;
        // The monitor follows the saved normal rectangle, not the present position.
        const RECT& saved = state.restore[hwnd].rect;
        Screen::MonitorFromPoint(POINT{saved.left + saved.Width() / 2, saved.top + saved.Height() / 2}, monitor);
        // As in Win32 the frame lies outside the work area; the caption starts
        // at its top.
        const int frame = FrameWidthOfStyle(host->style);
        // With a work area of 1920 by 1040 at the origin and a frame of 4, the window spans -4, -4
        // to 1924, 1044.
        RECT r = monitor.work;
        r.left -= frame;
        r.right += frame;
        r.top -= frame;
        r.bottom += frame;
        PlaceInState(hwnd, r, SIZE_MAXIMIZED);
        return true;
    }
    if (minimizing) {
        if (iconic)
            return true;
        // Remembers which state to go back to. The window's rectangle is not touched here, so
        // leaving the minimized state needs no placing either.
        state.restore[hwnd].toMaximized = zoomed;
        SetStateBits(host, WS_MINIMIZE, WS_MAXIMIZE);
        if (!OffscreenPlatform())
            host->setWindowState(Qt::WindowMinimized);
        SendSizeState(hwnd, SIZE_MINIMIZED);
        return true;
    }
    // Restoring.
    if (iconic) {
        // A window minimized while maximized returns to maximized first; a second restore then
        // brings back the normal rectangle. The count check keeps operator[] from adding an entry.
        const bool toMaximized = state.restore.count(hwnd) && state.restore[hwnd].toMaximized;
        SetStateBits(host, toMaximized ? WS_MAXIMIZE : 0, WS_MINIMIZE);
        if (!OffscreenPlatform())
            host->setWindowState(Qt::WindowNoState);
        SendSizeState(hwnd, toMaximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
        return true;
    }
    if (zoomed) {
        SetStateBits(host, 0, WS_MAXIMIZE);
        PlaceInState(hwnd, state.restore[hwnd].rect, SIZE_RESTORED);
    }
    return true;
}

} // namespace detail
} // namespace ui
