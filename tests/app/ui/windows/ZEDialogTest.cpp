// CZEDialog: the key rules, the message routing, the font and after-init
// steps, the size-move bits and the swallowed button click; the wait-logo
// dialog and ZE_SetScaledWindowSize.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/ClassRegistry.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/NonClient.h"
#include "ui/testkit/InputScript.h"
#include "ui/testkit/SpyParent.h"
#include "WindowTestApp.h"
#include "ZEDialog.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ZEWaitWnd.h"

namespace {

using namespace ui;

// 500 is the general dialog with two key probes. 501 is a child page with one, for keys handed on
// to a parent. 502 has no controls and serves the wait-logo dialogs. 503 adds a sizing border and
// starts visible, which the real size-move loop needs.
constexpr const char* kTemplates = R"(
500 DIALOGEX 0, 0, 200, 100
STYLE WS_POPUP | WS_CAPTION
FONT 8, "MS Shell Dlg"
BEGIN
    CONTROL "", 10001, "ZEDlgKeyProbe", WS_TABSTOP, 7, 7, 50, 14
    CONTROL "", 10002, "ZEDlgKeyProbe", WS_TABSTOP, 7, 30, 50, 14
END
501 DIALOGEX 0, 0, 100, 50
STYLE WS_CHILD
BEGIN
    CONTROL "", 10001, "ZEDlgKeyProbe", WS_TABSTOP, 0, 0, 40, 14
END
502 DIALOGEX 0, 0, 200, 100
STYLE WS_POPUP | WS_CAPTION
503 DIALOGEX 0, 0, 200, 100
STYLE WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE
)";

// A control that records its key-downs and the fonts it was given.
struct ControlLog {
    // The control that got the key, with the virtual key code.
    std::vector<std::pair<HWND, WPARAM>> keys;
    // The control, with the font from the wParam of WM_SETFONT; 0 means no font was given.
    std::vector<std::pair<HWND, WPARAM>> fonts;
};

// The probe is a plain window procedure with no object to write to, so the log is one static
// shared by all probes. SetUp replaces it, or entries would carry over between tests.
ControlLog& Log()
{
    static ControlLog log;
    return log;
}

// Only listens: each message still goes to default processing after it was noted.
LRESULT KeyProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN)
        Log().keys.push_back({hwnd, wParam});
    if (message == WM_SETFONT)
        Log().fonts.push_back({hwnd, wParam});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class RecordingDialog : public CZEDialog {
public:
    // The flags are added to those the CZEDialog constructor set, so a test can turn bits on here
    // but not off.
    RecordingDialog(UINT id, Wnd* parent, uint8_t flags) : CZEDialog(id, parent) { m_nFlags |= flags; }

    std::vector<std::string> calls;
    // Messages that came as far as DefWindowProc, meaning that no operation had taken them before.
    std::vector<UINT> reachedMap;
    // Optional; a test sets it to look at the dialog's state in the middle of a size-move loop.
    std::function<void()> onSize;

    // The three operations answer 5, 6 and 8, so a result returned by the wrong one shows up.
    LRESULT OnCtrlNotify(WPARAM code, LPARAM) override
    {
        calls.push_back("notify " + std::to_string(code));
        return 5;
    }
    LRESULT OnCtrlNotify2(WPARAM code, LPARAM) override
    {
        calls.push_back("notify2 " + std::to_string(code));
        return 6;
    }
    LRESULT OnWorkState(WPARAM code, LPARAM) override
    {
        calls.push_back("work " + std::to_string(code));
        return 8;
    }
    BOOL OnInitDialog() override
    {
        // The two entries bracket the base call, so the list shows whether a later step ran inside
        // OnInitDialog or after it.
        calls.push_back("init");
        const BOOL result = CZEDialog::OnInitDialog();
        calls.push_back("init done");
        return result;
    }
    void OnAfterInit(WPARAM code, LPARAM) override { calls.push_back("after-init " + std::to_string(code)); }
    void OnFirstSizeInLoop() override
    {
        calls.push_back("first-size");
        CZEDialog::OnFirstSizeInLoop();
    }
    void OnSizeMoveEnd() override
    {
        calls.push_back("size-move-end");
        CZEDialog::OnSizeMoveEnd();
    }
    // Does not call the base, so an IDOK command leaves an entry and nothing else, and the dialog
    // can be sent another one.
    void OnOK() override { calls.push_back("ok"); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The base runs first, so onSize sees the flags as they are after this WM_SIZE was
        // handled.
        const LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        if (message == WM_SIZE && onSize)
            onSize();
        return result;
    }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        reachedMap.push_back(message);
        return CZEDialog::DefWindowProc(message, wParam, lParam);
    }
};

