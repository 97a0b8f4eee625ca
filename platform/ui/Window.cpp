/*
 * Implements Win32-style windows on Qt widgets: a handle is looked up to a WindowHost, whose
 * rectangles, styles and invalid region the functions here change and report by messages. Geometry
 * goes from windowRect through WM_NCCALCSIZE to clientInWindow and then to the widget, followed by
 * WM_SIZE and WM_MOVE. Painting gathers an invalid region, which PaintWindow turns into WM_NCPAINT
 * and WM_PAINT and then shows from the host's surface. A window procedure may destroy its window
 * during a message, so code that goes on using a host after SendMessage has to look it up again by
 * handle.
 */
#include "Window.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>

#include "ClassRegistry.h"
#include "Input.h"
#include "LayeredShape.h"
#include "MessageLoop.h"
#include "NonClient.h"
#include "Screen.h"
#include "Timers.h"
#include "VXLog.h"
#include "WindowHost.h"
#include "WindowInternals.h"
#include "WindowTreeDump.h"

namespace ui {

namespace detail {

// Without an application object there is no UI thread yet, so the answer is false even on the
// thread that will create it.
bool IsUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool CheckUiThread(const char* function)
{
    if (IsUiThread())
        return true;
    VXI_LogOut(EVX_LOG_ERROR, "%s: windows are used on the UI thread only (or there is no QApplication)", function);
    return false;
}

// The top-level windows in stacking order, bottom first: the back of the list is the topmost
// window. Each host's children list is ordered the same way, and Restack and GetWindow rely on it.
std::vector<HWND>& TopLevels()
{
    static std::vector<HWND> windows;
    return windows;
}

// A child's windowRect is relative to its parent's client area, so the origin is summed up the
// parent chain. With a top-level window at (100, 50), its client area at (4, 24) in it and a child
// at (10, 20), the child starts at (114, 94).
QPoint WindowOriginOnScreen(const WindowHost* host)
{
    QPoint origin(host->windowRect.left, host->windowRect.top);
    if (const WindowHost* parent = WindowHost::Find(host->parent))
        origin += ClientOriginOnScreen(parent);
    return origin;
}

QPoint ClientOriginOnScreen(const WindowHost* host)
{
    return WindowOriginOnScreen(host) + QPoint(host->clientInWindow.left, host->clientInWindow.top);
}

// One disabled ancestor is enough to disable everything below it. IsWindowEnabled, in contrast,
// looks at the window's own bit alone.
bool IsEnabledTree(HWND hwnd)
{
    for (WindowHost* host = WindowHost::Find(hwnd); host; host = WindowHost::Find(host->parent)) {
        if (host->style & WS_DISABLED)
            return false;
    }
    return true;
}

} // namespace detail

namespace {

// The common entry check of the public functions: right thread and live handle, each failure
// logged under the caller's name. Where a stale handle is an expected case, the code calls
// WindowHost::Find directly and stays silent.
WindowHost* Host(HWND hwnd, const char* function)
{
    if (!detail::CheckUiThread(function))
        return nullptr;
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        VXI_LogOut(EVX_LOG_WARNING, "%s: not a window (%p)", function, static_cast<void*>(hwnd));
    return host;
}

QRect ClientRectOf(const WindowHost* host)
{
    return QRect(0, 0, std::max(0, host->ClientWidth()), std::max(0, host->ClientHeight()));
}

// The client rectangle within the window after WM_NCCALCSIZE.
void CalcClient(WindowHost* host)
{
    // The window rectangle goes in and the procedure shrinks it in place to the client rectangle.
    // Left unchanged, the client area covers the whole window.
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = host->windowRect;
    SendMessage(host->hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
    if (!(host = WindowHost::Find(host->hwnd)))
        return;
    RECT client = params.rgrc[0];
    // The procedure's answer is forced inside the window, and right and bottom are bounded by the
    // already corrected left and top. With a window from 100 to 300, an answer of 90 to 80 becomes
    // 100 to 100: empty, but not negative.
    client.left = std::clamp(client.left, host->windowRect.left, host->windowRect.right);
    client.right = std::clamp(client.right, client.left, host->windowRect.right);
    client.top = std::clamp(client.top, host->windowRect.top, host->windowRect.bottom);
    client.bottom = std::clamp(client.bottom, client.top, host->windowRect.bottom);
    // Stored relative to the window's corner, so a plain move leaves it valid and SetWindowPos
    // need not ask the procedure again.
    host->clientInWindow = RECT{client.left - host->windowRect.left, client.top - host->windowRect.top,
                                client.right - host->windowRect.left, client.bottom - host->windowRect.top};
}

// The caller says which of the two messages are due. The window is looked up again between them,
// since the WM_SIZE handler may destroy or move it; WM_MOVE then reports the position as it is by
// that time.
void SendSizeAndMove(HWND hwnd, bool sized, bool moved)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (host && sized) {
        // A window with both style bits set is reported as minimized.
        const WPARAM kind = (host->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                            : (host->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                          : SIZE_RESTORED;
        SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(host->ClientWidth(), host->ClientHeight()));
    }
    host = WindowHost::Find(hwnd);
    if (host && moved) {
        // Children report their client origin in the parent's client
        // coordinates, top-level windows on the screen.
        QPoint origin = QPoint(host->windowRect.left + host->clientInWindow.left, host->windowRect.top + host->clientInWindow.top);
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x(), origin.y()));
    }
}

void InvalidateWhole(WindowHost* host, bool erase)
{
    // Replaces the old region, as the whole client area contains it. The erase request, however,
    // is only ever added to: an earlier one must survive a later call with erase false.
    host->invalid = QRegion(ClientRectOf(host));
    host->erasePending = host->erasePending || erase;
    host->framePending = true;
    detail::RequestPaint(host->hwnd);
}

// A resize repaints the frame and what the client area gains. The class
// styles CS_HREDRAW and CS_VREDRAW ask for all of it when the width or the
// height changed; a client area whose origin moved in the window is all new.
void InvalidateResized(WindowHost* host, QSize clientBefore, QPoint clientOriginBefore)
{
    const QSize now(std::max(0, host->ClientWidth()), std::max(0, host->ClientHeight()));
    const bool whole = ((host->classStyle & CS_HREDRAW) && now.width() != clientBefore.width()) ||
                       ((host->classStyle & CS_VREDRAW) && now.height() != clientBefore.height()) ||
                       clientOriginBefore != QPoint(host->clientInWindow.left, host->clientInWindow.top);
    if (whole) {
        InvalidateWhole(host, true);
        return;
    }
    // Growing from 100x80 to 120x80 leaves the strip from x 100 to 119 to paint. A window that
    // only shrinks gains nothing and just has its old invalid region cut to the new size by the
    // next step.
    const QRegion gained = QRegion(QRect(QPoint(), now)) - QRegion(QRect(QPoint(), clientBefore));
    host->invalid &= QRect(QPoint(), now);
    if (!gained.isEmpty()) {
        host->invalid += gained;
        host->erasePending = true;
    }
    host->framePending = true;
    detail::RequestPaint(host->hwnd);
}

// Tears down one window and its children: WM_DESTROY to the parent first, then the children, then
// WM_NCDESTROY to the parent. After that come its timers, its queued messages, the sibling lists
// and the handle. A handle that is already gone is ignored, so callers may pass one that a handler
// has destroyed.
void DestroyTree(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        return;
    // Set before any message goes out, so that DestroyWindow called from a handler returns at once
    // and does not start a second teardown.
    host->destroying = true;
    detail::OnWindowDestroyed(hwnd);
    detail::SizeMoveWindowDestroyed(hwnd);
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    if ((host = WindowHost::Find(hwnd))) {
        // A copy, because each destroyed child erases itself from the parent's list. The reverse
        // walk takes the topmost child first.
        const std::vector<HWND> children = host->children;
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            DestroyTree(*it);
    }
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    if (!(host = WindowHost::Find(hwnd)))
        return;
    // Timers and messages go after WM_NCDESTROY, so those that the last handlers set or posted are
    // removed too.
    detail::KillWindowTimers(hwnd);
    detail::PurgeWindow(hwnd);
    if (WindowHost* parent = WindowHost::Find(host->parent))
        std::erase(parent->children, hwnd);
    std::erase(detail::TopLevels(), hwnd);
    detail::UnbindAfterNcDestroy(host);
    // From here on lookups of the handle find no window, although the host object itself lives
    // until Qt carries out the deferred delete.
    WindowHost::ReleaseHandle(hwnd);
    host->hide();
    // The host may be inside one of its own Qt event handlers right now.
    host->deleteLater();
}

} // namespace

