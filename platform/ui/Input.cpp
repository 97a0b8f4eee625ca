/*
 * Turns Qt mouse, wheel, key, activation and close events on window hosts into Win32-style
 * messages, and keeps the input state those messages imply. An application-wide event filter picks
 * the target window (capture or the window under the pointer for the mouse, focus for keys),
 * builds a MSG and hands it to pre-translation and dispatch. Capture, focus, active window, key
 * bits and cursor position sit in one shared state, which the public query functions read back.
 * Handlers run synchronously and can destroy windows or move focus, so state is changed before a
 * message is sent and handles are checked again afterwards.
 */
#include "Input.h"

#include <array>
#include <bitset>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include "MessageLoop.h"
#include "VXLog.h"
#include "Window.h"
#include "WindowHost.h"
#include "WindowInternals.h"
#include "WindowTreeDump.h"

namespace ui {

namespace {

// The one record behind capture, focus, activation, key state and key holds. The window handles
// may be null. Both bitsets are indexed by virtual key, so an index must be in 0 to 255 before it
// gets here.
struct InputState {
    HWND capture = nullptr;
    HWND focus = nullptr;
    HWND active = nullptr;
    std::bitset<256> down;
    std::bitset<256> toggled;
    QPoint cursor;
    // False until the first mouse event or SetCursorPos; until then GetCursorPos asks Qt instead
    // of returning the default point.
    bool cursorKnown = false;
    QObject* filter = nullptr;
    // KeyHold: the held top-level, its depth, and the keys it holds with the
    // host each came to.
    HWND heldTop = nullptr;
    // Counts nested KeyHold objects on heldTop. Keys are held only while it is above zero.
    int holdDepth = 0;
    // The QPointer turns null when a host is destroyed during the hold, and its keys are then
    // dropped instead of posted to a dead object.
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> heldKeys;
};

InputState& TheInputState()
{
    static InputState state;
    return state;
}

// One row of the tables below, which are searched from the front. Several Qt keys may share a
// virtual key: Qt reports the shifted character, so Key_Semicolon and Key_Colon both give
// VK_OEM_1.
struct KeyRow {
    int qtKey;
    int vk;
};

// Qt keys whose virtual key differs from the Qt code (letters and digits are
// equal in both).
constexpr std::array kKeyTable = {
    KeyRow{Qt::Key_Backspace, VK_BACK},   KeyRow{Qt::Key_Tab, VK_TAB},           KeyRow{Qt::Key_Backtab, VK_TAB},
    KeyRow{Qt::Key_Clear, VK_CLEAR},      KeyRow{Qt::Key_Return, VK_RETURN},     KeyRow{Qt::Key_Enter, VK_RETURN},
    KeyRow{Qt::Key_Shift, VK_SHIFT},      KeyRow{Qt::Key_Control, VK_CONTROL},   KeyRow{Qt::Key_Alt, VK_MENU},
    KeyRow{Qt::Key_AltGr, VK_MENU},       KeyRow{Qt::Key_Pause, VK_PAUSE},       KeyRow{Qt::Key_CapsLock, VK_CAPITAL},
    KeyRow{Qt::Key_Escape, VK_ESCAPE},    KeyRow{Qt::Key_Space, VK_SPACE},       KeyRow{Qt::Key_PageUp, VK_PRIOR},
    KeyRow{Qt::Key_PageDown, VK_NEXT},    KeyRow{Qt::Key_End, VK_END},           KeyRow{Qt::Key_Home, VK_HOME},
    KeyRow{Qt::Key_Left, VK_LEFT},        KeyRow{Qt::Key_Up, VK_UP},             KeyRow{Qt::Key_Right, VK_RIGHT},
    KeyRow{Qt::Key_Down, VK_DOWN},        KeyRow{Qt::Key_Print, VK_SNAPSHOT},    KeyRow{Qt::Key_Insert, VK_INSERT},
    KeyRow{Qt::Key_Delete, VK_DELETE},    KeyRow{Qt::Key_Help, VK_HELP},         KeyRow{Qt::Key_Meta, VK_LWIN},
    KeyRow{Qt::Key_Menu, VK_APPS},        KeyRow{Qt::Key_NumLock, VK_NUMLOCK},   KeyRow{Qt::Key_ScrollLock, VK_SCROLL},
    KeyRow{Qt::Key_Semicolon, VK_OEM_1},  KeyRow{Qt::Key_Colon, VK_OEM_1},       KeyRow{Qt::Key_Plus, VK_OEM_PLUS},
    KeyRow{Qt::Key_Equal, VK_OEM_PLUS},   KeyRow{Qt::Key_Comma, VK_OEM_COMMA},   KeyRow{Qt::Key_Less, VK_OEM_COMMA},
    KeyRow{Qt::Key_Minus, VK_OEM_MINUS},  KeyRow{Qt::Key_Underscore, VK_OEM_MINUS}, KeyRow{Qt::Key_Period, VK_OEM_PERIOD},
    KeyRow{Qt::Key_Greater, VK_OEM_PERIOD}, KeyRow{Qt::Key_Slash, VK_OEM_2},     KeyRow{Qt::Key_Question, VK_OEM_2},
    KeyRow{Qt::Key_QuoteLeft, VK_OEM_3},  KeyRow{Qt::Key_AsciiTilde, VK_OEM_3},  KeyRow{Qt::Key_BracketLeft, VK_OEM_4},
    KeyRow{Qt::Key_BraceLeft, VK_OEM_4},  KeyRow{Qt::Key_Backslash, VK_OEM_5},   KeyRow{Qt::Key_Bar, VK_OEM_5},
    KeyRow{Qt::Key_BracketRight, VK_OEM_6}, KeyRow{Qt::Key_BraceRight, VK_OEM_6}, KeyRow{Qt::Key_Apostrophe, VK_OEM_7},
    KeyRow{Qt::Key_QuoteDbl, VK_OEM_7},
};

// Keypad keys (with Qt's keypad modifier).
constexpr std::array kKeypadTable = {
    KeyRow{Qt::Key_Asterisk, VK_MULTIPLY}, KeyRow{Qt::Key_Plus, VK_ADD},   KeyRow{Qt::Key_Minus, VK_SUBTRACT},
    KeyRow{Qt::Key_Period, VK_DECIMAL},    KeyRow{Qt::Key_Slash, VK_DIVIDE}, KeyRow{Qt::Key_Enter, VK_RETURN},
};

// Decides bit 24 of a key message's lParam. Return is the only key here that depends on the keypad
// flag: the main one is not extended, the keypad one is.
bool IsExtendedKey(int vk, bool keypad)
{
    switch (vk) {
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT:
    case VK_DOWN: case VK_INSERT: case VK_DELETE: case VK_DIVIDE: case VK_NUMLOCK: case VK_APPS:
    case VK_LWIN: case VK_RWIN: case VK_SNAPSHOT:
        return true;
    case VK_RETURN:
        return keypad;
    default:
        return false;
    }
}

// Builds the low word of wParam for client mouse and wheel messages. Alt has no MK_ flag and is
// left out.
WPARAM MouseKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
    if (buttons & Qt::XButton1) keys |= MK_XBUTTON1;
    if (buttons & Qt::XButton2) keys |= MK_XBUTTON2;
    if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
    return keys;
}

// Copies the modifiers Qt reports over the stored key bits, so a modifier pressed or released
// while another program had the keyboard is corrected by the next input event. It writes the down
// bits directly and leaves the toggle bits alone.
void NoteModifiers(Qt::KeyboardModifiers modifiers)
{
    InputState& state = TheInputState();
    state.down[VK_SHIFT] = bool(modifiers & Qt::ShiftModifier);
    state.down[VK_CONTROL] = bool(modifiers & Qt::ControlModifier);
    state.down[VK_MENU] = bool(modifiers & Qt::AltModifier);
}

// The same correction for the three main buttons, which lets GetKeyState(VK_LBUTTON) answer from
// the latest mouse event.
void NoteButtons(Qt::MouseButtons buttons)
{
    InputState& state = TheInputState();
    state.down[VK_LBUTTON] = bool(buttons & Qt::LeftButton);
    state.down[VK_RBUTTON] = bool(buttons & Qt::RightButton);
    state.down[VK_MBUTTON] = bool(buttons & Qt::MiddleButton);
}

// The client message of a button event: base is the WM_xBUTTONDOWN number.
UINT ButtonMessage(Qt::MouseButton button, QEvent::Type type, bool doubleClicks)
{
    UINT down;
    switch (button) {
    case Qt::LeftButton: down = WM_LBUTTONDOWN; break;
    case Qt::RightButton: down = WM_RBUTTONDOWN; break;
    case Qt::MiddleButton: down = WM_MBUTTONDOWN; break;
    case Qt::XButton1: case Qt::XButton2: down = WM_XBUTTONDOWN; break;
    default: return 0;
    }
    // Each button's messages are numbered down, up, double-click in a row: WM_LBUTTONDOWN 0x201
    // gives 0x202 for a release and 0x203 for a double-click.
    if (type == QEvent::MouseButtonRelease)
        return down + 1;
    if (type == QEvent::MouseButtonDblClick && doubleClicks)
        return down + 2;
    // A double-click on a window class without CS_DBLCLKS ends here as a second plain press, as
    // Win32 windows expect.
    return down;
}

// Finds the innermost window under a screen point by recursion, or null. A hidden or disabled
// window is skipped with its whole subtree, so a point over a disabled child reports the parent.
// Only points inside the parent's own rectangle reach its children, which clips them to it.
HWND DeepestAt(HWND hwnd, QPoint screen)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || !(host->style & WS_VISIBLE) || (host->style & WS_DISABLED))
        return nullptr;
    const QPoint origin = detail::WindowOriginOnScreen(host);
    if (!QRect(origin, QSize(host->windowRect.Width(), host->windowRect.Height())).contains(screen))
        return nullptr;
    // The last child is the topmost, so the search runs backwards and the first hit wins.
    for (auto it = host->children.rbegin(); it != host->children.rend(); ++it) {
        if (HWND child = DeepestAt(*it, screen))
            return child;
    }
    return hwnd;
}