class ZEDialogTest : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        vxtest::WindowTest::SetUp();
        // SetUp runs for every test but the window class may be registered only once per process,
        // so the lambda runs on the first call and its result is kept.
        static const bool registered = [] {
            WNDCLASSW wc;
            wc.lpfnWndProc = &KeyProbeProc;
            wc.lpszClassName = u"ZEDlgKeyProbe";
            return RegisterClass(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        // Loaded for each test, because some tests clear the templates or load others.
        DialogTemplates::LoadText(kTemplates, "dialogs.rc");
        Log() = ControlLog();
    }
};

// Sends a key-down to the focused control through pre-translation, as the
// input filter does; answers whether it was dispatched.
bool PressKey(HWND target, int vk)
{
    // The message names its target directly, so the control need not have the focus. The result is
    // false when pre-translation ate the key.
    MSG msg;
    msg.hwnd = target;
    msg.message = WM_KEYDOWN;
    msg.wParam = WPARAM(vk);
    return PreTranslateAndDispatch(&msg);
}

TEST_F(ZEDialogTest, EscapeFollowsTheFlagBits)
{
    // The bit 0x20 is decisive: with it Escape passes on, without it the key is eaten. An eaten
    // Escape closes the dialog only if 0x10 is set. The bit 0x08 alone changes neither outcome.
    struct Case {
        uint8_t flags;
        bool eaten;
        bool closes;
    } const cases[] = {
        {0x18, true, true},   // Esc closes through WM_CLOSE
        {0x10, true, true},
        {0x00, true, false},  // swallowed, stays open
        {0x08, true, false},
        {0x28, false, false}, // passes on
        {0x30, false, false}, // 0x20 wins over 0x10
    };
    for (const Case& c : cases) {
        // A fresh dialog per case, since some cases destroy theirs.
        RecordingDialog dialog(500, nullptr, c.flags);
        ASSERT_TRUE(dialog.Create(500, nullptr));
        const HWND control = GetDlgItem(dialog, 10001);
        Log().keys.clear();
        EXPECT_EQ(PressKey(control, VK_ESCAPE), !c.eaten) << int(c.flags);
        // The probe is the second witness: it logs the key exactly when pre-translation let it
        // through.
        EXPECT_EQ(Log().keys.size(), c.eaten ? 0u : 1u) << int(c.flags);
        vxtest::WindowTest::TearDown(); // drains the posted WM_CLOSE
        // The handle can be checked only after the drain, since the close is posted and the dialog
        // still exists when PressKey returns.
        EXPECT_EQ(dialog.GetSafeHwnd() == nullptr, c.closes) << int(c.flags);
    }
}

TEST_F(ZEDialogTest, EscapePassedOnByAPageReachesTheParentDialogsRules)
{
    RecordingDialog parent(500, nullptr, 0x18);
    ASSERT_TRUE(parent.Create(500, nullptr));
    // 0x20 in 0x28 makes the page pass Escape on, so pre-translation goes up to the parent, whose
    // 0x18 lets it close. The page has no closing bit of its own.
    RecordingDialog page(501, &parent, 0x28);
    ASSERT_TRUE(page.Create(501, &parent));
    PressKey(GetDlgItem(page, 10001), VK_ESCAPE);
    testkit::DrainPosted();
    EXPECT_EQ(parent.GetSafeHwnd(), nullptr); // the parent's 0x10 closed it
}

