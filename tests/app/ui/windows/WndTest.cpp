// CZEWnd: the routing of the private messages, the size-move bits, the key
// hooks of pre-translation, the drop-down command rule, the window classes
// and the main-window access.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ClassRegistry.h"
#include "ui/WindowHost.h"
#include "ui/testkit/SpyParent.h"
#include "WindowTestApp.h"
#include "ZEThreadMainWindow.h"
#include "ZEWnd.h"

namespace {

using namespace ui;

// Records which virtual operation ran and what reached default processing.
class RecordingWnd : public CZEWnd {
public:
    // One entry per hook that ran, in the order they ran, so a comparison of the whole list also
    // catches extra calls.
    std::vector<std::string> calls;
    std::vector<UINT> defaults;
    // Differs from the 0 and 1 that the other routes answer, so a 7 coming back from SendMessage
    // proves the hook's own result was returned.
    LRESULT notifyAnswer = 7;
    BOOL keyAnswer = FALSE;

    // Does not call the base, so notifyAnswer alone decides the reply.
    LRESULT OnCtrlNotify(WPARAM code, LPARAM argument) override
    {
        calls.push_back("notify " + std::to_string(code));
        (void)argument;
        return notifyAnswer;
    }
    // Passes on to the base after recording, so the answer the test sees is still produced by
    // CZEWnd.
    LRESULT OnCtrlScroll(WPARAM packed, LPARAM sender) override
    {
        calls.push_back("scroll " + std::to_string(packed));
        return CZEWnd::OnCtrlScroll(packed, sender);
    }
    void OnAfterInit() override { calls.push_back("after-init"); }
    void OnSizeInMoveLoop(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        calls.push_back("size-in-loop " + std::to_string(message));
        CZEWnd::OnSizeInMoveLoop(message, wParam, lParam);
    }
    void OnSizeMoveEnd(int entering, WPARAM wParam, LPARAM lParam) override
    {
        calls.push_back("size-move-end");
        CZEWnd::OnSizeMoveEnd(entering, wParam, lParam);
    }
    // The flag goes into the entry because the test checks which value pre-translation passes for
    // each message. A nonzero keyAnswer eats the message.
    BOOL OnKeyDown(MSG* msg, int flag) override
    {
        calls.push_back("key-down " + std::to_string(msg->wParam) + " " + std::to_string(flag));
        return keyAnswer;
    }
    BOOL OnKeyUp(MSG* msg, int systemKey) override
    {
        calls.push_back("key-up " + std::to_string(msg->wParam) + " " + std::to_string(systemKey));
        return keyAnswer;
    }
    // A message is noted here only if no earlier handler kept it, which makes this list the proof
    // that something fell through.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        defaults.push_back(message);
        return CZEWnd::DefWindowProc(message, wParam, lParam);
    }
};

class WndTest : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const RECT rect{0, 0, 100, 80};
        ASSERT_TRUE(ZE_CreateZEWnd(&m_wnd, WS_CHILD | WS_VISIBLE, &rect, &m_parent, 5));
        // Creating the window sends messages through the same overrides, so both lists are emptied
        // to let each test start from nothing.
        m_wnd.calls.clear();
        m_wnd.defaults.clear();
    }
    // Looks only for presence. Order and repeats do not matter to the callers that use it.
    bool ReachedDefault(UINT message) const
    {
        return std::find(m_wnd.defaults.begin(), m_wnd.defaults.end(), message) != m_wnd.defaults.end();
    }

    // Declared before m_wnd, so it is destroyed after it and the child never outlives its parent
    // object.
    testkit::SpyParent m_parent;
    RecordingWnd m_wnd;
};