namespace {

// A scale variable's value as one positive factor (C locale); 0 otherwise.
double ScaleValue(const char* text)
{
    double value = 0;
    const char* end = text + std::strlen(text);
    // The whole text must be one number: "1.5" gives 1.5, while "1.5;2" leaves a rest unread and
    // gives 0. Factors above 8 are refused as well.
    const auto [last, error] = std::from_chars(text, end, value);
    return error == std::errc() && last == end && std::isfinite(value) && value > 0 && value <= 8 ? value : 0;
}

} // namespace

// Must run before the application object is created, because Qt reads these variables while
// starting. A late call is logged but still changes the environment.
void PrepareQtEnvironment()
{
    if (QCoreApplication::instance())
        VXI_LogOut(EVX_LOG_WARNING, "PrepareQtEnvironment: the application exists already; too late for Qt's scaling");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Qt's own scaling, which these variables turn on even with high-DPI
    // scaling off, gives the windows a pixel ratio the layer's surfaces do
    // not have (a modal box came up black and the window froze behind it).
    // A single factor becomes the program's own scale; the rest is cleared.
    double scale = 1.0;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        const char* text = std::getenv(name);
        if (!text)
            continue;
        if (const double value = ScaleValue(text)) {
            // The two variables multiply: 1.5 in one and 2 in the other make a scale of 3.
            scale *= value;
            VXI_LogOut(EVX_LOG_INFO, "PrepareQtEnvironment: %s=%s is taken as the program's own scale", name, text);
        } else {
            VXI_LogOut(EVX_LOG_WARNING, "PrepareQtEnvironment: %s=%s is not one factor; cleared", name, text);
        }
        // Cleared after the messages above have used text, as removing a variable may invalidate
        // the pointer getenv returned.
        qunsetenv(name);
    }
    for (const char* name : {"QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        if (std::getenv(name)) {
            VXI_LogOut(EVX_LOG_INFO, "PrepareQtEnvironment: %s cleared (the program scales by itself)", name);
            qunsetenv(name);
        }
    Screen::SetEnvironmentScale(scale);
}