// Mouse input: capture re-targets everything; otherwise the window under the
// pointer, whatever Qt's implicit grab would say.
bool DeliverMouse(WindowHost* receiver, QMouseEvent* event)
{
    // The state is recorded before any message goes out, so handlers that call GetCursorPos or
    // GetKeyState see the values of this event.
    InputState& state = TheInputState();
    const QPoint screen = event->globalPosition().toPoint();
    state.cursor = screen;
    state.cursorKnown = true;
    NoteButtons(event->buttons());
    NoteModifiers(event->modifiers());
    HWND target = state.capture;
    // Without capture, input for a disabled window tree is swallowed. A captured window gets its
    // input without this test.
    if (!target) {
        target = WindowFromPoint(gdi::FromQPoint(screen));
        if (!target)
            target = receiver->hwnd;
        if (!detail::IsEnabledTree(target))
            return true;
    }
    WindowHost* host = WindowHost::Find(target);
    if (!host)
        return true;
    UINT message = WM_MOUSEMOVE;
    if (event->type() != QEvent::MouseMove) {
        message = ButtonMessage(event->button(), event->type(), host->classStyle & CS_DBLCLKS);
        if (!message)
            return true;
    }
    // The message is built by hand, since the target is often not the host Qt delivered the event
    // to.
    MSG msg;
    msg.hwnd = target;
    msg.time = GetMessageTime();
    msg.pt = gdi::FromQPoint(screen);
    LRESULT hit = HTCLIENT;
    // A window with capture is not asked for a hit test and gets client messages even when the
    // pointer is outside it.
    if (!state.capture)
        hit = SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x(), screen.y()));
    // The hit-test handler may have destroyed the target, and host would then dangle; it must not
    // be used before this check.
    if (!IsWindow(target))
        return true;
    if (hit == HTCLIENT) {
        // Client messages carry client coordinates, the non-client ones below screen coordinates.
        // With capture the client values can be negative, so receivers must read the words of
        // lParam as signed.
        const QPoint client = screen - detail::ClientOriginOnScreen(host);
        msg.message = message;
        msg.wParam = MouseKeyState(event->buttons(), event->modifiers());
        if (message == WM_XBUTTONDOWN || message == WM_XBUTTONUP || message == WM_XBUTTONDBLCLK)
            msg.wParam |= WPARAM(event->button() == Qt::XButton1 ? 1 : 2) << 16;
        msg.lParam = MAKELPARAM(client.x(), client.y());
    } else {
        // These hit codes mean that no part of the window takes the input, so the event ends here
        // without a message.
        if (hit == HTNOWHERE || hit == HTTRANSPARENT || hit == HTERROR)
            return true;
        // WM_NC* lie 0x160 below their client forms.
        msg.message = message - (WM_MOUSEMOVE - WM_NCMOUSEMOVE);
        msg.wParam = WPARAM(hit);
        msg.lParam = MAKELPARAM(screen.x(), screen.y());
    }
    // Sent before the move itself, so the window can choose its cursor from the hit code first.
    if (message == WM_MOUSEMOVE)
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(int(hit), int(message)));
    PreTranslateAndDispatch(&msg);
    return true;
}