TEST_F(ZEDialogTest, EnterIsSwallowedAndTabPassesToTheFocusedControl)
{
    RecordingDialog dialog(500, nullptr, 0);
    ASSERT_TRUE(dialog.Create(500, nullptr));
    const HWND first = GetDlgItem(dialog, 10001);
    SetFocus(first);
    // Eaten even with no flags set, so neither the control nor a default button sees Enter.
    EXPECT_FALSE(PressKey(first, VK_RETURN));
    EXPECT_TRUE(Log().keys.empty());
    EXPECT_TRUE(dialog.calls.back() != "ok"); // no default-button action
    EXPECT_TRUE(PressKey(first, VK_TAB));
    ASSERT_EQ(Log().keys.size(), 1u);
    EXPECT_EQ(Log().keys[0], (std::pair<HWND, WPARAM>(first, WPARAM(VK_TAB))));
    // The template has a second tab stop, so ordinary dialog navigation would have moved the focus
    // to 10002.
    EXPECT_EQ(GetFocus(), first); // no focus move
}

TEST_F(ZEDialogTest, ProgramMessagesReachTheirOperationsAndScrollOnlyTheMap)
{
    RecordingDialog dialog(500, nullptr, 0);
    ASSERT_TRUE(dialog.Create(500, nullptr));
    // Creation has already recorded the init entries, which would spoil the exact comparison
    // below.
    dialog.calls.clear();
    // The answers of the operations must come back through SendMessage unchanged.
    EXPECT_EQ(dialog.SendMessage(ZE_CTRL_NOTIFY, 3, 0), 5);
    EXPECT_EQ(dialog.SendMessage(ZE_CTRL_NOTIFY2, 4, 0), 6);
    EXPECT_EQ(dialog.SendMessage(ZE_WORK_STATE, 9, 0), 8);
    dialog.reachedMap.clear();
    dialog.SendMessage(ZE_CTRL_SCROLL, 0x10005, 0);
    const std::vector<std::string> expected = {"notify 3", "notify2 4", "work 9"};
    EXPECT_EQ(dialog.calls, expected);
    // ZE_CTRL_SCROLL has no operation here, so it adds nothing to calls and arrives in the map
    // exactly once.
    ASSERT_EQ(dialog.reachedMap.size(), 1u);
    EXPECT_EQ(dialog.reachedMap[0], ZE_CTRL_SCROLL);
}

TEST_F(ZEDialogTest, AfterInitArrivesAfterOnInitDialogReturns)
{
    RecordingDialog deferred(500, nullptr, ZE_DLG_AFTER_INIT);
    ASSERT_TRUE(deferred.Create(500, nullptr));
    // Create has returned but the queue has not run, so the step must still be missing at this
    // point.
    EXPECT_EQ(deferred.calls, (std::vector<std::string>{"init", "init done"}));
    testkit::DrainPosted();
    // The step arrives with code 2 once the queue is drained. Code that needs a finished
    // OnInitDialog belongs there and not in OnInitDialog.
    EXPECT_EQ(deferred.calls, (std::vector<std::string>{"init", "init done", "after-init 2"}));
    RecordingDialog plain(500, nullptr, 0);
    ASSERT_TRUE(plain.Create(500, nullptr));
    testkit::DrainPosted();
    // Without ZE_DLG_AFTER_INIT nothing is posted, so the drain adds no entry.
    EXPECT_EQ(plain.calls, (std::vector<std::string>{"init", "init done"}));
}

TEST_F(ZEDialogTest, TheDialogFontGoesToEveryChildUnlessKeepFonts)
{
    // Needed before the dialog is created, as its font is taken from this cache.
    ZE_CreateUIFontCache();
    {
        RecordingDialog dialog(500, nullptr, 0);
        ASSERT_TRUE(dialog.Create(500, nullptr));
        ASSERT_NE(dialog.m_pFont, nullptr);
        EXPECT_EQ(dialog.m_pFont, ZE_GetUIFont(dialog.m_nFontSize, 0));
        // The template's font at creation, then the dialog font, per child.
        ASSERT_EQ(Log().fonts.size(), 4u);
        // A later entry overwrites an earlier one, so each control ends up with the font it was
        // given last.
        std::map<HWND, WPARAM> last;
        for (const auto& [hwnd, font] : Log().fonts)
            last[hwnd] = font;
        EXPECT_EQ(last[GetDlgItem(dialog, 10001)], WPARAM(dialog.m_pFont));
        EXPECT_EQ(last[GetDlgItem(dialog, 10002)], WPARAM(dialog.m_pFont));
    }
    // The counts below are exact, so the four entries of the first dialog must go.
    Log().fonts.clear();
    {
        RecordingDialog keep(500, nullptr, ZE_DLG_KEEP_FONTS);
        ASSERT_TRUE(keep.Create(500, nullptr));
        // With ZE_DLG_KEEP_FONTS the dialog takes no font from the cache, although the cache
        // exists.
        EXPECT_EQ(keep.m_pFont, nullptr);
        // Only the template's font, once per control.
        ASSERT_EQ(Log().fonts.size(), 2u);
        for (const auto& [hwnd, font] : Log().fonts)
            EXPECT_EQ(font, WPARAM(keep.GetTemplateFont()));
    }
    // Both dialogs have left their scopes by now, so no window still uses a font of the cache.
    ZE_ReleaseUIFontCache();
    Log().fonts.clear();
    {
        // Without a font cache the children get WM_SETFONT 0.
        RecordingDialog dialog(500, nullptr, 0);
        ASSERT_TRUE(dialog.Create(500, nullptr));
        EXPECT_EQ(dialog.m_pFont, nullptr);
        ASSERT_EQ(Log().fonts.size(), 4u);
        // The last of the four entries belongs to the dialog font step, which still runs and hands
        // out 0 for a missing font.
        EXPECT_EQ(Log().fonts[3].second, 0u);
    }
}