// Creates the host and then lets the procedure take part: WM_GETMINMAXINFO for a top-level window,
// then WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE. Handle, rectangles and list
// entry exist before the first of them, so a handler can already use the window. The answer is
// null when creation is refused or when a handler destroyed the window on the way.
HWND CreateWindowEx(uint32_t exStyle, const char16_t* className, const char16_t* title, uint32_t style, int x,
                    int y, int width, int height, HWND parent, uintptr_t idOrMenu, void* param)
{
    if (!detail::CheckUiThread("CreateWindowEx"))
        return nullptr;
    const WindowClass* cls = className ? FindWindowClass(className) : nullptr;
    if (!cls) {
        VXI_LogOut(EVX_LOG_ERROR, "CreateWindowEx: unknown window class");
        return nullptr;
    }
    WindowHost* parentHost = WindowHost::Find(parent);
    if ((style & WS_CHILD) && !parentHost) {
        VXI_LogOut(EVX_LOG_ERROR, "CreateWindowEx: a child window needs a live parent");
        return nullptr;
    }
    detail::InstallInputFilter();
    HWND ownerHwnd = nullptr;
    // An owner is a top-level window: if a pop-up is given a button as parent, it is owned by the
    // window the button sits in.
    if (!(style & WS_CHILD) && parentHost)
        ownerHwnd = GetAncestorTopLevel(parent);
    WindowHost* qtParent = (style & WS_CHILD) ? parentHost : WindowHost::Find(ownerHwnd);

    const HWND hwnd = WindowHost::AllocateHandle();
    auto* host = new WindowHost(hwnd, *cls, style, exStyle, qtParent);
    WindowHost::Register(hwnd, host);
    // For a top-level window idOrMenu is no control id; it reaches the procedure only through the
    // hMenu field of the creation data.
    host->id = (style & WS_CHILD) ? intptr_t(idOrMenu) : 0;
    host->parent = (style & WS_CHILD) ? parent : nullptr;
    host->owner = ownerHwnd;
    host->windowRect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    // A provisional client area as large as the window, for the messages sent before CalcClient
    // has asked the procedure.
    host->clientInWindow = RECT{0, 0, host->windowRect.Width(), host->windowRect.Height()};
    // Added at the back, which makes a new window the topmost of its siblings.
    if (parentHost && (style & WS_CHILD))
        parentHost->children.push_back(hwnd);
    else
        detail::TopLevels().push_back(hwnd);
    detail::BindCreatingWnd(host);

    CREATESTRUCTW cs;
    cs.lpCreateParams = param;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = style;
    cs.lpszName = title;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    // Captures the handle and not the host pointer, since a handler may have destroyed the window
    // before this runs. DestroyTree then finds nothing to do and the answer is still null.
    auto fail = [hwnd](const char* why) -> HWND {
        VXI_LogOut(EVX_LOG_WARNING, "CreateWindowEx: %s", why);
        DestroyTree(hwnd);
        return nullptr;
    };
    if (!(style & WS_CHILD)) {
        MINMAXINFO info;
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    }
    if (!WindowHost::IsLive(hwnd) || !SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)))
        return fail("WM_NCCREATE refused the window");
    if (!(host = WindowHost::Find(hwnd)))
        return nullptr;
    CalcClient(host);
    if (!(host = WindowHost::Find(hwnd)))
        return nullptr;
    host->SyncGeometry();
    // Only -1 refuses here, while WM_NCCREATE refuses with 0. A procedure that answers 0 to both
    // messages therefore fails at the first.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
        return fail("WM_CREATE answered -1");
    if (!WindowHost::IsLive(hwnd))
        return nullptr;
    SendSizeAndMove(hwnd, true, true);
    if ((style & WS_VISIBLE) && WindowHost::IsLive(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    detail::NoteWindowTreeChanged();
    return WindowHost::IsLive(hwnd) ? hwnd : nullptr;
}

// Destroys the windows this one owns, then the window with its children. A call for a window
// already being torn down answers TRUE and does nothing.
BOOL DestroyWindow(HWND hwnd)
{
    WindowHost* host = Host(hwnd, "DestroyWindow");
    if (!host)
        return FALSE;
    if (host->destroying)
        return TRUE;
    // Owned pop-ups go first, as in Win32.
    const std::vector<HWND> topLevels = detail::TopLevels();
    // The walk is over a copy because each destruction changes the real list. Every entry is
    // looked up again, as destroying one pop-up may have taken others with it. The recursion also
    // reaches pop-ups owned by pop-ups.
    for (HWND other : topLevels) {
        if (WindowHost* otherHost = WindowHost::Find(other); otherHost && otherHost->owner == hwnd)
            DestroyWindow(other);
    }
    DestroyTree(hwnd);
    detail::NoteWindowTreeChanged();
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    return WindowHost::IsLive(hwnd) ? TRUE : FALSE;
}

WNDPROC GetWindowProc(HWND hwnd)
{
    WindowHost* host = Host(hwnd, "GetWindowProc");
    return host ? host->proc : nullptr;
}

// Answers the replaced procedure, which the new one needs for passing messages on with
// CallWindowProc. A null procedure is refused, so this function cannot leave a window without one.
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc)
{
    WindowHost* host = Host(hwnd, "SetWindowProc");
    if (!host || !proc)
        return nullptr;
    return std::exchange(host->proc, proc);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

intptr_t GetWindowLong(HWND hwnd, int index)
{
    WindowHost* host = Host(hwnd, "GetWindowLong");
    if (!host)
        return 0;
    switch (index) {
    case GWL_STYLE: return intptr_t(host->style);
    case GWL_EXSTYLE: return intptr_t(host->exStyle);
    case GWL_ID: return host->id;
    case GWL_USERDATA: return host->userData;
    case GWL_WNDPROC: return reinterpret_cast<intptr_t>(host->proc);
    default: return 0;
    }
}

intptr_t SetWindowLong(HWND hwnd, int index, intptr_t value)
{
    WindowHost* host = Host(hwnd, "SetWindowLong");
    if (!host)
        return 0;
    switch (index) {
    case GWL_STYLE: {
        // The visible bit keeps its present state whatever value says, because visibility also
        // involves the Qt widget and the messages that ShowWindow handles. Writing a style without
        // WS_VISIBLE does not hide the window.
        const uint32_t visible = host->style & WS_VISIBLE;
        return intptr_t(std::exchange(host->style, (uint32_t(value) & ~WS_VISIBLE) | visible));
    }
    case GWL_EXSTYLE: return intptr_t(std::exchange(host->exStyle, uint32_t(value)));
    case GWL_ID: return std::exchange(host->id, value);
    case GWL_USERDATA: return std::exchange(host->userData, value);
    // Goes through SetWindowProc, so a value of 0 changes nothing and is answered with 0.
    case GWL_WNDPROC: return reinterpret_cast<intptr_t>(SetWindowProc(hwnd, reinterpret_cast<WNDPROC>(value)));
    default: return 0;
    }
}

// Answers whether the window was visible before the call, not whether the call worked: showing a
// hidden window gives FALSE. Commands that ShowWindowState takes over answer with its result
// instead.
BOOL ShowWindow(HWND hwnd, int command)
{
    WindowHost* host = Host(hwnd, "ShowWindow");
    if (!host)
        return FALSE;
    if (BOOL result = FALSE; detail::ShowWindowState(hwnd, command, &result))
        return result;
    const bool wasVisible = host->style & WS_VISIBLE;
    if (command == SW_HIDE) {
        if (!wasVisible)
            return FALSE;
        // Sent while the style still says visible. The handler may destroy the window, and TRUE is
        // then still right, since it was visible before.
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if (!(host = WindowHost::Find(hwnd)))
            return TRUE;
        host->style &= ~WS_VISIBLE;
        host->hide();
        detail::NoteWindowTreeChanged();
        return TRUE;
    }
    if (wasVisible)
        return TRUE;
    SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!(host = WindowHost::Find(hwnd)))
        return FALSE;
    host->style |= WS_VISIBLE;
    host->show();
    // Painting is skipped while a window is hidden, so its surface may be out of date in any
    // place.
    InvalidateWhole(host, true);
    detail::RequestShownPaints(hwnd);
    detail::NoteWindowTreeChanged();
    return FALSE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    if (!detail::IsUiThread())
        return FALSE;
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        return FALSE;
    // One hidden ancestor makes the window invisible, even if its own style bit is set.
    for (; host; host = WindowHost::Find(host->parent)) {
        if (!(host->style & WS_VISIBLE))
            return FALSE;
    }
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    WindowHost* host = Host(hwnd, "EnableWindow");
    if (!host)
        return FALSE;
    const bool wasDisabled = host->style & WS_DISABLED;
    // Nothing changes if the state is already as asked, and no WM_ENABLE is sent: a disabled
    // window with enable FALSE compares true with true. The answer in each case is whether the
    // window was disabled before.
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable)
        host->style &= ~WS_DISABLED;
    else
        host->style |= WS_DISABLED;
    // A disabled window must not keep the keyboard focus, so it is given up before the procedure
    // learns of the change.
    if (!enable && GetFocus() == hwnd)
        SetFocus(nullptr);
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    WindowHost* host = Host(hwnd, "IsWindowEnabled");
    return host && !(host->style & WS_DISABLED);
}