// Sends the wheel to the capture window, else to the window under the pointer, else to the host
// that received it; focus plays no part. Unlike the other mouse messages, the coordinates stay in
// screen units.
bool DeliverWheel(WindowHost* receiver, QWheelEvent* event)
{
    InputState& state = TheInputState();
    const QPoint screen = event->globalPosition().toPoint();
    NoteModifiers(event->modifiers());
    HWND target = state.capture;
    if (!target)
        target = WindowFromPoint(gdi::FromQPoint(screen));
    if (!target)
        target = receiver->hwnd;
    const QPoint delta = event->angleDelta();
    MSG msg;
    msg.hwnd = target;
    // Horizontal only when there is sideways movement and no vertical movement. A diagonal delta
    // is sent as a vertical wheel and its x part is dropped.
    msg.message = delta.y() != 0 || delta.x() == 0 ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL;
    const int amount = msg.message == WM_MOUSEWHEEL ? delta.y() : delta.x();
    // The amount goes through int16_t and uint16_t so that a negative value fills just the high
    // word: -120 becomes 0xFF88 and leaves the key flags in the low word intact.
    msg.wParam = (WPARAM(uint16_t(int16_t(amount))) << 16) | MouseKeyState(event->buttons(), event->modifiers());
    msg.lParam = MAKELPARAM(screen.x(), screen.y());
    msg.time = GetMessageTime();
    msg.pt = gdi::FromQPoint(screen);
    PreTranslateAndDispatch(&msg);
    return true;
}

