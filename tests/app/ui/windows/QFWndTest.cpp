// CQFWnd and CQFListWnd: the framework windows' routing (commands pass
// unfiltered), the size-move bits, SetRedrawEx's immediate repaint, creation
// under a class prefix, and the list window's one-pixel-per-position base.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QFListWnd.h"
#include "QFWnd.h"
#include "UiWindowSupport.h"
#include "WindowTestApp.h"
#include "ui/ClassRegistry.h"
#include "ui/testkit/SpyParent.h"

namespace {

using namespace ui;

constexpr COLORREF kPaintColor = 0x00996633; // 0x336699 on screen
// A COLORREF keeps red in its lowest byte, while ClientPixel is compared in red, green, blue
// order, so the same colour is written with its bytes reversed.
constexpr uint32_t kPaintRgb = 0x336699;

// Records the hooks that ran, what reached default processing, and paints
// its client area in one colour, counting the paints.
class RecordingQFWnd : public CQFListWnd {
public:
    std::vector<std::string> calls;
    std::vector<UINT> defaults;
    int paints = 0;

    LRESULT OnCtrlNotify(WPARAM code, LPARAM argument) override
    {
        calls.push_back("notify " + std::to_string(code));
        // The recording hooks pass on to the base and return its result, so the tests see the real
        // routing; OnAfterInit only records.
        return CQFListWnd::OnCtrlNotify(code, argument);
    }
    void OnAfterInit() override { calls.push_back("after-init"); }
    void OnSizeInMoveLoop(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        calls.push_back("size-in-loop");
        CQFListWnd::OnSizeInMoveLoop(message, wParam, lParam);
    }
    BOOL OnKeyUp(MSG* msg, int systemKey) override
    {
        calls.push_back("key-up " + std::to_string(systemKey));
        return CQFListWnd::OnKeyUp(msg, systemKey);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Painting is handled completely here, so WM_PAINT never shows up in defaults. BeginPaint
        // also validates the invalid area; without it the window would keep being asked to paint.
        if (message == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(m_hWnd, &ps);
            RECT client;
            GetClientRect(&client);
            if (dc)
                dc->FillSolidRect(client, kPaintColor);
            EndPaint(m_hWnd, &ps);
            ++paints;
            return 0;
        }
        return CQFListWnd::WindowProc(message, wParam, lParam);
    }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        defaults.push_back(message);
        return CQFListWnd::DefWindowProc(message, wParam, lParam);
    }
};

// A drop-down button whose release closes it: CZEWnd would swallow its click.
class ClosingStateButton : public Wnd, public CZEDropStateSource {
public:
    uint32_t GetDropState() const override { return ZE_DROP_STATE_CLOSING; }
};

// Holds one recording window, 60 by 40 with control id 9, created under a class prefix and with
// its records emptied, so that each test sees only what it caused itself.
class QFWndTest : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const RECT rect{0, 0, 60, 40};
        ASSERT_TRUE(ZE_CreateWndOfClassPrefix(&m_wnd, u"CZELISTCTRL", WS_CHILD | WS_VISIBLE, &rect, &m_parent, 9));
        // Creation runs hooks, default processing and paints of its own. Posted messages are
        // drained first and the records cleared after that, since draining can add to them.
        testkit::DrainPosted();
        m_wnd.calls.clear();
        m_wnd.defaults.clear();
        m_wnd.paints = 0;
    }
    bool ReachedDefault(UINT message) const
    {
        return std::find(m_wnd.defaults.begin(), m_wnd.defaults.end(), message) != m_wnd.defaults.end();
    }

    testkit::SpyParent m_parent;
    RecordingQFWnd m_wnd;
};

TEST_F(QFWndTest, CreatedUnderThePrefixClassAsAnUntitledChild)
{
    EXPECT_EQ(GetParent(m_wnd), m_parent.GetSafeHwnd());
    EXPECT_EQ(GetWindowLong(m_wnd, GWL_ID), 9);
    EXPECT_TRUE(m_wnd.GetWindowText().empty());
    // The registered name is the prefix followed by a suffix, so finding the full name shows that
    // the window's class was built from the prefix.
    EXPECT_NE(FindWindowClass(u"CZELISTCTRL:400000:8:7f00:10"), nullptr);

    RecordingQFWnd other;
    // A missing window, a missing prefix and an empty prefix are each refused, and the refused
    // object is left without a window handle.
    EXPECT_FALSE(ZE_CreateWndOfClassPrefix(nullptr, u"CZELISTCTRL", WS_CHILD, nullptr, &m_parent, 1));
    EXPECT_FALSE(ZE_CreateWndOfClassPrefix(&other, nullptr, WS_CHILD, nullptr, &m_parent, 1));
    EXPECT_FALSE(ZE_CreateWndOfClassPrefix(&other, u"", WS_CHILD, nullptr, &m_parent, 1));
    EXPECT_EQ(other.GetSafeHwnd(), nullptr);
}