namespace {

// Qt's offscreen platform cannot restack windows (and says so each time).
void QtRaise(WindowHost* host, bool top)
{
    if (host->isWindow() && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (top)
        host->raise();
    else
        host->lower();
}

// Moves the window within its siblings' list and repeats the step on the Qt widget, so that both
// orders agree. A null or stale insertAfter, like the two topmost values, ends at the top.
void Restack(WindowHost* host, HWND insertAfter)
{
    std::vector<HWND>* siblings = &detail::TopLevels();
    if (WindowHost* parent = WindowHost::Find(host->parent))
        siblings = &parent->children;
    auto& list = *siblings;
    if (insertAfter == HWND_TOPMOST)
        host->exStyle |= WS_EX_TOPMOST;
    else if (insertAfter == HWND_NOTOPMOST)
        host->exStyle &= ~WS_EX_TOPMOST;
    // Taken out before the place is searched: the window must stand in the list once, and erasing
    // later would invalidate the iterator.
    std::erase(list, host->hwnd);
    if (insertAfter == HWND_BOTTOM) {
        list.insert(list.begin(), host->hwnd);
        QtRaise(host, false);
        return;
    }
    if (WindowHost* above = WindowHost::Find(insertAfter); above && insertAfter != HWND_TOPMOST) {
        // insertAfter is the window just above this one.
        const auto it = std::find(list.begin(), list.end(), insertAfter);
        // Inserting at the position of insertAfter pushes that window one place up. In the list A,
        // B, C with C on top, placing A after C first leaves B, C and then gives B, A, C.
        list.insert(it, host->hwnd);
        host->stackUnder(above);
        return;
    }
    list.push_back(host->hwnd);
    QtRaise(host, true);
}

} // namespace

// Changes position, size, stacking, frame and visibility in one call, with flags to leave parts
// out. The new rectangle is stored first, then the client area is computed, the widget follows,
// the repaint is requested, and the messages and the show or hide come last. A handler thus finds
// the finished geometry.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    WindowHost* host = Host(hwnd, "SetWindowPos");
    if (!host)
        return FALSE;
    RECT rect = host->windowRect;
    if (!(flags & SWP_NOMOVE)) {
        // Right and bottom are computed while left and top still hold the old values, as Width()
        // and Height() depend on them.
        rect.right = x + rect.Width();
        rect.bottom = y + rect.Height();
        rect.left = x;
        rect.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        // Uses the corner already moved above: {10, 10, 110, 60} moved to (20, 30) with size
        // 200x100 becomes {20, 30, 220, 130}. A negative size counts as 0.
        rect.right = rect.left + std::max(0, width);
        rect.bottom = rect.top + std::max(0, height);
    }
    const bool sized = rect.Width() != host->windowRect.Width() || rect.Height() != host->windowRect.Height();
    const bool moved = rect.left != host->windowRect.left || rect.top != host->windowRect.top;
    // Must be stored before CalcClient, which passes windowRect to the procedure.
    host->windowRect = rect;
    if (sized || moved)
        detail::NoteWindowTreeChanged();
    // Kept from before CalcClient, because the repaint and the size message depend on comparing
    // the old client area with the new.
    const QSize clientBefore(host->ClientWidth(), host->ClientHeight());
    const QPoint clientOriginBefore(host->clientInWindow.left, host->clientInWindow.top);
    if (sized || (flags & SWP_FRAMECHANGED)) {
        CalcClient(host);
        if (!(host = WindowHost::Find(hwnd)))
            return TRUE;
    }
    // A frame change that resizes the client area (a scroll bar shown or
    // hidden) is a size change to the window, as in Win32.
    const bool clientSized = clientBefore != QSize(host->ClientWidth(), host->ClientHeight());
    host->SyncGeometry();
    if (!(flags & SWP_NOZORDER))
        Restack(host, insertAfter);
    // A frame change may rearrange everything inside the window, so all of it is repainted. A
    // plain resize can keep most of what is drawn.
    if ((flags & SWP_FRAMECHANGED) && !(flags & SWP_NOREDRAW))
        InvalidateWhole(host, true);
    else if (sized && !(flags & SWP_NOREDRAW))
        InvalidateResized(host, clientBefore.expandedTo(QSize(0, 0)), clientOriginBefore);
    SendSizeAndMove(hwnd, sized || clientSized, moved);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, SW_SHOWNA);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd)
{
    // Position and size are excluded by the flags, so the zeros are not read; only the stacking
    // step runs.
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    WindowHost* host = Host(hwnd, "GetWindowRect");
    if (!host || !rect)
        return FALSE;
    const QPoint origin = detail::WindowOriginOnScreen(host);
    *rect = RECT{origin.x(), origin.y(), origin.x() + host->windowRect.Width(), origin.y() + host->windowRect.Height()};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    WindowHost* host = Host(hwnd, "GetClientRect");
    if (!host || !rect)
        return FALSE;
    *rect = RECT{0, 0, std::max(0, host->ClientWidth()), std::max(0, host->ClientHeight())};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt)
{
    WindowHost* host = Host(hwnd, "ClientToScreen");
    if (!host || !pt)
        return FALSE;
    const QPoint origin = detail::ClientOriginOnScreen(host);
    pt->x += origin.x();
    pt->y += origin.y();
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt)
{
    WindowHost* host = Host(hwnd, "ScreenToClient");
    if (!host || !pt)
        return FALSE;
    const QPoint origin = detail::ClientOriginOnScreen(host);
    pt->x -= origin.x();
    pt->y -= origin.y();
    return TRUE;
}