// The window a disabled top-level hands its keys to: the topmost visible,
// enabled top-level it owns (directly or through others), as a modal dialog
// over it; null when there is none. Windows that never take the keyboard
// (layered, no-activate) are passed over.
HWND ModalOver(HWND top)
{
    // Searched from the end of the list, which is the top of the stack, so the uppermost of
    // several dialogs wins.
    const std::vector<HWND>& tops = detail::TopLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const WindowHost* host = WindowHost::Find(*it);
        if (!host || *it == top || !(host->style & WS_VISIBLE) || (host->style & WS_DISABLED) ||
            (host->exStyle & (WS_EX_LAYERED | WS_EX_NOACTIVATE)))
            continue;
        // Climbs the owner chain, so a dialog opened from another dialog still counts as belonging
        // to the window at the bottom.
        for (const WindowHost* owner = WindowHost::Find(host->owner); owner; owner = WindowHost::Find(owner->owner))
            if (owner->hwnd == top)
                return *it;
    }
    return nullptr;
}

// The window a key that came to receiver goes to: the focus, else the
// receiver's top-level. Keys never go to a disabled window: the window system
// may still give the keyboard to a window a modal dialog has disabled (no
// window manager moves it to the dialog), and the dialog takes them then.
HWND KeyTarget(HWND receiver)
{
    const InputState& state = TheInputState();
    // The focus wins even when Qt gave the key to another host. If the chosen top-level is
    // disabled but no dialog is found over it, the target stays as it is.
    HWND target = state.focus ? state.focus : GetAncestorTopLevel(receiver);
    if (const HWND top = GetAncestorTopLevel(target); top && !IsWindowEnabled(top))
        if (const HWND modal = ModalOver(top))
            target = modal;
    return target;
}

// Keeps a copy of a key a hold is on for; true when it was kept.
bool HoldKey(QObject* host, HWND receiver, const QKeyEvent& event)
{
    // The comparison uses the window the key would really go to, not the host it arrived at, so
    // keys redirected to a modal dialog are judged by the dialog's top-level.
    InputState& state = TheInputState();
    if (state.holdDepth == 0 || !state.heldTop || GetAncestorTopLevel(KeyTarget(receiver)) != state.heldTop)
        return false;
    // A copy is needed because Qt's event does not outlive its delivery. Key state is not updated
    // here; that happens when the key is posted again and reaches DeliverKey.
    state.heldKeys.emplace_back(host, std::make_unique<QKeyEvent>(
                                          event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                                          event.nativeVirtualKey(), event.nativeModifiers(), event.text(),
                                          event.isAutoRepeat(), event.count()));
    return true;
}

