// The non-client area of captioned top-level windows: frame and caption
// layout, hit codes, the size-move loop's message sequence and its ends,
// maximize, minimize and restore.
#include "UiTestSupport.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/testkit/InputScript.h"

namespace uitest {
namespace {

using testkit::InputStep;
using testkit::PlayInput;

// Has the sizing frame and the maximize box, so it can be sized by its edges and maximized from
// its caption.
constexpr uint32_t kSizable = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX;
// Captioned but without a sizing frame, for the cases where the border must not size the window
// and a double-click must not maximize it.
constexpr uint32_t kFixed = WS_POPUP | WS_VISIBLE | WS_CAPTION;

class NonClientTest : public UiTest {
protected:
    // Replaces the real screen by one monitor of 1280 by 800 whose work area ends at 760. The
    // rectangles expected of maximizing and restoring follow from these numbers, not from the
    // machine.
    void SetUp() override
    {
        ScreenOverride screen;
        screen.monitors.push_back({RECT{0, 0, 1280, 800}, RECT{0, 0, 1280, 760}});
        Screen::SetOverride(screen);
    }
    void TearDown() override
    {
        // The override is shared state, so it is removed before the next test can see it.
        Screen::ClearOverride();
        UiTest::TearDown();
    }
    // The size-move messages in arrival order (WM_SIZE with its kind).
    static std::vector<UINT> LoopSequence(const Probe& probe)
    {
        std::vector<UINT> sequence;
        // WM_LBUTTONUP is among the kept messages so that a button-up leaking out of the loop
        // shows up as an extra entry.
        for (const Received& r : probe.log)
            if (r.message == WM_ENTERSIZEMOVE || r.message == WM_EXITSIZEMOVE || r.message == WM_GETMINMAXINFO ||
                r.message == WM_SIZE || r.message == WM_MOVE || r.message == WM_LBUTTONUP)
                sequence.push_back(r.message);
        return sequence;
    }
    // The rectangle is in screen coordinates and includes the frame and caption.
    static RECT Rect(HWND hwnd)
    {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        return rect;
    }
};

TEST_F(NonClientTest, CaptionedWindowsHaveAFrameAndACaptionBand)
{
    // The frame is 3 pixels wide for the fixed style and 4 for the sizable one, and the caption
    // adds 23 at the top: 3 + 23 = 26 and 4 + 23 = 27. A bare pop-up has neither, so its client
    // area fills the window.
    struct Case {
        uint32_t style;
        RECT client; // in window coordinates
    } const cases[] = {
        {kFixed, {3, 26, 297, 197}},
        {kSizable, {4, 27, 296, 196}},
        {WS_POPUP | WS_VISIBLE, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        Probe window;
        ASSERT_TRUE(window.CreateTop(100, 100, 300, 200, 0, c.style));
        RECT client;
        window.GetClientRect(&client);
        // A client rectangle starts at 0,0, so its place in the window comes from mapping that
        // origin to the screen and taking off the window's 100,100. For kFixed the origin maps to
        // 103,126, which gives 3,26.
        POINT origin{0, 0};
        window.ClientToScreen(&origin);
        EXPECT_EQ((RECT{origin.x - 100, origin.y - 100, origin.x - 100 + client.Width(), origin.y - 100 + client.Height()}),
                  c.client)
            << c.style;
    }
}

TEST_F(NonClientTest, HitCodesOfFrameCaptionAndClient)
{
    Probe window;
    ASSERT_TRUE(window.CreateTop(100, 100, 300, 200, 0, kSizable));
    // Points are in screen coordinates; the window covers 100 to 399 across and 100 to 299 down.
    // Corners reach along the edges: 110,102 is ten pixels from the left and still HTTOPLEFT. The
    // right edge is exclusive, so x = 400 is already outside.
    struct Case {
        POINT pt;
        int hit;
    } const cases[] = {
        {{150, 150}, HTCLIENT},     {{150, 110}, HTCAPTION},     {{150, 101}, HTTOP},
        {{101, 101}, HTTOPLEFT},    {{110, 102}, HTTOPLEFT},     {{101, 110}, HTTOPLEFT},
        {{398, 101}, HTTOPRIGHT},   {{101, 150}, HTLEFT},        {{398, 150}, HTRIGHT},
        {{150, 298}, HTBOTTOM},     {{101, 298}, HTBOTTOMLEFT},  {{398, 298}, HTBOTTOMRIGHT},
        {{398, 290}, HTBOTTOMRIGHT}, {{99, 150}, HTNOWHERE},     {{400, 150}, HTNOWHERE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(c.pt.x, c.pt.y)), c.hit)
            << c.pt.x << "," << c.pt.y;
    // Without a sizing frame, or maximized, the frame only answers HTBORDER.
    Probe fixed;
    ASSERT_TRUE(fixed.CreateTop(100, 100, 300, 200, 0, kFixed));
    EXPECT_EQ(fixed.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(101, 150)), HTBORDER);
    EXPECT_EQ(fixed.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(150, 110)), HTCAPTION);
    window.ShowWindow(SW_MAXIMIZE);
    // A maximized window starts at -4,-4, so x = -3 lies on its left frame. The coordinate travels
    // in 16 bits and has to be read back as signed.
    EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(-3, 150)), HTBORDER);
    EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(300, 2)), HTCAPTION);
}