// Shifts points from one window's client coordinates to another's by way of the screen; a null
// handle stands for the screen itself. With client origins at (114, 94) and (104, 74) each point
// moves by (10, 20). The answer packs that offset, so 0 may mean failure as well as equal origins.
// On failure the points are untouched.
int MapWindowPoints(HWND from, HWND to, POINT* points, int count)
{
    if (!points || count < 0)
        return 0;
    QPoint offset;
    if (from) {
        WindowHost* host = Host(from, "MapWindowPoints");
        if (!host)
            return 0;
        offset += detail::ClientOriginOnScreen(host);
    }
    if (to) {
        WindowHost* host = Host(to, "MapWindowPoints");
        if (!host)
            return 0;
        offset -= detail::ClientOriginOnScreen(host);
    }
    for (int i = 0; i < count; ++i) {
        points[i].x += offset.x();
        points[i].y += offset.y();
    }
    return MAKELPARAM(offset.x(), offset.y());
}

HWND GetParent(HWND hwnd)
{
    WindowHost* host = Host(hwnd, "GetParent");
    if (!host)
        return nullptr;
    // A child answers its parent and any other window its owner, which may be null.
    return (host->style & WS_CHILD) ? host->parent : host->owner;
}

HWND SetParent(HWND hwnd, HWND newParent)
{
    WindowHost* host = Host(hwnd, "SetParent");
    WindowHost* parentHost = WindowHost::Find(newParent);
    // Only a child can be moved, and only to a live window that is neither itself nor below it.
    // Otherwise the parent chain would become a ring and the loops that climb it would not end.
    if (!host || !(host->style & WS_CHILD) || !parentHost || IsChild(hwnd, newParent) || hwnd == newParent)
        return nullptr;
    const HWND old = host->parent;
    if (WindowHost* oldHost = WindowHost::Find(old))
        std::erase(oldHost->children, hwnd);
    host->parent = newParent;
    // The window becomes the topmost child of its new parent. Its windowRect keeps its numbers,
    // which now count from the new parent's client area.
    parentHost->children.push_back(hwnd);
    const bool visible = host->style & WS_VISIBLE;
    host->setParent(parentHost);
    host->SyncGeometry();
    // Qt hides a widget when its parent changes, so a visible window has to be shown again.
    if (visible)
        host->show();
    detail::RequestShownPaints(hwnd);
    return old;
}