// Sends one Qt key as a key message and then its text as character messages. The message must be
// built before SetKeyDown runs, because its "was down" bit reads the state from before this event.
bool DeliverKey(HWND receiver, QKeyEvent* event)
{
    const HWND target = KeyTarget(receiver);
    MSG msg;
    if (!MessageFromKeyEvent(*event, target, &msg))
        return true;
    NoteModifiers(event->modifiers());
    detail::SetKeyDown(int(msg.wParam), event->type() == QEvent::KeyPress);
    const bool dispatched = PreTranslateAndDispatch(&msg);
    // Characters follow a key that was not eaten, each through
    // pre-translation, as TranslateMessage's WM_CHAR would.
    if (dispatched && event->type() == QEvent::KeyPress && !event->text().isEmpty() && IsWindow(target)) {
        const bool sys = msg.message == WM_SYSKEYDOWN;
        // One message per UTF-16 unit, so a character outside the basic plane arrives as two
        // surrogates. Of the control characters only Enter, Backspace, Escape and Tab pass:
        // Ctrl+A, whose text is 0x01, produces no character message.
        for (QChar unit : event->text()) {
            if (unit.unicode() < 0x20 && unit.unicode() != 0x0D && unit.unicode() != 0x08 && unit.unicode() != 0x1B &&
                unit.unicode() != 0x09)
                continue;
            // The copy keeps the target and the lParam of the key press; only the message number
            // and wParam change.
            MSG chr = msg;
            chr.message = sys ? WM_SYSCHAR : WM_CHAR;
            chr.wParam = unit.unicode();
            PreTranslateAndDispatch(&chr);
        }
    }
    return true;
}

void BroadcastActivateApp(bool active)
{
    // Iterates over its own copy of the list, so a handler that creates or destroys a top-level
    // window cannot invalidate the loop.
    const std::vector<HWND> windows = detail::TopLevels();
    for (HWND hwnd : windows)
        SendMessage(hwnd, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

// Turns Qt input on our hosts into messages; nothing else is touched.
class InputFilter final : public QObject {
protected:
    // Returning true stops Qt from processing the event further; false lets it go on. Being
    // installed on the application, the filter sees events of many other objects, which the cast
    // to WindowHost sorts out.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance()) {
            if (event->type() == QEvent::ApplicationStateChange)
                BroadcastActivateApp(QGuiApplication::applicationState() == Qt::ApplicationActive);
            return false;
        }
        auto* host = dynamic_cast<WindowHost*>(watched);
        if (!host)
            return false;
        // A host may still receive Qt events after its window is gone. Mouse, wheel and key events
        // are then swallowed, and the other cases do nothing.
        const bool live = WindowHost::IsLive(host->hwnd);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return !live || DeliverMouse(host, static_cast<QMouseEvent*>(event));
        case QEvent::Wheel:
            return !live || DeliverWheel(host, static_cast<QWheelEvent*>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // The order matters: a held key must be kept before DeliverKey can change state or
            // send a message. The hold ends by posting the key to the same host, which brings it
            // back through this case.
            return !live || HoldKey(host, host->hwnd, *static_cast<QKeyEvent*>(event)) ||
                   DeliverKey(host->hwnd, static_cast<QKeyEvent*>(event));
        case QEvent::Leave:
            // Hover code that holds capture runs its release path on a move.
            if (live && TheInputState().capture && !(host->style & WS_CHILD)) {
                MSG msg;
                msg.hwnd = TheInputState().capture;
                msg.message = WM_MOUSEMOVE;
                POINT pt;
                GetCursorPos(&pt);
                msg.pt = pt;
                ScreenToClient(msg.hwnd, &pt);
                msg.lParam = MAKELPARAM(pt.x, pt.y);
                msg.time = GetMessageTime();
                PreTranslateAndDispatch(&msg);
            }
            return false;
        case QEvent::Move:
        case QEvent::Resize:
            // A window manager moved or sized a top-level window: keep our
            // rectangle and tell the window, as Win32 would.
            if (live && event->spontaneous() && !(host->style & WS_CHILD)) {
                // Comparing with the stored rectangle avoids a needless SetWindowPos when the
                // window system merely reports a geometry already recorded.
                const QRect g = host->geometry();
                if (g != gdi::ToQRect(host->windowRect))
                    SetWindowPos(host->hwnd, nullptr, g.x(), g.y(), g.width(), g.height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
            }
            return false;
        case QEvent::Close:
            if (live && !(host->style & WS_CHILD)) {
                // Ignoring the event keeps Qt from closing the widget by itself; the window's
                // WM_CLOSE handler decides whether it goes away.
                event->ignore();
                SendMessage(host->hwnd, WM_CLOSE, 0, 0);
                return true;
            }
            return false;
        case QEvent::WindowActivate:
            // Layered and no-activate windows never take the keyboard, even
            // where the window system activates every window it shows
            // (offscreen does): the focus stays where it was.
            if (live && !(host->style & WS_CHILD) && !(host->exStyle & (WS_EX_LAYERED | WS_EX_NOACTIVATE)))
                SetActiveWindow(host->hwnd);
            return false;
        case QEvent::WindowDeactivate:
            // Acts only while this host is still the active window. If another one has been made
            // active in the meantime, a late deactivation must not clear it.
            if (live && TheInputState().active == host->hwnd)
                SetActiveWindow(nullptr);
            return false;
        default:
            return false;
        }
    }
};

} // namespace