TEST_F(ZEDialogTest, SizeMoveBitsSetOnceWithinALoop)
{
    RecordingDialog dialog(500, nullptr, 0);
    ASSERT_TRUE(dialog.Create(500, nullptr));
    dialog.calls.clear();
    dialog.SendMessage(WM_SIZE, 0, MAKELPARAM(10, 10));
    // The mask leaves out the other bits of m_nFlags, which hold settings such as the Escape
    // rules.
    EXPECT_EQ(dialog.m_nFlags & 0x03, 0);
    dialog.SendMessage(WM_ENTERSIZEMOVE);
    EXPECT_EQ(dialog.m_nFlags & 0x03, ZE_DLG_IN_SIZEMOVE);
    for (int i = 0; i < 10; ++i)
        dialog.SendMessage(WM_SIZE, 0, MAKELPARAM(10 + i, 10));
    // 0x03 is both bits: in the loop, and already sized in it. The second bit is what keeps the
    // nine later sizes from calling OnFirstSizeInLoop again.
    EXPECT_EQ(dialog.m_nFlags & 0x03, 0x03);
    dialog.SendMessage(WM_EXITSIZEMOVE);
    EXPECT_EQ(dialog.m_nFlags & 0x03, 0);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"first-size", "size-move-end"}));
}

TEST_F(ZEDialogTest, TenSizesInOneRealSizeMoveLoopCallOnFirstSizeInLoopOnce)
{
    RecordingDialog dialog(503, nullptr, 0);
    ASSERT_TRUE(dialog.Create(503, nullptr));
    // Puts the bottom right corner at (400, 300), so the press at (398, 298) falls on the sizing
    // corner.
    dialog.SetWindowPos(nullptr, 100, 100, 300, 200, SWP_NOZORDER);
    int sizes = 0;
    std::vector<testkit::InputStep> steps;
    // Each step moves the pointer by (3, 2), so every move changes the size and brings a WM_SIZE
    // of its own. The tenth ends at (428, 318), where the button is released.
    for (int i = 1; i <= 10; ++i)
        steps.push_back({WM_MOUSEMOVE, POINT{398 + 3 * i, 298 + 2 * i}});
    // The release ends the loop; without it the SendMessage below would have nothing to return on.
    steps.push_back({WM_LBUTTONUP, POINT{428, 318}});
    // Scripted beforehand, because the SendMessage that starts the loop does not return until the
    // loop is over.
    testkit::PlayInput(dialog, steps);
    dialog.calls.clear();
    uint8_t bitsInside = 0;
    // Set only now, so the size change from SetWindowPos is not counted.
    dialog.onSize = [&] {
        ++sizes;
        // Collects the bits over all ten sizes, since they are cleared again before SendMessage
        // returns.
        bitsInside |= dialog.m_nFlags;
    };
    dialog.SendMessage(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(398, 298));
    EXPECT_EQ(sizes, 10);
    EXPECT_EQ(bitsInside & 0x03, 0x03);
    EXPECT_EQ(dialog.m_nFlags & 0x03, 0);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"first-size", "size-move-end"}));
}