TEST_F(NonClientTest, CaptionDragMovesWithTheWin32SequenceAndEatsTheButtonUp)
{
    Probe window;
    ASSERT_TRUE(window.CreateTop(100, 100, 300, 200, 0, kSizable));
    Probe other;
    ASSERT_TRUE(other.CreateTop(0, 0, 10, 10));
    PostMessage(other, WM_USER + 3, 0, 0); // a post keeps flowing inside the loop
    window.log.clear();
    // The script is set up before the button-down, because that send does not return until the
    // size-move loop has ended.
    PlayInput(window, {{WM_MOUSEMOVE, {160, 112}}, {WM_MOUSEMOVE, {170, 130}}, {WM_MOUSEMOVE, {170, 130}},
                       {WM_LBUTTONUP, {175, 135}}});
    window.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(150, 110));
    // Measured from 150,110 the moves are 10,2 and 20,20. The repeated point moves nothing, and
    // the button-up at 175,135 adds the last step to 25,25. That makes three WM_MOVE, with no
    // WM_LBUTTONUP, since the loop keeps it.
    const std::vector<UINT> expected = {WM_ENTERSIZEMOVE, WM_MOVE, WM_MOVE, WM_MOVE, WM_EXITSIZEMOVE};
    EXPECT_EQ(LoopSequence(window), expected);
    EXPECT_EQ(Rect(window), (RECT{125, 125, 425, 325}));
    // The message was posted before the drag and is delivered by the loop itself, as nothing else
    // pumps here.
    EXPECT_EQ(other.Of(WM_USER + 3).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(IsInSizeMoveLoop());
}

TEST_F(NonClientTest, BorderDragSizesWithinTheTrackLimits)
{
    Probe window;
    ASSERT_TRUE(window.CreateTop(100, 100, 300, 200, 0, kSizable));
    // Raises the minimum size to 250 by 120. The handler returns false, so the limit has to
    // survive the handling that follows.
    window.handler = [](UINT message, WPARAM, LPARAM lParam, LRESULT*) {
        if (message == WM_GETMINMAXINFO)
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{250, 120};
        return false;
    };
    window.log.clear();
    // The left edge: 40 wider, then past the minimum width.
    PlayInput(window, {{WM_MOUSEMOVE, {61, 150}}, {WM_MOUSEMOVE, {200, 150}}, {WM_LBUTTONUP, {200, 150}}});
    window.SendMessage(WM_NCLBUTTONDOWN, HTLEFT, MAKELPARAM(101, 150));
    // The limits are asked for once, at the start of the loop. Dragging the left edge changes both
    // size and position, hence a WM_SIZE and a WM_MOVE for each step.
    const std::vector<UINT> expected = {WM_ENTERSIZEMOVE, WM_GETMINMAXINFO, WM_SIZE, WM_MOVE,
                                        WM_SIZE,          WM_MOVE,          WM_EXITSIZEMOVE};
    EXPECT_EQ(LoopSequence(window), expected);
    // At x = 200 the left edge would be at 199 and the width 201. The minimum of 250 holds it at
    // 400 - 250 = 150.
    EXPECT_EQ(Rect(window), (RECT{150, 100, 400, 300})); // the right edge stays
    // The bottom-right corner grows both ways.
    window.log.clear();
    PlayInput(window, {{WM_MOUSEMOVE, {420, 330}}, {WM_LBUTTONUP, {420, 330}}});
    window.SendMessage(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(398, 298));
    // The drag goes from 398,298 to 420,330, so the corner moves by 22 and 32 from 400,300.
    EXPECT_EQ(Rect(window), (RECT{150, 100, 422, 332}));
    // The button-up is at the point of the last move and causes no further WM_SIZE.
    ASSERT_EQ(window.Of(WM_SIZE).size(), 1u);
    EXPECT_EQ(window.Of(WM_SIZE)[0].wParam, SIZE_RESTORED);
}