// Moves capture and returns the previous holder; null releases it. A dead handle changes nothing
// and returns the current holder. Setting the same window again sends no message.
HWND SetCapture(HWND hwnd)
{
    if (!detail::CheckUiThread("SetCapture"))
        return nullptr;
    InputState& state = TheInputState();
    if (hwnd && !IsWindow(hwnd))
        return state.capture;
    const HWND previous = state.capture;
    if (previous == hwnd)
        return previous;
    // Stored before WM_CAPTURECHANGED is sent, so the window losing capture already sees the new
    // holder through GetCapture.
    state.capture = hwnd;
    detail::NoteWindowTreeChanged();
    if (previous && IsWindow(previous))
        SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture()
{
    SetCapture(nullptr);
    return TRUE;
}

HWND GetCapture()
{
    return TheInputState().capture;
}

// Moves the keyboard focus and returns the previous holder, or null when the handle is dead or the
// thread is wrong. Null takes the focus away from all windows. The active window is not changed
// here.
HWND SetFocus(HWND hwnd)
{
    if (!detail::CheckUiThread("SetFocus"))
        return nullptr;
    InputState& state = TheInputState();
    if (hwnd && !IsWindow(hwnd))
        return nullptr;
    const HWND previous = state.focus;
    if (previous == hwnd)
        return previous;
    state.focus = hwnd;
    if (previous && IsWindow(previous))
        SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The WM_KILLFOCUS handler may have moved the focus elsewhere or destroyed hwnd. In both cases
    // WM_SETFOCUS would announce a focus the window no longer has, so the state is checked again.
    if (hwnd && state.focus == hwnd && IsWindow(hwnd))
        SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus()
{
    return TheInputState().focus;
}

HWND GetActiveWindow()
{
    return TheInputState().active;
}

// Activates the top-level window that contains hwnd, so passing a child of the active window
// changes nothing. The old window is told first, then the new one, each with WM_NCACTIVATE before
// WM_ACTIVATE. The focus is not set here.
HWND SetActiveWindow(HWND hwnd)
{
    if (!detail::CheckUiThread("SetActiveWindow"))
        return nullptr;
    InputState& state = TheInputState();
    hwnd = GetAncestorTopLevel(hwnd);
    const HWND previous = state.active;
    if (previous == hwnd)
        return previous;
    state.active = hwnd;
    if (previous && IsWindow(previous)) {
        SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    }
    if (hwnd && IsWindow(hwnd)) {
        SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
        SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(previous));
    }
    return previous;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    if (!detail::CheckUiThread("SetForegroundWindow"))
        return FALSE;
    const HWND top = IsWindow(hwnd) ? GetAncestorTopLevel(hwnd) : nullptr;
    WindowHost* host = WindowHost::Find(top);
    if (!host)
        return FALSE;
    // The window system decides in the end; our active window follows at once,
    // as the program reads it right after.
    if (host->isVisible())
        host->activateWindow();
    SetActiveWindow(top);
    return TRUE;
}

// The high bit says the key is down, the low bit that it is toggled. A key that is both gives
// 0x8001, which is negative as int16_t, so callers can test for "down" with a value below zero.
// Codes outside 0 to 255 give 0.
int16_t GetKeyState(int vk)
{
    if (vk < 0 || vk > 255)
        return 0;
    const InputState& state = TheInputState();
    int16_t value = state.down[size_t(vk)] ? int16_t(0x8000) : 0;
    if (state.toggled[size_t(vk)])
        value |= 1;
    return value;
}

// Answers from the same recorded state as GetKeyState, so it changes only as events are delivered.
// A loop that waits on it without handling events will not see a key go up.
int16_t GetAsyncKeyState(int vk)
{
    return GetKeyState(vk);
}

BOOL GetCursorPos(POINT* pt)
{
    if (!pt)
        return FALSE;
    InputState& state = TheInputState();
    *pt = gdi::FromQPoint(state.cursorKnown ? state.cursor : QCursor::pos());
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    InputState& state = TheInputState();
    // Recorded at once, so a GetCursorPos right afterwards returns the new place without waiting
    // for a mouse event from Qt.
    state.cursor = QPoint(x, y);
    state.cursorKnown = true;
    QCursor::setPos(x, y);
    return TRUE;
}

namespace {

// The deepest window of each top-level window under screen, from the top
// down; stops after the first when `all` is false.
std::vector<HWND> WindowsAt(QPoint screen, bool all)
{
    std::vector<HWND> hits;
    // Off the UI thread the result is empty, so WindowFromPoint returns null there.
    if (!detail::IsUiThread())
        return hits;
    const std::vector<HWND>& windows = detail::TopLevels();
    // Topmost windows first, then the others from the top of the stack.
    for (bool topmostPass : {true, false}) {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            WindowHost* host = WindowHost::Find(*it);
            if (!host || bool(host->exStyle & WS_EX_TOPMOST) != topmostPass)
                continue;
            if (HWND hit = DeepestAt(*it, screen)) {
                // A fully transparent pixel of a layered window lets the point through, and the
                // search goes on with the windows beneath it.
                if ((host->exStyle & WS_EX_LAYERED) && IsClearLayeredPixel(*it, gdi::FromQPoint(screen)))
                    continue;
                hits.push_back(hit);
                if (!all)
                    return hits;
            }
        }
    }
    return hits;
}

} // namespace