HWND GetWindow(HWND hwnd, UINT command)
{
    WindowHost* host = Host(hwnd, "GetWindow");
    if (!host)
        return nullptr;
    // The topmost child, which is the back of the list.
    if (command == GW_CHILD)
        return host->children.empty() ? nullptr : host->children.back();
    if (command == GW_OWNER)
        return host->owner;
    const std::vector<HWND>* siblings = &detail::TopLevels();
    if (WindowHost* parent = WindowHost::Find(host->parent))
        siblings = &parent->children;
    const auto& list = *siblings;
    const auto it = std::find(list.begin(), list.end(), hwnd);
    if (it == list.end())
        return nullptr;
    switch (command) {
    case GW_HWNDFIRST: return list.back();
    case GW_HWNDLAST: return list.front();
    // Next means one down in the stacking order and so one back in the list. In A, B, C with C on
    // top, the next of C is B and the next of A is null.
    case GW_HWNDNEXT: return it == list.begin() ? nullptr : *(it - 1);
    case GW_HWNDPREV: return it + 1 == list.end() ? nullptr : *(it + 1);
    default: return nullptr;
    }
}

HWND GetDlgItem(HWND parent, int id)
{
    WindowHost* host = Host(parent, "GetDlgItem");
    if (!host)
        return nullptr;
    // Searches the direct children only, from the bottom up; among children with the same id the
    // lowest one is found.
    for (HWND child : host->children) {
        if (WindowHost* childHost = WindowHost::Find(child); childHost && childHost->id == id)
            return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    WindowHost* host = Host(hwnd, "GetDlgCtrlID");
    return host ? int(host->id) : 0;
}

HWND GetAncestorTopLevel(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    // Climbs only while the window is a child, so a pop-up answers itself and not its owner. If a
    // parent cannot be found, the last live window reached is the answer.
    while (host && (host->style & WS_CHILD)) {
        WindowHost* parent = WindowHost::Find(host->parent);
        if (!parent)
            break;
        host = parent;
    }
    return host ? host->hwnd : nullptr;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    // Follows the parent chain at any depth. A window is not its own child, and an owned pop-up is
    // not a child of its owner.
    while (host && (host->style & WS_CHILD)) {
        if (host->parent == parent)
            return TRUE;
        host = WindowHost::Find(host->parent);
    }
    return FALSE;
}

BOOL SetWindowText(HWND hwnd, const char16_t* text)
{
    if (!Host(hwnd, "SetWindowText"))
        return FALSE;
    return BOOL(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")));
}

std::u16string GetWindowText(HWND hwnd)
{
    if (!Host(hwnd, "GetWindowText"))
        return {};
    const LRESULT length = SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
    // The length is whatever the procedure answers, so it is bounded at 16777216 characters before
    // memory is taken for it.
    if (length <= 0 || length > (1 << 24))
        return {};
    // One more than the length, since WM_GETTEXT counts the terminating null in the buffer size.
    // For 5 characters the buffer holds 6, and the resize below cuts it back to what was copied.
    std::u16string text(size_t(length) + 1, u'\0');
    const LRESULT copied = SendMessage(hwnd, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    WindowHost* host = Host(hwnd, "InvalidateRect");
    if (!host)
        return FALSE;
    // Cut to the client area, so that an area entirely outside it asks for no paint.
    const QRect area = rect ? gdi::ToQRect(*rect).intersected(ClientRectOf(host)) : ClientRectOf(host);
    if (area.isEmpty())
        return TRUE;
    host->invalid += area;
    host->erasePending = host->erasePending || erase;
    detail::RequestPaint(hwnd);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    WindowHost* host = Host(hwnd, "ValidateRect");
    if (!host)
        return FALSE;
    if (rect)
        host->invalid -= gdi::ToQRect(*rect);
    else
        host->invalid = QRegion();
    // With nothing left to paint, the background request is void too; kept, it would erase at a
    // later, unrelated paint.
    if (host->invalid.isEmpty())
        host->erasePending = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL /*erase*/)
{
    WindowHost* host = Host(hwnd, "GetUpdateRect");
    if (!host)
        return FALSE;
    // One rectangle around the whole region: dirty corners at (0, 0, 10, 10) and (50, 50, 60, 60)
    // give (0, 0, 60, 60), including the clean part between them.
    if (rect)
        *rect = host->invalid.isEmpty() ? RECT{} : gdi::FromQRect(host->invalid.boundingRect());
    return host->invalid.isEmpty() ? FALSE : TRUE;
}

bool detail::PaintWindow(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    // A window inside BeginPaint and EndPaint is not painted again from within. A pending frame
    // alone is reason enough to go on.
    if (!host || !host->redrawEnabled || host->inPaint || (host->invalid.isEmpty() && !host->framePending))
        return false;
    // What the paint may change, in window coordinates: the frame shows
    // through its own context's release.
    QRegion painted;
    if (host->framePending) {
        // Cleared before the message, so that a frame request made by the handler is not lost.
        host->framePending = false;
        // If the client area fills the window there is no frame to draw and the message is left
        // out.
        if (host->clientInWindow != RECT{0, 0, host->windowRect.Width(), host->windowRect.Height()})
            SendMessage(hwnd, WM_NCPAINT, 1, 0);
    }
    if ((host = WindowHost::Find(hwnd)) && !host->invalid.isEmpty()) {
        // Noted before WM_PAINT, as BeginPaint empties the invalid region.
        painted = host->invalid.translated(host->clientInWindow.left, host->clientInWindow.top);
        SendMessage(hwnd, WM_PAINT, 0, 0);
        // A procedure that did not validate would be asked forever.
        if ((host = WindowHost::Find(hwnd)))
            host->invalid = QRegion();
    }
    if ((host = WindowHost::Find(hwnd)))
        host->ShowSurface(painted);
    return true;
}

// A hidden window is not painted now: it is painted whole once shown.
BOOL UpdateWindow(HWND hwnd)
{
    if (!Host(hwnd, "UpdateWindow"))
        return FALSE;
    if (IsWindowVisible(hwnd))
        detail::PaintWindow(hwnd);
    return TRUE;
}

namespace {

// Applies the flags to one window and, with RDW_ALLCHILDREN, to those below it. A parent is
// painted before its children. The window is looked up again after painting, as its procedure may
// have destroyed it.
void RedrawTree(HWND hwnd, const RECT* rect, UINT flags, bool updateNow)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        return;
    if (flags & RDW_INVALIDATE) {
        InvalidateRect(hwnd, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
        if ((flags & RDW_FRAME) && (host = WindowHost::Find(hwnd)))
            host->framePending = true;
    } else if (flags & RDW_VALIDATE) {
        ValidateRect(hwnd, rect);
        if (flags & RDW_NOFRAME)
            host->framePending = false;
    }
    if (updateNow && IsWindowVisible(hwnd))
        detail::PaintWindow(hwnd);
    if (!(flags & RDW_ALLCHILDREN) || (flags & RDW_NOCHILDREN) || !(host = WindowHost::Find(hwnd)))
        return;
    // A copy, because the procedures called during the walk may destroy or restack the children.
    const std::vector<HWND> children = host->children;
    for (HWND child : children) {
        WindowHost* childHost = WindowHost::Find(child);
        if (!childHost)
            continue;
        if (rect) {
            // The part of the area over the child, in the child's client coordinates.
            QRect area = gdi::ToQRect(*rect).intersected(gdi::ToQRect(childHost->windowRect));
            if (area.isEmpty())
                continue;
            // Subtracts both the child's position and its own client offset. For a child at (10,
            // 20) with offset (2, 2), the corner (10, 20) becomes (-2, -2); InvalidateRect cuts
            // off the part over the child's frame.
            area.translate(-childHost->windowRect.left - childHost->clientInWindow.left,
                           -childHost->windowRect.top - childHost->clientInWindow.top);
            const RECT childRect = gdi::FromQRect(area);
            RedrawTree(child, &childRect, flags, updateNow);
        } else {
            RedrawTree(child, nullptr, flags, updateNow);
        }
    }
}

} // namespace

BOOL RedrawWindow(HWND hwnd, const RECT* rect, UINT flags)
{
    if (!Host(hwnd, "RedrawWindow"))
        return FALSE;
    RedrawTree(hwnd, rect, flags, (flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0);
    return TRUE;
}

// Opens a context clipped to the invalid region and takes that region off the window. The context
// is allocated here and deleted by EndPaint, so each successful call needs exactly one EndPaint;
// until then inPaint blocks further painting of this window.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    WindowHost* host = Host(hwnd, "BeginPaint");
    if (!host || !ps)
        return nullptr;
    const QPoint clientOrigin(host->clientInWindow.left, host->clientInWindow.top);
    const QRegion update = host->invalid.intersected(ClientRectOf(host));
    // The surface covers the whole window, frame included, so the clip is shifted by the client
    // origin while the procedure draws in client coordinates.
    auto* dc = new gdi::Dc(&host->Surface(), clientOrigin, update.translated(clientOrigin));
    dc->SetPendingFills(&host->pending);
    host->MarkDrawn(update.translated(clientOrigin));
    // Noted after this paint's own mark. EndPaint compares it with the count at the end to see
    // whether anything else drew meanwhile.
    host->paintDrawCount = host->drawCount;
    host->invalid = QRegion();
    host->inPaint = true;
    ps->hdc = dc;
    ps->rcPaint = update.isEmpty() ? RECT{} : gdi::FromQRect(update.boundingRect());
    ps->fErase = FALSE;
    // The request is taken off before the message goes out. A procedure that answers 0 has not
    // erased, and fErase then tells it to do so in its paint.
    if (std::exchange(host->erasePending, false))
        ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps)
{
    if (!ps)
        return FALSE;
    // Both lists are copied out of the context, which the delete below destroys.
    const QRegion opaque = ps->hdc ? ps->hdc->OpaqueFilled() : QRegion();
    std::vector<gdi::Dc::SolidFill> fills = ps->hdc ? ps->hdc->SolidFills() : std::vector<gdi::Dc::SolidFill>();
    delete ps->hdc;
    // The window may have been destroyed during its own paint. The context is freed either way,
    // and only the bookkeeping is skipped.
    if (WindowHost* host = WindowHost::Find(hwnd)) {
        // Nothing else drew into the surface during the paint (another
        // context, a resize): what the paint filled opaque is still opaque.
        const bool onlyThisPaint = host->drawCount == host->paintDrawCount;
        // Drawn until now: looked at again after the last stroke.
        host->MarkDrawn(gdi::ToQRect(ps->rcPaint).translated(host->clientInWindow.left, host->clientInWindow.top));
        if (onlyThisPaint) {
            host->MarkOpaque(opaque);
            host->AddSolidFills(fills);
        }
        host->inPaint = false;
        // A paint's drawing is clipped to its area.
        host->ShowSurface(QRegion(gdi::ToQRect(ps->rcPaint)).translated(host->clientInWindow.left, host->clientInWindow.top));
    }
    return TRUE;
}

// A context for drawing outside WM_PAINT, clipped to the client area and not to the invalid
// region. The caller owns it until ReleaseDC, which deletes it and brings the drawing to the
// screen.
HDC GetDC(HWND hwnd)
{
    WindowHost* host = Host(hwnd, "GetDC");
    if (!host)
        return nullptr;
    const QPoint clientOrigin(host->clientInWindow.left, host->clientInWindow.top);
    host->MarkDrawn(ClientRectOf(host).translated(clientOrigin));
    auto* dc = new gdi::Dc(&host->Surface(), clientOrigin, QRegion(ClientRectOf(host).translated(clientOrigin)));
    dc->SetPendingFills(&host->pending);
    return dc;
}

HDC GetWindowDC(HWND hwnd)
{
    WindowHost* host = Host(hwnd, "GetWindowDC");
    if (!host)
        return nullptr;
    host->MarkDrawn(host->Surface().rect());
    // Origin and clip are those of the whole window, so the frame can be drawn; client coordinates
    // do not apply here.
    auto* dc = new gdi::Dc(&host->surface, QPoint(), QRegion(host->surface.rect()));
    dc->SetPendingFills(&host->pending);
    return dc;
}

int ReleaseDC(HWND hwnd, HDC dc)
{
    if (!dc)
        return 0;
    delete dc;
    // A window destroyed while its context was held has nothing left to show, but the context
    // counts as released.
    if (WindowHost* host = WindowHost::Find(hwnd)) {
        // Drawn until now (client or whole window: the whole is safe).
        host->MarkDrawn(host->surface.rect());
        host->ShowSurface();
    }
    return 1;
}

// Replaces a layered window's content with a picture, optionally moving and sizing the window
// first. A null position or size keeps the present one. No WM_PAINT is involved: the picture goes
// straight into the surface, is shown, and then shapes the window.
BOOL UpdateLayeredWindow(HWND hwnd, const POINT* position, const SIZE* size, const QImage& picture,
                         const POINT* sourceOrigin, const BLENDFUNCTION_ULW* blend, UINT /*flags*/)
{
    WindowHost* host = Host(hwnd, "UpdateLayeredWindow");
    if (!host)
        return FALSE;
    if (!(host->exStyle & WS_EX_LAYERED)) {
        VXI_LogOut(EVX_LOG_ERROR, "UpdateLayeredWindow: the window is not layered");
        return FALSE;
    }
    if (picture.isNull()) {
        VXI_LogOut(EVX_LOG_ERROR, "UpdateLayeredWindow: no picture");
        return FALSE;
    }
    if (position || size) {
        const int x = position ? position->x : host->windowRect.left;
        const int y = position ? position->y : host->windowRect.top;
        const int w = size ? size->cx : host->windowRect.Width();
        const int h = size ? size->cy : host->windowRect.Height();
        // No redraw is asked for, since the picture fills the surface right below. The size and
        // move messages still go out, and a handler may destroy the window.
        SetWindowPos(hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        if (!(host = WindowHost::Find(hwnd)))
            return FALSE;
    }
    const QPoint source = sourceOrigin ? gdi::ToQPoint(*sourceOrigin) : QPoint();
    // The part of the picture that lands on the surface. For a 200x100 surface and a source origin
    // of (10, 0) the picture must be at least 210x100 to cover it; a smaller one leaves the rest
    // transparent.
    const QRect drawn(source, host->Surface().size());
    // A whole picture at full strength replaces every pixel: it is copied
    // without clearing the surface first (a layer over the player is
    // updated on each typed key). Anything else is laid over a clear one.
    const bool replaces = (!blend || blend->SourceConstantAlpha == 255) && picture.rect().contains(drawn);
    if (!replaces)
        host->surface.fill(Qt::transparent);
    // Fills still waiting belong to the old content and would otherwise be written over the new
    // picture later.
    host->pending.clear();
    {
        QPainter painter(&host->surface);
        // Copies colour and alpha as they are. The default mode would blend translucent pixels
        // with the previous picture, which has not been cleared in this case.
        if (replaces)
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        else if (blend)
            painter.setOpacity(blend->SourceConstantAlpha / 255.0);
        const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        painter.drawImage(QPoint(), premultiplied, drawn);
    }
    host->MarkDrawn(host->surface.rect());
    // The picture is the complete content, so earlier requests to paint the client area are
    // dropped.
    host->invalid = QRegion();
    host->ShowSurface();
    detail::ShapeLayeredWindow(*host, host->surface, host->layeredShape);
    return TRUE;
}

BOOL UpdateLayeredWindow(HWND hwnd, const POINT* position, const SIZE* size, HDC source, const POINT* sourceOrigin,
                         const BLENDFUNCTION_ULW* blend, UINT flags)
{
    if (!source) {
        VXI_LogOut(EVX_LOG_ERROR, "UpdateLayeredWindow: no source context");
        return FALSE;
    }
    // Passes the context's picture to the version above, which does the checks of the window and
    // of a null picture.
    return UpdateLayeredWindow(hwnd, position, size, source->Picture(), sourceOrigin, blend, flags);
}

const QImage* GetWindowSurface(HWND hwnd)
{
    WindowHost* host = Host(hwnd, "GetWindowSurface");
    if (!host)
        return nullptr;
    // Fills may be waiting outside the image; they are written in first so that the caller sees
    // the complete content. The pointer is to the host's own image and must not be kept beyond the
    // window's life.
    host->WritePending(host->Surface().rect());
    return &host->surface;
}

QWidget* GetWindowWidget(HWND hwnd)
{
    // The host is itself the widget. It still belongs to this layer and has to be ended with
    // DestroyWindow, not deleted by the caller.
    return Host(hwnd, "GetWindowWidget");
}

std::u16string GetClassName(HWND hwnd)
{
    const WindowHost* host = Host(hwnd, "GetClassName");
    return host ? host->className : std::u16string();
}

} // namespace ui