TEST_F(NonClientTest, EscapeOrCancelModePutTheStartRectangleBack)
{
    Probe window;
    ASSERT_TRUE(window.CreateTop(100, 100, 300, 200, 0, kSizable));
    // The move shifts the window by 50,90 before Escape takes it back.
    PlayInput(window, {{WM_MOUSEMOVE, {200, 200}}, {WM_KEYDOWN, {}, WPARAM(VK_ESCAPE)}});
    window.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(150, 110));
    EXPECT_EQ(Rect(window), (RECT{100, 100, 400, 300}));
    EXPECT_FALSE(IsInSizeMoveLoop());

    Probe canceller;
    ASSERT_TRUE(canceller.CreateTop(0, 0, 10, 10));
    // Sends WM_CANCELMODE from another window's handler, which runs inside the size-move loop
    // because the loop dispatches posts.
    canceller.handler = [&](UINT message, WPARAM, LPARAM, LRESULT*) {
        if (message == WM_USER + 9)
            window.SendMessage(WM_CANCELMODE);
        return false;
    };
    window.log.clear();
    // The script has neither a button-up nor Escape, so the cancel is what has to end the loop.
    PlayInput(window, {{WM_MOUSEMOVE, {300, 250}}});
    // Posted before the button-down, which does not return while the loop runs.
    PostMessage(canceller, WM_USER + 9, 0, 0);
    window.SendMessage(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(398, 298));
    EXPECT_EQ(Rect(window), (RECT{100, 100, 400, 300}));
    EXPECT_EQ(window.Of(WM_EXITSIZEMOVE).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NonClientTest, AWindowDestroyedInItsOwnLoopEndsItCleanly)
{
    auto window = std::make_unique<Probe>();
    ASSERT_TRUE(window->CreateTop(100, 100, 300, 200, 0, kSizable));
    // Used from here on in place of the object, since the window is destroyed during the send
    // below.
    const HWND hwnd = *window;
    window->handler = [&](UINT message, WPARAM, LPARAM, LRESULT*) {
        // The close is posted, so it runs from the loop and not in the middle of the WM_MOVE
        // handling. The loop check leaves out moves that happen outside a drag.
        if (message == WM_MOVE && IsInSizeMoveLoop())
            PostMessage(hwnd, WM_CLOSE, 0, 0);
        return false;
    };
    // No button-up is scripted: the loop must notice by itself that its window has gone.
    PlayInput(hwnd, {{WM_MOUSEMOVE, {160, 120}}, {WM_MOUSEMOVE, {170, 130}}, {WM_MOUSEMOVE, {180, 140}}});
    SendMessage(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(150, 110));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(IsInSizeMoveLoop());
    EXPECT_EQ(GetCapture(), nullptr);
}

// A window larger than the work area, or reaching out of it, is restored
// inside it: the restore rectangle kept at maximizing never exceeds it.
TEST_F(NonClientTest, ARestoreComesBackInsideTheWorkArea)
{
    // A window too large is cut to the work area. One that fits is shifted and keeps its size: the
    // second case, 400 by 200, moves right by 20 and up by 140, so that its bottom is at 760.
    const struct {
        RECT before;
        RECT restored;
    } cases[] = {
        {{0, 0, 1286, 806}, {0, 0, 1280, 760}},      // larger than the work area
        {{-20, 700, 380, 900}, {0, 560, 400, 760}},  // reaching out of it
        {{100, 100, 400, 300}, {100, 100, 400, 300}}, // inside: as it was
    };
    for (const auto& c : cases) {
        Probe window;
        ASSERT_TRUE(window.CreateTop(c.before.left, c.before.top, c.before.Width(), c.before.Height(), 0, kSizable));
        window.ShowWindow(SW_MAXIMIZE);
        ASSERT_TRUE(IsZoomed(window));
        window.ShowWindow(SW_RESTORE);
        EXPECT_EQ(Rect(window), c.restored);
    }
}