HWND WindowFromPoint(POINT pt)
{
    const std::vector<HWND> hits = WindowsAt(gdi::ToQPoint(pt), false);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<HWND> WindowsFromPoint(POINT pt) { return WindowsAt(gdi::ToQPoint(pt), true); }

// True only for a layered window whose pixel at this screen point has zero alpha. A point outside
// the surface also counts as clear; a window without WS_EX_LAYERED never does.
bool IsClearLayeredPixel(HWND hwnd, POINT pt)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || !(host->exStyle & WS_EX_LAYERED))
        return false;
    const QPoint at = gdi::ToQPoint(pt) - detail::WindowOriginOnScreen(host);
    const QRect pixel(at, QSize(1, 1));
    if (host->IsOpaqueIn(pixel))
        return false;
    // Must come before the surface is read, or the alpha could be that of an earlier state of the
    // pixel.
    host->WritePending(pixel);
    const QImage& surface = host->Surface();
    // The surface is addressed in device pixels: at a ratio of 2 the window point (10, 5) is read
    // at (20, 10).
    const QPoint device = (QPointF(at) * surface.devicePixelRatio()).toPoint();
    return !surface.valid(device) || qAlpha(surface.pixel(device)) == 0;
}

// Takes a point in the parent's client coordinates and looks at direct children only, topmost
// first. Disabled children are found too, unlike in WindowFromPoint. A point outside the client
// area gives null, one that hits no visible child gives the parent.
HWND ChildWindowFromPoint(HWND parent, POINT pt)
{
    WindowHost* host = WindowHost::Find(parent);
    if (!host)
        return nullptr;
    if (!QRect(0, 0, host->ClientWidth(), host->ClientHeight()).contains(gdi::ToQPoint(pt)))
        return nullptr;
    for (auto it = host->children.rbegin(); it != host->children.rend(); ++it) {
        WindowHost* child = WindowHost::Find(*it);
        if (child && (child->style & WS_VISIBLE) && child->windowRect.Contains(pt))
            return *it;
    }
    return parent;
}

// Maps a Qt key to a virtual key, or 0 when there is none. The keypad flag is tried first, as the
// same Qt code means two keys: 5 on the keypad gives VK_NUMPAD0 + 5, on the main row 0x35. Keypad
// keys not in the keypad table, such as Home, fall through to the general rules.
int VirtualKeyFromQt(int qtKey, bool keypad)
{
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return VK_NUMPAD0 + (qtKey - Qt::Key_0);
        for (const KeyRow& row : kKeypadTable) {
            if (row.qtKey == qtKey)
                return row.vk;
        }
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    for (const KeyRow& row : kKeyTable) {
        if (row.qtKey == qtKey)
            return row.vk;
    }
    return 0;
}