TEST_F(WndTest, PrivateMessagesGoToTheirOperationsAndAnswer)
{
    struct Case {
        UINT message;
        WPARAM wParam;
        LRESULT answer;
        std::vector<std::string> calls;
        bool toDefault;
    };
    // The scroll value reaches the hook unsplit: 0x50005 is 5 * 65536 + 5 = 327685. Deferred
    // command 2 runs OnAfterInit, while 3 runs nothing, yet both answer 1 and stay away from
    // default processing. ZE_CTRL_NOTIFY2 has no hook in CZEWnd and falls through with 0.
    const Case cases[] = {
        {ZE_CTRL_NOTIFY, 9, 7, {"notify 9"}, false},
        {ZE_CTRL_SCROLL, 0x50005, 1, {"scroll 327685"}, false},
        {ZE_DEFERRED_COMMAND, 2, 1, {"after-init"}, false},
        {ZE_DEFERRED_COMMAND, 3, 1, {}, false},
        {ZE_CTRL_NOTIFY2, 1, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_wnd.calls.clear();
        m_wnd.defaults.clear();
        EXPECT_EQ(m_wnd.SendMessage(c.message, c.wParam, 0), c.answer);
        EXPECT_EQ(m_wnd.calls, c.calls);
        EXPECT_EQ(ReachedDefault(c.message), c.toDefault);
    }
}

TEST_F(WndTest, SizeMoveBitsFollowTheLoop)
{
    m_wnd.SendMessage(WM_SIZE, 0, MAKELPARAM(100, 80));
    EXPECT_TRUE(m_wnd.calls.empty()) << "outside a loop WM_SIZE never reaches OnSizeInMoveLoop";
    EXPECT_TRUE(ReachedDefault(WM_SIZE));

    m_wnd.SendMessage(WM_ENTERSIZEMOVE);
    // Compares the whole flag word, so a stray bit set on entering would fail as well.
    EXPECT_EQ(m_wnd.m_nZEFlags, ZE_WND_IN_SIZEMOVE);
    // The first size adds ZE_WND_SIZED_IN_SIZEMOVE. The second, though its width differs, must not
    // call the hook again.
    m_wnd.SendMessage(WM_SIZE, 0, MAKELPARAM(110, 80));
    m_wnd.SendMessage(WM_SIZE, 0, MAKELPARAM(120, 80));
    EXPECT_EQ(m_wnd.calls, std::vector<std::string>{"size-in-loop 5"}) << "only the first size in a loop";
    EXPECT_EQ(m_wnd.m_nZEFlags, ZE_WND_IN_SIZEMOVE | ZE_WND_SIZED_IN_SIZEMOVE);

    m_wnd.SendMessage(WM_EXITSIZEMOVE);
    // Both bits must go, or the first size of the next loop would be taken for a later one.
    EXPECT_EQ(m_wnd.m_nZEFlags, 0);
    EXPECT_EQ(m_wnd.calls.back(), "size-move-end");
    // Having a hook does not keep these two messages from default processing, unlike the private
    // messages above.
    EXPECT_TRUE(ReachedDefault(WM_ENTERSIZEMOVE));
    EXPECT_TRUE(ReachedDefault(WM_EXITSIZEMOVE));
}

TEST_F(WndTest, AResizeRepaintsTheWholeWindow)
{
    // Its class lacks the redraw styles, so the platform alone would only
    // repaint the strip gained and leave centred drawing where it was.
    UpdateWindow(m_wnd);
    // UpdateWindow has just emptied the invalid region, so what is found below comes from this
    // resize alone. The width grows from 100 to 140, and repainting only the gain would give a
    // strip 40 wide instead of the full 140 by 80.
    m_wnd.SetWindowPos(nullptr, 0, 0, 140, 80, SWP_NOMOVE | SWP_NOZORDER);
    const ui::WindowHost* host = ui::WindowHost::Find(m_wnd);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->invalid, QRegion(0, 0, 140, 80));
}

TEST_F(WndTest, KeyMessagesReachTheKeyHooksThroughPreTranslation)
{
    struct Case {
        UINT message;
        std::string call;
    };
    // 'A' is 65. Both key-down messages pass flag 0, but on key-up the flag tells a system key (1)
    // from a plain one (0). WM_CHAR has no hook, hence the empty call.
    const Case cases[] = {
        {WM_KEYDOWN, "key-down 65 0"},
        {WM_SYSKEYDOWN, "key-down 65 0"},
        {WM_KEYUP, "key-up 65 0"},
        {WM_SYSKEYUP, "key-up 65 1"},
        {WM_CHAR, ""},
    };
    for (bool eat : {false, true}) {
        m_wnd.keyAnswer = eat ? TRUE : FALSE;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            m_wnd.calls.clear();
            m_wnd.defaults.clear();
            MSG msg;
            msg.hwnd = m_wnd;
            msg.message = c.message;
            msg.wParam = 'A';
            const bool dispatched = PreTranslateAndDispatch(&msg);
            EXPECT_EQ(m_wnd.calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
            // Dispatch is refused only when a hook ran and answered TRUE, so WM_CHAR goes through
            // in both passes.
            EXPECT_EQ(dispatched, c.call.empty() || !eat);
            // An eaten key must not show up in the window procedure either.
            EXPECT_EQ(ReachedDefault(c.message), dispatched);
        }
    }
}

// A drop-down button as CZEWnd sees it.
class DropButton : public Wnd, public CZEDropStateSource {
public:
    // Changed by the test between commands; the window sees it only through GetDropState.
    uint32_t state = 0;
    uint32_t GetDropState() const override { return state; }
};