TEST_F(QFWndTest, PrivateMessagesAndKeysReachTheHooksAndCommandsPassUnfiltered)
{
    EXPECT_EQ(m_wnd.SendMessage(ZE_CTRL_NOTIFY, 4, 0), 1);
    EXPECT_EQ(m_wnd.SendMessage(ZE_CTRL_SCROLL, 0x10005, 0), 1);
    // The deferred command with code 2 is what produces the "after-init" entry checked below; the
    // scroll message before it is answered with 1 but leaves no entry, as its hook is not
    // recorded.
    EXPECT_EQ(m_wnd.SendMessage(ZE_DEFERRED_COMMAND, 2, 0), 1);
    MSG msg;
    msg.hwnd = m_wnd;
    msg.message = WM_SYSKEYUP;
    EXPECT_TRUE(PreTranslateAndDispatch(&msg)) << "the base key hooks eat nothing";
    // The entries follow the order of sending. The 1 in "key-up 1" marks a system key, because the
    // message was WM_SYSKEYUP.
    EXPECT_EQ(m_wnd.calls, (std::vector<std::string>{"notify 4", "after-init", "key-up 1"}));
    EXPECT_FALSE(ReachedDefault(ZE_CTRL_NOTIFY));

    ClosingStateButton button;
    const RECT rect{0, 0, 10, 10};
    ASSERT_TRUE(button.Create(ZE_RegisterWndClass(u"CZEWND").c_str(), u"", WS_CHILD, &rect, &m_wnd, 77));
    // The command carries the button's id in the low word, a zero notification code and the
    // button's handle, just as a real click would, so the receiver can find the sender and its
    // drop state.
    m_wnd.SendMessage(WM_COMMAND, 77, reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
    EXPECT_TRUE(ReachedDefault(WM_COMMAND)) << "unlike CZEWnd, a closing drop-down's click is not filtered";
}

TEST_F(QFWndTest, ASizeOutsideTheLoopReachesTheWindowButLeavesTheBitsAlone)
{
    // No size-move loop has begun, so this size must set no flag and call no loop hook.
    m_wnd.SendMessage(WM_SIZE, 0, MAKELPARAM(60, 40));
    EXPECT_TRUE(ReachedDefault(WM_SIZE));
    EXPECT_EQ(m_wnd.m_nZEFlags, 0);

    m_wnd.SendMessage(WM_ENTERSIZEMOVE);
    m_wnd.SendMessage(WM_SIZE, 0, MAKELPARAM(70, 40));
    m_wnd.SendMessage(WM_SIZE, 0, MAKELPARAM(80, 40));
    EXPECT_EQ(m_wnd.m_nZEFlags, ZE_WND_IN_SIZEMOVE | ZE_WND_SIZED_IN_SIZEMOVE);
    // Two sizes arrived within the loop, yet the hook ran only once, and the plain size before the
    // loop did not run it at all.
    EXPECT_EQ(m_wnd.calls, std::vector<std::string>{"size-in-loop"});
    m_wnd.SendMessage(WM_EXITSIZEMOVE);
    EXPECT_EQ(m_wnd.m_nZEFlags, 0) << "bit 1 is clear again after the loop";
}

TEST_F(QFWndTest, ResumingDrawingRepaintsTheInvalidAreaAtOnce)
{
    // The argument reads the other way round from WM_SETREDRAW: 1 suspends drawing and 0 resumes
    // it.
    m_wnd.SetRedrawEx(1);
    m_wnd.Invalidate();
    m_wnd.UpdateWindow();
    // Both an explicit update and the drained queue get their chance to paint, so a count of 0
    // really means that drawing is held back.
    testkit::DrainPosted();
    EXPECT_EQ(m_wnd.paints, 0) << "drawing is suspended";

    m_wnd.SetRedrawEx(0);
    EXPECT_EQ(m_wnd.paints, 1) << "painted before returning, not at the next idle time";
    // The point 30, 20 is the middle of the 60 by 40 client area; its colour proves that the paint
    // reached the screen and was not merely counted.
    EXPECT_EQ(uitest::ClientPixel(m_wnd, 30, 20), kPaintRgb);
    EXPECT_TRUE(ReachedDefault(WM_SETREDRAW));
}

TEST(QFListWnd, TheBaseConvertsOnePixelPerPosition)
{
    // The list has no window here, so these conversions must not depend on a handle.
    CQFListWnd list;
    EXPECT_EQ(list.GetScrollRange(5), 0);
    // Negative positions are included because the base neither clamps nor offsets: -7 stays -7 in
    // each direction.
    for (const int value : {-7, 0, 1, 1234}) {
        EXPECT_EQ(list.PixelToFrame(value), value);
        EXPECT_EQ(list.FrameToPixel(value, 1), value);
        EXPECT_EQ(list.FrameToContentPixel(value, 0, 1), value);
        EXPECT_EQ(list.ContentPixelToFrame(value), value);
    }
    // Cancelling without a drag in progress, and without a window, must be harmless.
    list.CancelDrag();
}

} // namespace