// CZEWnd's bits follow the same loop.
class CountingWnd : public CZEWnd {
public:
    int inLoop = 0;
    void OnSizeInMoveLoop(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counts before the base call, so a repeated call would show even if the base did nothing
        // with it.
        ++inLoop;
        CZEWnd::OnSizeInMoveLoop(message, wParam, lParam);
    }
};

TEST_F(ZEDialogTest, CZEWndBitsFollowTheRealSizeMoveLoop)
{
    CountingWnd window;
    const std::u16string cls = ZE_RegisterWndClass(u"ZEDlgTestTop");
    ASSERT_TRUE(window.CreateEx(0, cls.c_str(), u"", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME, 100, 100, 300,
                                200, nullptr, 0));
    std::vector<testkit::InputStep> steps;
    // Drags the left border from x = 101 to 91, ten pixels outward, one pixel per move.
    for (int i = 1; i <= 10; ++i)
        steps.push_back({WM_MOUSEMOVE, POINT{101 - i, 150}});
    steps.push_back({WM_LBUTTONUP, POINT{91, 150}});
    testkit::PlayInput(window, steps);
    window.SendMessage(WM_NCLBUTTONDOWN, HTLEFT, MAKELPARAM(101, 150));
    // Ten moves resized the window but only the first counts, the same rule as for CZEDialog.
    EXPECT_EQ(window.inLoop, 1);
    EXPECT_EQ(window.m_nZEFlags & 0x03, 0);
    RECT rect;
    window.GetWindowRect(&rect);
    // Only the left edge follows the drag, from 100 to 90; the right edge stays at 400.
    EXPECT_EQ(rect, (RECT{90, 100, 400, 300}));
}

// A button whose drop state carries the swallow-click mark.
class ClosingDropButton : public Wnd, public CZEDropStateSource {
public:
    // Starts with the mark set, so the first click is swallowed until the test puts the state to
    // 0.
    uint32_t state = ZE_DROP_STATE_CLOSING;
    uint32_t GetDropState() const override { return state; }
};

TEST_F(ZEDialogTest, AClickFromAButtonWithTheSwallowMarkIsDropped)
{
    RecordingDialog dialog(500, nullptr, 0);
    ASSERT_TRUE(dialog.Create(500, nullptr));
    ClosingDropButton button;
    // Attaches the object to the existing control, so the dialog can get from the handle in lParam
    // to the drop state.
    ASSERT_TRUE(button.SubclassWindow(GetDlgItem(dialog, 10001)));
    dialog.calls.clear();
    dialog.reachedMap.clear();
    EXPECT_EQ(dialog.SendMessage(WM_COMMAND, kit::IDOK, LPARAM(button.GetSafeHwnd())), 0);
    EXPECT_TRUE(dialog.calls.empty());
    // A swallowed click ends before the map, so it can neither run OnOK nor reach default
    // processing.
    EXPECT_TRUE(dialog.reachedMap.empty());
    // The same command from the same button now goes through, which shows that the mark alone held
    // it back.
    button.state = 0;
    dialog.SendMessage(WM_COMMAND, kit::IDOK, LPARAM(button.GetSafeHwnd()));
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"ok"}));
    // A menu command (lParam 0) goes on normally.
    dialog.SendMessage(WM_COMMAND, kit::IDOK, 0);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"ok", "ok"}));
    // The button object is destroyed before the dialog, while its control still exists, so it must
    // let go of the window first.
    button.UnsubclassWindow();
}