// Fills out with the key message for a Qt key event; returns false and leaves out untouched when
// the key has no virtual key. It changes no input state, but reads the down bits, so it must run
// before SetKeyDown for the same event.
bool MessageFromKeyEvent(const QKeyEvent& event, HWND target, MSG* out)
{
    if (!out)
        return false;
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    const int vk = VirtualKeyFromQt(event.key(), keypad);
    if (!vk)
        return false;
    const bool press = event.type() == QEvent::KeyPress;
    const bool alt = event.modifiers() & Qt::AltModifier;
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    // Alt (without Ctrl, which makes AltGr combinations), F10 and Alt itself
    // are system keys.
    const bool sys = (alt && !ctrl) || vk == VK_F10 || vk == VK_MENU;
    // A release always counts as "was down". A press does when Qt marks it as a repeat or the key
    // is already recorded as down.
    const bool wasDown = press ? (event.isAutoRepeat() || TheInputState().down[size_t(vk)]) : true;
    // Starts with a repeat count of 1. The scan code goes to bits 16 to 23, then come the flags
    // for extended, Alt, was down and release. Releasing the left arrow with scan code 0x4B and no
    // Alt gives 0xC14B0001.
    uint32_t lParam = 1;
    lParam |= (event.nativeScanCode() & 0xFF) << 16;
    if (IsExtendedKey(vk, keypad))
        lParam |= 1u << 24;
    if (alt || vk == VK_MENU)
        lParam |= 1u << 29;
    if (wasDown)
        lParam |= 1u << 30;
    if (!press)
        lParam |= 1u << 31;
    *out = MSG{};
    out->hwnd = target;
    out->message = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    out->wParam = WPARAM(vk);
    // Going through int32_t extends the sign of bit 31 when LPARAM is wider, so a key release has
    // a negative lParam as in Win32.
    out->lParam = LPARAM(int32_t(lParam));
    out->time = GetMessageTime();
    GetCursorPos(&out->pt);
    return true;
}

// Starts holding keys bound for top. Holds on the same window nest; one for another window, or for
// null, becomes inert and its destructor does nothing.
KeyHold::KeyHold(HWND top) : m_top(top)
{
    InputState& state = TheInputState();
    if (!top || (state.holdDepth > 0 && state.heldTop != top)) {
        m_top = nullptr; // one top-level at a time
        return;
    }
    state.heldTop = top;
    ++state.holdDepth;
}

KeyHold::~KeyHold()
{
    InputState& state = TheInputState();
    // The depth is lowered only by an object that raised it, and just the last one goes on to
    // release the keys.
    if (!m_top || --state.holdDepth > 0)
        return;
    // The hold must be over before the keys are posted, or the filter would hold them again.
    // Emptying the list by exchange also leaves it ready for a later hold, and each posted event
    // then belongs to Qt.
    state.heldTop = nullptr;
    // Posted in order: the loop hands them to the filter again.
    for (auto& [host, event] : std::exchange(state.heldKeys, {}))
        if (host)
            QCoreApplication::postEvent(host, event.release());
}

namespace detail {

// Delivers a key straight to the receiver's target, past the filter and past any KeyHold. A null
// event or a dead receiver is ignored.
void DeliverKeyEvent(QKeyEvent* event, HWND receiver)
{
    if (event && IsWindow(receiver))
        DeliverKey(receiver, event);
}

// Installs the filter once; further calls do nothing. The application object must already exist,
// since it both owns the filter and is what the filter is installed on.
void InstallInputFilter()
{
    InputState& state = TheInputState();
    if (state.filter || !IsUiThread())
        return;
    // Owned by the application object.
    state.filter = new InputFilter();
    state.filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(state.filter);
}

// Drops every reference the input state has to a window being destroyed. Each field is cleared
// before its message goes out, so the handler no longer finds the dying window as capture or
// focus. The active window is dropped without a message.
void OnWindowDestroyed(HWND hwnd)
{
    InputState& state = TheInputState();
    if (state.capture == hwnd) {
        state.capture = nullptr;
        SendMessage(hwnd, WM_CAPTURECHANGED, 0, 0);
    }
    if (state.focus == hwnd) {
        state.focus = nullptr;
        SendMessage(hwnd, WM_KILLFOCUS, 0, 0);
    }
    if (state.active == hwnd)
        state.active = nullptr;
}

// Records a key as up or down. The toggle bit flips for any key, but only on the change from up to
// down: two auto-repeat presses after the first leave it as it was, and so does the release.
void SetKeyDown(int vk, bool down)
{
    if (vk < 0 || vk > 255)
        return;
    InputState& state = TheInputState();
    // Lock keys toggle on every press.
    if (down && !state.down[size_t(vk)])
        state.toggled.flip(size_t(vk));
    state.down[size_t(vk)] = down;
}

} // namespace detail

} // namespace ui
