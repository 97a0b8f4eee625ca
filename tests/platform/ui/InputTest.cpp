// Mouse capture, focus, keys and wheel, from Qt events to messages.
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "UiTestSupport.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace uitest {
namespace {

using InputTest = UiTest;

// Sends one mouse event straight to the widget of `over`, synchronously, so the resulting messages
// can be checked as soon as this returns. `client` is in the client coordinates of `over` and may
// lie outside it: tests pass (160, 5) or (-1, 5) to aim at a sibling or at the frame. `buttons` is
// the state after the event, as in Qt, so a press includes its own button and a release leaves it
// out.
void Mouse(HWND over, QEvent::Type type, QPoint client, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    POINT screen{client.x(), client.y()};
    // Both positions in the event must name the same spot, so the global one is derived from the
    // client one.
    ClientToScreen(over, &screen);
    QMouseEvent event(type, QPointF(client), QPointF(screen.x, screen.y), button, buttons, modifiers);
    QApplication::sendEvent(GetWindowWidget(over), &event);
}

// A top-level window with two children and a gap between them. In the top's client coordinates
// left covers x 0 to 99, right 150 to 249, and 100 to 149 belongs to the top itself; many expected
// numbers below rest on this. Members are destroyed in reverse order, so the children go before
// their parent.
struct Scene {
    Probe top, left, right;
    Scene()
    {
        top.CreateTop(100, 100, 300, 200);
        left.CreateChild(top, 0, 0, 100, 100, 1);
        right.CreateChild(top, 150, 0, 100, 100, 2);
        // Runs what creating the windows posted, so it does not arrive in the middle of a test.
        testkit::DrainPosted();
    }
};

TEST_F(InputTest, MouseGoesToTheWindowUnderThePointerWithClientCoordinates)
{
    Scene s;
    Mouse(s.left, QEvent::MouseButtonPress, QPoint(10, 20), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    const auto downs = s.left.Of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 10);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 20);
    EXPECT_EQ(downs[0].wParam, MK_LBUTTON | MK_SHIFT);
    // The high bit of the key state means the button is down; the press itself must have set it.
    EXPECT_TRUE(GetKeyState(VK_LBUTTON) & 0x8000);
    // Without capture a move over the other child goes there, whatever Qt's
    // implicit grab says.
    Mouse(s.left, QEvent::MouseMove, QPoint(160, 5), Qt::NoButton, Qt::LeftButton);
    // Left starts at the top's x 0 and right at 150, so x 160 in left is x 10 in right.
    ASSERT_EQ(s.right.Of(WM_MOUSEMOVE).size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(s.right.Of(WM_MOUSEMOVE)[0].lParam), 10);
    // The release comes over right, not where the press was, and must still clear the button's
    // state.
    Mouse(s.left, QEvent::MouseButtonRelease, QPoint(160, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(GetKeyState(VK_LBUTTON) & 0x8000);
}

// A cursor set on a child shows over it until the next move's WM_SETCURSOR
// brings back its class cursor; the other windows keep theirs.
TEST_F(InputTest, AWindowsCursorHoldsUntilItsNextSetCursor)
{
    Scene s;
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    EXPECT_TRUE(SetWindowCursor(s.left, 3377, &picture, POINT{16, 16}));
    EXPECT_EQ(GetWindowCursor(s.left), 3377);
    EXPECT_EQ(GetWindowWidget(s.left)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(GetWindowCursor(s.right), IDC_ARROW);
    Mouse(s.left, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(GetWindowCursor(s.left), IDC_ARROW);
    EXPECT_EQ(GetWindowWidget(s.left)->cursor().shape(), Qt::ArrowCursor);
    // Without a picture the stock identifier alone picks the Qt shape; with one, as above, the
    // shape is a bitmap.
    EXPECT_TRUE(SetWindowCursor(s.left, IDC_SIZEWE, nullptr, POINT{}));
    EXPECT_EQ(GetWindowWidget(s.left)->cursor().shape(), Qt::SizeHorCursor);
    // A null window is refused with FALSE, and asking for its cursor gives 0.
    EXPECT_FALSE(SetWindowCursor(nullptr, IDC_SIZEWE, nullptr, POINT{}));
    EXPECT_EQ(GetWindowCursor(nullptr), 0);
}

TEST_F(InputTest, CaptureRetargetsAndCanBeHandedOver)
{
    Scene s;
    SetCapture(s.left);
    Mouse(s.right, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(s.left.Of(WM_MOUSEMOVE).size(), 1u);
    EXPECT_TRUE(s.right.Of(WM_MOUSEMOVE).empty());
    // right's (5,5) is (155,5) in left's client coordinates.
    EXPECT_EQ(GET_X_LPARAM(s.left.Of(WM_MOUSEMOVE)[0].lParam), 155);

    // SetCapture returns the previous holder, and that holder is told through WM_CAPTURECHANGED,
    // whose lParam names the new one.
    EXPECT_EQ(SetCapture(s.right), s.left.GetSafeHwnd());
    ASSERT_EQ(s.left.Of(WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(s.left.Of(WM_CAPTURECHANGED)[0].lParam), s.right.GetSafeHwnd());
    Mouse(s.left, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(s.right.Of(WM_LBUTTONUP).size(), 1u);
    // Left's (5, 5) is 5 - 150 = -145 in right. Captured coordinates can be negative, so they must
    // be read with the sign-extending GET_X_LPARAM; a plain low word would give 65391.
    EXPECT_EQ(GET_X_LPARAM(s.right.Of(WM_LBUTTONUP)[0].lParam), -145);

    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(s.right.Of(WM_CAPTURECHANGED).size(), 1u);
    // Destroying the holder releases capture.
    SetCapture(s.left);
    s.left.DestroyWindow();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, PressesOnTheFrameBecomeNonClientMessages)
{
    Probe top;
    ASSERT_TRUE(top.CreateTop(0, 0, 100, 100));
    // The one-pixel border puts the client origin at (11, 11), one in from the window's corner at
    // (10, 10), so client x -1 falls on the border.
    const HWND framed = CreateWindowEx(0, ProbeClass(), u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 30, 30, top, 1, nullptr);
    ASSERT_TRUE(framed);
    Probe spy;
    // The window was made without a Probe, so one is attached afterwards to log its messages.
    ASSERT_TRUE(spy.SubclassWindow(framed));
    // (-1, 5) in client coordinates is the left border at screen (10, 16).
    Mouse(framed, QEvent::MouseButtonPress, QPoint(-1, 5), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(spy.Of(WM_NCLBUTTONDOWN).size(), 1u);
    // A non-client press carries the hit-test code in wParam instead of key flags, and screen
    // instead of client coordinates in lParam.
    EXPECT_EQ(spy.Of(WM_NCLBUTTONDOWN)[0].wParam, WPARAM(HTBORDER));
    EXPECT_EQ(spy.Of(WM_NCLBUTTONDOWN)[0].lParam, MAKELPARAM(10, 16));
    EXPECT_TRUE(spy.Of(WM_LBUTTONDOWN).empty());
    // Three pixels further right the press is inside the client area and becomes an ordinary
    // button message.
    Mouse(framed, QEvent::MouseButtonPress, QPoint(2, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(spy.Of(WM_LBUTTONDOWN).size(), 1u);
    spy.DestroyWindow();
}

// CreateChild's last argument is the class style. Without CS_DBLCLKS Qt's double-click event must
// arrive as a second plain press, or quick clicking would lose every other click; with it, the
// double-click message is sent. Using the left button for one and the right for the other covers
// both buttons.
TEST_F(InputTest, DoubleClicksFollowTheClassStyle)
{
    Probe top, plain, dbl;
    ASSERT_TRUE(top.CreateTop(0, 0, 200, 100));
    ASSERT_TRUE(plain.CreateChild(top, 0, 0, 50, 50, 1, 0));
    ASSERT_TRUE(dbl.CreateChild(top, 100, 0, 50, 50, 2, CS_DBLCLKS));
    Mouse(plain, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    Mouse(dbl, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(plain.Of(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_TRUE(plain.Of(WM_LBUTTONDBLCLK).empty());
    EXPECT_EQ(dbl.Of(WM_RBUTTONDBLCLK).size(), 1u);
}

TEST_F(InputTest, WheelCarriesDeltaAndScreenPointAndBubblesToTheParent)
{
    Scene s;
    POINT screen{10, 10};
    ClientToScreen(s.left, &screen);
    // The pixel delta is left empty and the angle delta is -120, one wheel notch towards the user.
    QWheelEvent wheel(QPointF(10, 10), QPointF(screen.x, screen.y), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(GetWindowWidget(s.left), &wheel);
    ASSERT_EQ(s.left.Of(WM_MOUSEWHEEL).size(), 1u);
    // Holds a copy of the entry; the size check before it keeps the index valid.
    const Received r = s.left.Of(WM_MOUSEWHEEL)[0];
    // The high word of wParam is the signed delta and the low word the key flags. Unlike button
    // messages, lParam holds screen coordinates.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(r.wParam), -120);
    EXPECT_EQ(r.wParam & 0xFFFF, MK_CONTROL);
    EXPECT_EQ(GET_X_LPARAM(r.lParam), screen.x);
    EXPECT_EQ(GET_Y_LPARAM(r.lParam), screen.y);
    // Left to the default procedure, it goes up to the parent.
    EXPECT_EQ(s.top.Of(WM_MOUSEWHEEL).size(), 1u);
}

TEST_F(InputTest, FocusSendsKillThenSet)
{
    Scene s;
    std::vector<std::pair<HWND, UINT>> order;
    // Builds a handler that adds its window's focus messages to one shared list. Each probe's own
    // log cannot show the order between two windows. The handler returns false, and the messages
    // still reach the probe's log, which is read below.
    auto note = [&order](HWND hwnd) {
        return [&order, hwnd](UINT message, WPARAM, LPARAM, LRESULT*) {
            if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
                order.emplace_back(hwnd, message);
            return false;
        };
    };
    s.left.handler = note(s.left);
    s.right.handler = note(s.right);
    SetFocus(s.left);
    EXPECT_EQ(SetFocus(s.right), s.left.GetSafeHwnd());
    EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{
                         {s.left, WM_SETFOCUS}, {s.left, WM_KILLFOCUS}, {s.right, WM_SETFOCUS}}));
    // The wParam of WM_SETFOCUS names the window that lost the focus.
    EXPECT_EQ(reinterpret_cast<HWND>(s.right.Of(WM_SETFOCUS)[0].wParam), s.left.GetSafeHwnd());
    EXPECT_EQ(GetFocus(), s.right.GetSafeHwnd());
    // Drops the focus while `order` still exists. It is declared after the scene and so destroyed
    // first, while the handlers keep a reference to it; a focus message sent as the windows go
    // would write to a dead vector.
    SetFocus(nullptr);
}

// One row of the key table: the first four fields describe the Qt event, the last three the
// message expected from it.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    bool press;
    bool autoRepeat;
    UINT message;
    int vk;
    // Bit 24 marks an extended key, 29 that Alt is down, 30 that the key was down before, and 31 a
    // release.
    uint32_t bits; // lParam bits 24, 29, 30, 31 expected set
};

TEST_F(InputTest, KeyEventsBecomeKeyMessages)
{
    // The rows that differ from a plain key: Alt makes a system message, but Ctrl+Alt goes back to
    // WM_KEYDOWN while keeping bit 29. F10 is a system key even without Alt, and then without bit
    // 29. Keypad Enter shares VK_RETURN with the main key and differs only by bit 24, while keypad
    // digits and minus have codes of their own.
    const KeyCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, true, false, WM_KEYDOWN, 'A', 0},
        {Qt::Key_A, Qt::NoModifier, true, true, WM_KEYDOWN, 'A', 1u << 30},
        {Qt::Key_A, Qt::NoModifier, false, false, WM_KEYUP, 'A', (1u << 30) | (1u << 31)},
        {Qt::Key_A, Qt::AltModifier, true, false, WM_SYSKEYDOWN, 'A', 1u << 29},
        {Qt::Key_A, Qt::AltModifier | Qt::ControlModifier, true, false, WM_KEYDOWN, 'A', 1u << 29},
        {Qt::Key_F10, Qt::NoModifier, true, false, WM_SYSKEYDOWN, VK_F10, 0},
        {Qt::Key_F10, Qt::NoModifier, false, false, WM_SYSKEYUP, VK_F10, (1u << 30) | (1u << 31)},
        {Qt::Key_Alt, Qt::NoModifier, true, false, WM_SYSKEYDOWN, VK_MENU, 1u << 29},
        {Qt::Key_Delete, Qt::NoModifier, true, false, WM_KEYDOWN, VK_DELETE, 1u << 24},
        {Qt::Key_Left, Qt::NoModifier, true, false, WM_KEYDOWN, VK_LEFT, 1u << 24},
        {Qt::Key_5, Qt::KeypadModifier, true, false, WM_KEYDOWN, VK_NUMPAD0 + 5, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, true, false, WM_KEYDOWN, VK_RETURN, 1u << 24},
        {Qt::Key_Return, Qt::NoModifier, true, false, WM_KEYDOWN, VK_RETURN, 0},
        {Qt::Key_Escape, Qt::NoModifier, true, false, WM_KEYDOWN, VK_ESCAPE, 0},
        {Qt::Key_F5, Qt::NoModifier, true, false, WM_KEYDOWN, VK_F1 + 4, 0},
        {Qt::Key_BracketLeft, Qt::NoModifier, true, false, WM_KEYDOWN, VK_OEM_4, 0},
        {Qt::Key_Minus, Qt::NoModifier, true, false, WM_KEYDOWN, VK_OEM_MINUS, 0},
        {Qt::Key_Minus, Qt::KeypadModifier, true, false, WM_KEYDOWN, VK_SUBTRACT, 0},
    };
    // Masks out the repeat count and the scan code, so a row need not state them.
    const uint32_t checked = (1u << 24) | (1u << 29) | (1u << 30) | (1u << 31);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.qtKey);
        QKeyEvent event(c.press ? QEvent::KeyPress : QEvent::KeyRelease, c.qtKey, c.modifiers, QString(),
                        c.autoRepeat);
        MSG msg;
        // Converts without a window or any delivery. The assertion stops the test on failure,
        // since `msg` is not initialised.
        ASSERT_TRUE(MessageFromKeyEvent(event, nullptr, &msg));
        EXPECT_EQ(msg.message, c.message);
        EXPECT_EQ(int(msg.wParam), c.vk);
        EXPECT_EQ(uint32_t(msg.lParam) & checked, c.bits);
        // The repeat count stays 1, even for the auto-repeat row.
        EXPECT_EQ(msg.lParam & 0xFFFF, 1);
    }
    // A key with no virtual-key code yields no message, and the caller learns it from the return
    // value.
    QKeyEvent unknown(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
    MSG msg;
    EXPECT_FALSE(MessageFromKeyEvent(unknown, nullptr, &msg));
}

TEST_F(InputTest, KeyStateFollowsKeysAndRepeatBitFollowsState)
{
    Probe top;
    ASSERT_TRUE(top.CreateTop(0, 0, 50, 50));
    SetFocus(top);
    QWidget* widget = GetWindowWidget(top);
    // The auto-repeat flag is not set, so bit 30 on the second press can come only from the
    // tracked key state, not from Qt.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QApplication::sendEvent(widget, &down);
    EXPECT_TRUE(GetKeyState('B') & 0x8000);
    QApplication::sendEvent(widget, &down); // held: the second press repeats
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QApplication::sendEvent(widget, &up);
    EXPECT_FALSE(GetKeyState('B') & 0x8000);
    const auto downs = top.Of(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_FALSE(downs[0].lParam & (1 << 30));
    EXPECT_TRUE(downs[1].lParam & (1 << 30));
    SetFocus(nullptr);
}

// Keys for a held top-level wait, in their order, and come as the last hold
// ends; keys for another top-level (a dialog over it) pass at once.
TEST_F(InputTest, AKeyHoldKeepsTheTopLevelsKeysUntilItEnds)
{
    Probe top, other;
    ASSERT_TRUE(top.CreateTop(0, 0, 50, 50));
    ASSERT_TRUE(other.CreateTop(60, 0, 50, 50));
    const auto type = [](HWND to, int key) {
        for (QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(kind, key, Qt::NoModifier);
            QApplication::sendEvent(GetWindowWidget(to), &event);
        }
    };
    // The virtual-key codes of the presses a probe received, in order of arrival; releases are
    // left out.
    const auto downs = [](Probe& probe) {
        std::vector<int> keys;
        for (const Received& msg : probe.Of(WM_KEYDOWN))
            keys.push_back(int(msg.wParam));
        return keys;
    };
    {
        const KeyHold hold(top);
        {
            const KeyHold again(top); // holds nest
            SetFocus(top);
            type(top, Qt::Key_A);
        }
        // The inner hold has ended but the outer one has not, so B must join A in waiting.
        type(top, Qt::Key_B);
        SetFocus(other);
        type(other, Qt::Key_C);
        EXPECT_EQ(downs(other), std::vector<int>{'C'});
        // Runs the event queue while the hold lasts, which shows that the keys are really kept and
        // not merely posted.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(downs(top).empty());
    }
    EXPECT_TRUE(downs(top).empty()) << "handed on from the event loop";
    // The focus went to the other window meanwhile, so it is put back before the queue hands the
    // keys on.
    SetFocus(top);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(downs(top), (std::vector<int>{'A', 'B'}));
    // With no hold left a key arrives at once, without running the queue, and after the kept ones.
    type(top, Qt::Key_D);
    EXPECT_EQ(downs(top), (std::vector<int>{'A', 'B', 'D'}));
    SetFocus(nullptr);
}

TEST_F(InputTest, WindowFromPointFindsTheDeepestVisibleEnabledWindow)
{
    Scene s;
    EXPECT_EQ(WindowFromPoint(POINT{110, 110}), s.left.GetSafeHwnd());
    // Screen x 220 is client x 120, in the gap between the children, so the top itself is found.
    EXPECT_EQ(WindowFromPoint(POINT{220, 110}), s.top.GetSafeHwnd());
    EXPECT_EQ(WindowFromPoint(POINT{260, 110}), s.right.GetSafeHwnd());
    // A disabled child is passed over in favour of its parent, and so is a hidden one below.
    EnableWindow(s.right, FALSE);
    EXPECT_EQ(WindowFromPoint(POINT{260, 110}), s.top.GetSafeHwnd());
    ShowWindow(s.left, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{110, 110}), s.top.GetSafeHwnd());
    EXPECT_EQ(WindowFromPoint(POINT{5000, 5000}), nullptr);
    // A layered top-most pop-up lies over everything where it is drawn.
    Probe popup;
    ASSERT_TRUE(popup.CreateTop(100, 100, 20, 20, WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_NOACTIVATE));
    QImage picture(20, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgba(30, 30, 30, 255));
    BLENDFUNCTION_ULW blend;
    // Null position and size leave the pop-up where it was created, at (100, 100), so it covers
    // (105, 105).
    ASSERT_TRUE(UpdateLayeredWindow(popup, nullptr, nullptr, picture, nullptr, &blend, ULW_ALPHA));
    EXPECT_EQ(WindowFromPoint(POINT{105, 105}), popup.GetSafeHwnd());
}

// A layered pop-up takes the pointer only where its picture is not fully
// clear; elsewhere presses and moves go to the window beneath, in its client
// coordinates, whichever window Qt handed them to (the pop-up under a
// compositor or offscreen, the window beneath where the X shape let them
// through). Capture still wins over a clear pixel.
TEST_F(InputTest, PointerOverALayeredWindowsClearPixelsGoesToTheWindowBeneath)
{
    Scene s;
    // Over the left child and the top's middle: clear on the left, then a
    // strip of alpha 1 (still drawn, so it takes the pointer), then opaque.
    Probe layer;
    ASSERT_TRUE(layer.CreateTop(0, 0, 10, 10, WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_NOACTIVATE));
    QImage picture(100, 50, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Columns 0 to 39 stay clear, 40 to 49 get alpha 1 and 50 to 99 are opaque.
    for (int y = 0; y < 50; ++y)
        for (int x = 40; x < 100; ++x)
            picture.setPixel(x, y, x < 50 ? qRgba(0, 0, 0, 1) : qRgba(40, 40, 40, 255));
    const POINT at{150, 150};
    const SIZE size{100, 50};
    BLENDFUNCTION_ULW blend;
    // Moves and resizes the layer from its 10 by 10 start to screen x 150 to 249 and y 150 to 199.
    // Left ends at screen x 199, so all the clear columns lie over it.
    ASSERT_TRUE(UpdateLayeredWindow(layer, &at, &size, picture, nullptr, &blend, ULW_ALPHA));
    ShowWindow(layer, SW_SHOWNA);
    testkit::DrainPosted();

    // Screen (160, 170) is the layer's pixel (10, 20), which is clear; left's origin is at (100,
    // 100), so left gets (60, 70). Columns 39 and 40, at x 189 and 190, test the exact edge
    // between clear and drawn.
    const struct {
        const char* name;
        POINT screen;
        Probe* receiver;
        POINT client;
    } cases[] = {
        {"a clear pixel over the left child", {160, 170}, &s.left, {60, 70}},
        {"the last clear column", {189, 150}, &s.left, {89, 50}},
        {"a pixel of alpha 1", {190, 150}, &layer, {40, 0}},
        {"an opaque pixel over the top", {230, 190}, &layer, {80, 40}},
        {"beside the layer", {140, 170}, &s.left, {40, 70}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowFromPoint(c.screen), c.receiver->GetSafeHwnd()) << c.name;
        // Each point is tried through both widgets, and the receiver must be the same either way.
        for (HWND handedTo : {layer.GetSafeHwnd(), s.top.GetSafeHwnd()}) {
            // Clears every log, so that the counts of exactly one hold for this pass alone.
            for (Probe* p : {&s.top, &s.left, &s.right, &layer})
                p->log.clear();
            QWidget* widget = GetWindowWidget(handedTo);
            // May lie outside the widget: (140, 170) handed to the layer is (-10, 20).
            const QPointF local = widget->mapFromGlobal(QPointF(c.screen.x, c.screen.y));
            for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
                QMouseEvent event(type, local, QPointF(c.screen.x, c.screen.y), button,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(widget, &event);
            }
            const char* via = handedTo == layer.GetSafeHwnd() ? " (handed to the layer)" : " (handed to the frame)";
            for (UINT message : {UINT(WM_MOUSEMOVE), UINT(WM_LBUTTONDOWN), UINT(WM_LBUTTONUP)}) {
                const auto got = c.receiver->Of(message);
                ASSERT_EQ(got.size(), 1u) << c.name << via << ": message " << message;
                EXPECT_EQ(GET_X_LPARAM(got[0].lParam), c.client.x) << c.name << via;
                EXPECT_EQ(GET_Y_LPARAM(got[0].lParam), c.client.y) << c.name << via;
            }
            for (Probe* other : {&s.top, &s.left, &s.right, &layer})
                if (other != c.receiver)
                    EXPECT_TRUE(other->Of(WM_LBUTTONDOWN).empty()) << c.name << via;
        }
    }

    // The layer holding the capture gets the pointer over its clear pixels.
    SetCapture(layer);
    // Cleared after the capture is taken, so only the move that follows is counted.
    layer.log.clear();
    s.left.log.clear();
    QWidget* widget = GetWindowWidget(s.top);
    QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(QPointF(160, 170)), QPointF(160, 170), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    // Released before the checks, because a failing ASSERT leaves the test at once and would keep
    // the capture set.
    ReleaseCapture();
    ASSERT_EQ(layer.Of(WM_MOUSEMOVE).size(), 1u);
    // 160 - 150 = 10 in the layer; the same point without capture went to left as x 60.
    EXPECT_EQ(GET_X_LPARAM(layer.Of(WM_MOUSEMOVE)[0].lParam), 10);
    EXPECT_TRUE(s.left.Of(WM_MOUSEMOVE).empty());
}

} // namespace
} // namespace uitest