TEST_F(ZEDialogTest, DefaultsAndCaptionImages)
{
    RecordingDialog dialog(500, nullptr, 0);
    // Read before Create, so these are values set by the constructor.
    EXPECT_EQ(dialog.m_nFontSize, 9); // no resources: base 0
    EXPECT_FALSE(dialog.m_bKeepKeys);
    EXPECT_TRUE(dialog.IsVisualManagerStyle());
    ASSERT_TRUE(dialog.Create(500, nullptr));
    kit::Dialog::CaptionImages images;
    ASSERT_TRUE(dialog.GetCaptionButtonImage(SC_CLOSE, images));
    // Three different pictures, so a mix-up between the states of the close button would be
    // noticed.
    EXPECT_EQ(images.normal, 617);
    EXPECT_EQ(images.hot, 616);
    EXPECT_EQ(images.pressed, 618);
    // 1 shows the dialog and 0 hides it again without destroying it.
    EXPECT_TRUE(dialog.ShowDialog(1) >= 0);
    EXPECT_TRUE(dialog.IsWindowVisible());
    dialog.ShowDialog(0);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST_F(ZEDialogTest, TheResourcesLoadTheShippedTemplates)
{
    // Removes the templates loaded by SetUp, so 113 can be found only if constructing the
    // resources loads it.
    DialogTemplates::Clear();
    CZEUIResources resources;
    const DialogTemplate* popup = DialogTemplates::Find(113);
    ASSERT_NE(popup, nullptr);
    // A template with a parse error can still be found, so the fault text is checked as well.
    EXPECT_TRUE(popup->fault.empty());
    EXPECT_EQ(popup->style, WS_POPUP);
}

// Stands for a busy window that could not be made. Create must then fail as a whole and leave no
// dialog window behind.
class FailingWaitDialog : public CZEWaitLogoDialog {
public:
    using CZEWaitLogoDialog::CZEWaitLogoDialog;

protected:
    std::unique_ptr<CZEWaitWnd> MakeWaitWnd() override { return nullptr; }
};

TEST_F(ZEDialogTest, WaitLogoDialogOwnsAHiddenBusyWindowAndNotifiesItsParent)
{
    testkit::SpyParent parent;
    {
        CZEWaitLogoDialog dialog(502, &parent);
        ASSERT_TRUE(dialog.Create(502, &parent));
        ASSERT_NE(dialog.GetWaitWnd(), nullptr);
        EXPECT_EQ(GetDlgCtrlID(*dialog.GetWaitWnd()), 1);
        EXPECT_FALSE(dialog.GetWaitWnd()->IsWindowVisible());
        EXPECT_EQ(GetParent(*dialog.GetWaitWnd()), dialog.GetSafeHwnd());
        // The cast picks the owner base of the dialog. With several bases its address may differ
        // from that of the dialog object, so the pointers must be compared as this type.
        EXPECT_EQ(dialog.GetWaitWnd()->m_pOwner, static_cast<CZEOwnerPxy*>(&dialog));
        // The owner of a top-level dialog is its parent.
        parent.Clear();
        // The first argument selects the way: 0 sends at once, while 1 posts and needs a drain
        // before the parent sees it. The second is the code for the wParam.
        dialog.NotifyOwner(0, -3);
        ASSERT_EQ(parent.Of(ZE_CTRL_NOTIFY).size(), 1u);
        // The negative code is widened with its sign before it becomes unsigned, so the parent can
        // cast it back to -3.
        EXPECT_EQ(parent.Of(ZE_CTRL_NOTIFY)[0].wParam, WPARAM(intptr_t(-3)));
        // The lParam carries the dialog as a Wnd pointer, so a receiver must cast it back to that
        // same type.
        EXPECT_EQ(parent.Of(ZE_CTRL_NOTIFY)[0].lParam, LPARAM(static_cast<Wnd*>(&dialog)));
        EXPECT_FALSE(parent.Of(ZE_CTRL_NOTIFY)[0].posted);
        dialog.NotifyOwner(1, 4);
        testkit::DrainPosted();
        ASSERT_EQ(parent.Of(ZE_CTRL_NOTIFY).size(), 2u);
        EXPECT_TRUE(parent.Of(ZE_CTRL_NOTIFY)[1].posted);
    }
    CZEWaitLogoDialog alone(502, nullptr);
    ASSERT_TRUE(alone.Create(502, nullptr));
    // With no parent there is no owner to notify, and the call answers 0.
    EXPECT_EQ(alone.NotifyOwner(0, 1), 0);
    FailingWaitDialog failing(502, nullptr);
    EXPECT_FALSE(failing.Create(502, nullptr));
    EXPECT_EQ(failing.GetSafeHwnd(), nullptr);
}

TEST_F(ZEDialogTest, TheWaitLogoStandsSeventeenPixelsInCentredInTheCaptionBand)
{
    CZEUIResources resources; // the PNG resources of the data folder
    ZE_InstallVisualManager();
    // The positions below rest on this band of 34 pixels, so the test stops here if the caption
    // height is another one.
    ASSERT_EQ(GetCaptionHeight() + 3, 34);
    class Logo : public CZEWaitLogoDialog {
    public:
        // Set in the constructor so the framed caption is already in force when the window is
        // created.
        Logo() : CZEWaitLogoDialog(502, nullptr) { m_bFramedCaption = TRUE; }
    } dialog;
    // Constructing the resources loaded templates too, so the test's own text is loaded again
    // after it to make 502 the bare dialog.
    DialogTemplates::LoadText(kTemplates, "dialogs.rc");
    ASSERT_TRUE(dialog.Create(502, nullptr));
    dialog.ShowWindow(SW_SHOWNA);
    const QImage picture = testkit::Render(dialog);
    // The logo's play mark is its leftmost column, rows 1-15 of 16.
    const int top = (34 - 16) / 2;
    // Accepts strong red with little green instead of one exact colour, so blended edge pixels of
    // the mark still count.
    auto isMark = [&](int x, int y) {
        const QRgb p = picture.pixel(x, y);
        return qRed(p) > 0xC0 && qGreen(p) < 0x80;
    };
    // top is (34 - 16) / 2 = 9, so the picture covers rows 9 to 24 and the mark rows 10 to 24. Row
    // 17 is inside it, and x = 16 is one column too far left. Row 9 is the picture's empty first
    // row, and row 11 is inside again.
    EXPECT_TRUE(isMark(17, top + 8));
    EXPECT_FALSE(isMark(16, top + 8));
    EXPECT_FALSE(isMark(17, top));
    EXPECT_TRUE(isMark(17, top + 2));
    // The visual manager and the caption height are shared by the whole process, so both are put
    // back for the tests that follow.
    kit::VisualManager::SetInstance(nullptr);
    SetCaptionHeight(23);
}

TEST_F(ZEDialogTest, WithoutTheLogoPictureOnlyTheFrameIsPainted)
{
    ZE_InstallVisualManager();
    class Logo : public CZEWaitLogoDialog {
    public:
        Logo() : CZEWaitLogoDialog(502, nullptr) { m_bFramedCaption = TRUE; }
    } dialog;
    ASSERT_TRUE(dialog.Create(502, nullptr)); // no resources: no PNG 1911
    dialog.ShowWindow(SW_SHOWNA);
    const QImage picture = testkit::Render(dialog);
    // The same point lies on the red play mark when the picture is there, so the plain fill shows
    // that nothing was drawn over it.
    EXPECT_EQ(picture.pixel(17, 17) & 0xFFFFFF, 0x111111u); // caption fill only
    kit::VisualManager::SetInstance(nullptr);
    SetCaptionHeight(23);
}

// At 1.25 the factor is set once per process: this runs in its own process
// (VX_WND_TEST_DPI=120, see CMakeLists.txt) and is skipped elsewhere.
TEST(DialogScaled, ScaledWindowSizeRoundsHalfUpAndKeepsThePosition)
{
    const char* dpi = std::getenv("VX_WND_TEST_DPI");
    if (!dpi)
        GTEST_SKIP() << "runs in its own process with VX_WND_TEST_DPI=120";
    ScreenOverride screen;
    // 120 dpi against the standard 96 gives the factor 1.25.
    screen.dpi = std::atoi(dpi);
    screen.monitors.push_back({RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}});
    // Must come before Init, which takes the scale factor from the screen in force.
    Screen::SetOverride(screen);
    CZEScaleInfo info;
    info.Init();
    ASSERT_DOUBLE_EQ(ZE_GetScaleFactor(), 1.25);
    // The dialog templates must use the same factor, or dialogs and scaled windows would not match
    // in size.
    EXPECT_DOUBLE_EQ(DialogTemplates::ScaleFactor(), 1.25);
    testkit::SpyParent window;
    window.MoveWindow(30, 40, 10, 10);
    EXPECT_TRUE(ZE_SetScaledWindowSize(&window, 100, 33));
    RECT rect;
    window.GetWindowRect(&rect);
    // 100 * 1.25 is 125, so the right edge is 30 + 125 = 155. 33 * 1.25 is 41.25, which comes to
    // 41, so the bottom edge is 40 + 41 = 81. The top left corner stays at (30, 40).
    EXPECT_EQ(rect, (RECT{30, 40, 155, 81}));
    Screen::ClearOverride();
}

} // namespace