TEST_F(NonClientTest, MaximizeMinimizeAndRestoreGiveTheirSizeKinds)
{
    Probe window;
    ASSERT_TRUE(window.CreateTop(100, 100, 300, 200, 0, kSizable));
    window.log.clear();
    window.ShowWindow(SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(window));
    // The frame lies outside the work area.
    EXPECT_EQ(Rect(window), (RECT{-4, -4, 1284, 764}));
    ASSERT_EQ(window.Of(WM_SIZE).size(), 1u);
    EXPECT_EQ(window.Of(WM_SIZE)[0].wParam, SIZE_MAXIMIZED);
    // Minimizing takes away the zoomed state but remembers it, as the first restore below shows.
    window.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(window));
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(window.Of(WM_SIZE).back().wParam, SIZE_MINIMIZED);
    // Restoring a minimized maximized window maximizes it again.
    window.ShowWindow(SW_RESTORE);
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_EQ(window.Of(WM_SIZE).back().wParam, SIZE_MAXIMIZED);
    // The second restore leaves the maximized state. The original rectangle must have come through
    // both changes.
    window.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(Rect(window), (RECT{100, 100, 400, 300}));
    EXPECT_EQ(window.Of(WM_SIZE).back().wParam, SIZE_RESTORED);
    // Maximized, minimized, maximized and restored: one WM_SIZE for each change of state.
    EXPECT_EQ(window.Of(WM_SIZE).size(), 4u);
}

TEST_F(NonClientTest, SystemCommandsAndCaptionDoubleClick)
{
    Probe window;
    ASSERT_TRUE(window.CreateTop(100, 100, 300, 200, 0, kSizable));
    window.SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(150, 110));
    EXPECT_TRUE(IsZoomed(window));
    // A maximized window does not move.
    window.SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(300, 10));
    EXPECT_EQ(window.Of(WM_ENTERSIZEMOVE).size(), 0u);
    // The caption band is now at the top of the screen, so the double-click is at y = 10. On a
    // maximized window it restores.
    window.SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(300, 10));
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(Rect(window), (RECT{100, 100, 400, 300}));
    window.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(window));
    window.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(window));
    window.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(window));
    // Returns to 100,100,400,300, from which the sizing below is measured.
    window.ShowWindow(SW_RESTORE);
    // SC_SIZE with a sizing edge runs the loop.
    PlayInput(window, {{WM_MOUSEMOVE, {410, 300}}, {WM_LBUTTONUP, {410, 300}}});
    // The low four bits of a system command's wParam are free for details, here the edge to drag.
    // From x = 400 to 410 the right edge moves by ten and the others stay.
    window.SendMessage(WM_SYSCOMMAND, SC_SIZE | WMSZ_RIGHT, MAKELPARAM(400, 300));
    EXPECT_EQ(Rect(window), (RECT{100, 100, 410, 300}));
    // Without WS_MAXIMIZEBOX a double-click does nothing.
    Probe fixed;
    ASSERT_TRUE(fixed.CreateTop(100, 100, 300, 200, 0, kFixed));
    fixed.SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(150, 110));
    EXPECT_FALSE(IsZoomed(fixed));
}

TEST_F(NonClientTest, ActivationChangesSendNcActivate)
{
    Probe first, second;
    ASSERT_TRUE(first.CreateTop(0, 0, 100, 100, 0, kFixed));
    ASSERT_TRUE(second.CreateTop(200, 0, 100, 100, 0, kFixed));
    // Makes the first window active whatever creation did, and the logs are cleared afterwards, so
    // one single change of activation is recorded.
    SetActiveWindow(first);
    first.log.clear();
    second.log.clear();
    SetActiveWindow(second);
    // The window losing activation is told FALSE and the one gaining it TRUE, once each.
    ASSERT_EQ(first.Of(WM_NCACTIVATE).size(), 1u);
    EXPECT_EQ(first.Of(WM_NCACTIVATE)[0].wParam, WPARAM(FALSE));
    ASSERT_EQ(second.Of(WM_NCACTIVATE).size(), 1u);
    EXPECT_EQ(second.Of(WM_NCACTIVATE)[0].wParam, WPARAM(TRUE));
}

} // namespace
} // namespace uitest