TEST_F(WndTest, TheReleaseThatClosesAPushedDropDownIsNotACommand)
{
    DropButton button;
    const RECT rect{0, 0, 20, 20};
    // The id 77 is the one packed into the low word of each WM_COMMAND below.
    ASSERT_TRUE(button.Create(ZE_RegisterWndClass(u"CZEWND").c_str(), u"", WS_CHILD, &rect, &m_wnd, 77));
    struct Case {
        uint32_t state;
        WPARAM notification;
        bool dispatched;
    };
    // Two conditions must meet for the command to be dropped: the state has the bit 2 (2 and 3 do,
    // 1 does not) and the notification code is 0. State 2 with code 1 is therefore dispatched.
    for (const Case c : {Case{2, 0, false}, Case{3, 0, false}, Case{1, 0, true}, Case{2, 1, true}}) {
        button.state = c.state;
        m_wnd.defaults.clear();
        const WPARAM wParam = (c.notification << 16) | 77;
        // The answer is 0 whether the command is dropped or not, so only the defaults list can
        // tell the cases apart.
        EXPECT_EQ(m_wnd.SendMessage(WM_COMMAND, wParam, reinterpret_cast<LPARAM>(button.GetSafeHwnd())), 0);
        EXPECT_EQ(ReachedDefault(WM_COMMAND), c.dispatched) << "state " << c.state << " code " << c.notification;
    }
    // A control that is no drop-down, or none at all, is dispatched.
    m_wnd.defaults.clear();
    m_wnd.SendMessage(WM_COMMAND, 77, reinterpret_cast<LPARAM>(m_parent.GetSafeHwnd()));
    m_wnd.SendMessage(WM_COMMAND, 77, 0);
    // A count is used because a mere search would pass with only one of the two commands getting
    // through.
    EXPECT_EQ(m_wnd.defaults.size(), 2u);
}

TEST_F(WndTest, ClassesAreRegisteredOnceUnderTheirFormattedNames)
{
    const std::u16string name = ZE_RegisterWndClass(u"CZEWND");
    // The parts after the base name are hexadecimal. The 8 is the CS_DBLCLKS style and the final
    // 10 is the background, COLOR_BTNFACE + 1 = 16, both read back from the class below.
    EXPECT_EQ(name, u"CZEWND:400000:8:7f00:10");
    EXPECT_EQ(ZE_RegisterWndClass(u"CZEWND"), name);
    WNDCLASSW info;
    ASSERT_TRUE(GetClassInfo(name.c_str(), &info));
    EXPECT_EQ(info.style, CS_DBLCLKS);
    EXPECT_EQ(info.hbrBackground, COLOR_BTNFACE + 1);
    // Without a base name no class name is built; the caller gets an empty string.
    EXPECT_TRUE(ZE_RegisterWndClass(nullptr).empty());

    EXPECT_EQ(GetWindowLong(m_wnd, GWL_ID), 5);
    EXPECT_EQ(GetParent(m_wnd), m_parent.GetSafeHwnd());
    EXPECT_TRUE(m_wnd.GetWindowText().empty());

    RecordingWnd popup;
    ASSERT_TRUE(ZE_CreateZEWndEx(&popup, WS_EX_NOACTIVATE, m_parent));
    // Masks both bits, so the check also fails if the window were a child at the same time.
    EXPECT_EQ(uint32_t(popup.GetStyle()) & (WS_POPUP | WS_CHILD), WS_POPUP);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), m_parent.GetSafeHwnd());
    RECT r;
    popup.GetWindowRect(&r);
    // No rectangle is passed to ZE_CreateZEWndEx, and the popup starts with an empty one.
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_FALSE(ZE_CreateZEWnd(nullptr, WS_CHILD, nullptr, &m_parent, 1));
}

TEST_F(WndTest, MainFrameAccessFollowsTheThreadsMainWindow)
{
    ZE_SetThreadMainWindow(nullptr);
    // Without a main window a send answers 0 and a post reports failure, so callers need no check
    // of their own.
    EXPECT_EQ(ZE_GetMainWindow(), nullptr);
    EXPECT_EQ(ZE_SendToMainFrame(WM_USER, 1, 2), 0);
    EXPECT_FALSE(ZE_PostToMainFrame(ZE_FRAME_CMD_FIRST_SHOW, 4));

    {
        // Lives in an inner scope so that it is destroyed while the thread's main window was last
        // set to it.
        testkit::SpyParent first;
        ZE_SetThreadMainWindow(first);
        EXPECT_EQ(ZE_GetMainWindow(), first.GetSafeHwnd());
        first.SetAnswer(WM_USER, 42);
        EXPECT_EQ(ZE_SendToMainFrame(WM_USER, 1, 2), 42);
        EXPECT_TRUE(ZE_PostToMainFrame(ZE_FRAME_CMD_FIRST_SHOW, 4));
        EXPECT_TRUE(first.Of(ZE_FRAME_COMMAND).empty()) << "a post runs after the caller returns";
        testkit::DrainPosted();
        const auto commands = first.Of(ZE_FRAME_COMMAND);
        ASSERT_EQ(commands.size(), 1u);
        // ZE_FRAME_CMD_FIRST_SHOW travels as the wParam with the value 13, and the second argument
        // becomes the lParam.
        EXPECT_EQ(commands[0].wParam, 13u);
        EXPECT_EQ(commands[0].lParam, 4);
        EXPECT_TRUE(commands[0].posted);
    }
    // The cached frame is gone: the next frame is found again.
    testkit::SpyParent second;
    ZE_SetThreadMainWindow(second);
    EXPECT_EQ(ZE_GetMainWindow(), second.GetSafeHwnd());
    // The setting outlasts the test body, so it is cleared before the second parent is destroyed.
    ZE_SetThreadMainWindow(nullptr);
}

} // namespace
