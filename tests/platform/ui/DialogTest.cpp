// Dialog templates (parsing, dialog units, bad input) and the kit dialog:
// creation from a template, data exchange and the nested modal loop.
#include <atomic>
#include <map>
#include <thread>

#include "UiTestSupport.h"
#include "ui/Screen.h"
#include "ui/DialogTemplates.h"
#include "ui/Timers.h"
#include "ui/kit/Dialog.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using kit::Dialog;

constexpr const char* kTemplates = R"(// test templates
100 DIALOGEX 0, 0, 309, 176
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Hundred"
FONT 8, "MS Shell Dlg"
BEGIN
    LTEXT "Name", 10001, 7, 7, 50, 8
    PUSHBUTTON "Go", 10002, 60, 20, 50, 14
    CONTROL "Check", 10003, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 40, 80, 10
    CONTROL "", 10004, "VXFontProbe", 0, 7, 60, 20, 10
END
101 DIALOGEX 0, 0, 100, 50
BEGIN
    CONTROL "x", 10001, "NoSuchClass", 0, 0, 0, 10, 10
END
102 DIALOGEX 0, 0, 100, 50
BEGIN
    LTEXT "missing the box", 10001
END
103 DIALOGEX 0, 0, 309, 176
104 DIALOGEX 0, 0, 120, 60
STYLE WS_POPUP | WS_CAPTION
BEGIN
    CONTROL "", 10001, "SCROLLBAR", 0, 0, 0, 40, 12
END
105 DIALOGEX 0, 0, 80, 40
STYLE WS_CHILD
BEGIN
    LTEXT "7", 10001, 0, 0, 40, 8
END
)";

// A control class that remembers the last WM_SETFONT of each window.
std::map<HWND, WPARAM>& FontProbeFonts()
{
    // The window procedure has no object of its own to store in, so the fonts are kept by window
    // handle in one map for the whole process.
    static std::map<HWND, WPARAM> fonts;
    return fonts;
}

LRESULT FontProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFONT)
        FontProbeFonts()[hwnd] = wParam;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Answers -1 for a window that never got WM_SETFONT, which keeps it apart from one that was sent a
// null font, stored as 0.
WPARAM FontProbeFont(HWND hwnd)
{
    const auto it = FontProbeFonts().find(hwnd);
    return it == FontProbeFonts().end() ? WPARAM(-1) : it->second;
}

class DialogTest : public UiTest {
protected:
    void SetUp() override
    {
        // A static initialiser runs once per process, so the window class is registered by the
        // first test and the later ones reuse the result; registering the same name again would
        // fail.
        static const bool registered = [] {
            WNDCLASSW wc;
            wc.lpfnWndProc = &FontProbeProc;
            wc.lpszClassName = u"VXFontProbe";
            return RegisterClass(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        // The second argument is the name that faults start with, as in "test.rc:18: ...".
        DialogTemplates::LoadText(kTemplates, "test.rc");
        DialogTemplates::SetScaleFactor(1.0);
    }
    void TearDown() override
    {
        // Scale factor and modal hook are shared by all tests in the process. A hook left over
        // from a test whose dialog never ran would otherwise fire in the next test's modal run.
        DialogTemplates::SetScaleFactor(1.0);
        kit::SetNextModalHook(nullptr);
        UiTest::TearDown();
    }
};

// Takes the control's screen rectangle and subtracts the screen position of the dialog's client
// origin. The result is in client coordinates, the space of the template's converted units, and
// does not depend on the frame or on where the dialog stands.
RECT ChildRect(HWND dialog, int id)
{
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    return RECT{rect.left - origin.x, rect.top - origin.y, rect.right - origin.x, rect.bottom - origin.y};
}

TEST(DialogUnits, BaseUnitsAreSixByThirteenTimesTheFactor)
{
    struct Case {
        RECT units;
        double factor;
        RECT pixels;
    } const cases[] = {
        {{0, 0, 309, 176}, 1.0, {0, 0, 464, 286}},
        {{0, 0, 309, 176}, 1.5, {0, 0, 695, 429}},
        {{7, 7, 57, 15}, 1.0, {11, 11, 86, 24}},
        {{7, 7, 57, 15}, 1.5, {16, 17, 128, 37}},
        {{60, 20, 110, 34}, 1.25, {113, 41, 206, 69}},
        {{0, 0, 181, 163}, 1.0, {0, 0, 272, 265}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogUnitsToPixels(c.units, c.factor), c.pixels) << c.units.right << " at " << c.factor;
}

TEST_F(DialogTest, ParsesTheTemplateStatements)
{
    EXPECT_EQ(DialogTemplates::Count(), 6u);
    const DialogTemplate* t = DialogTemplates::Find(100);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->fault.empty());
    EXPECT_EQ(t->caption, u"Hundred");
    EXPECT_EQ(t->fontPoint, 8);
    EXPECT_EQ(t->fontFace, u"MS Shell Dlg");
    ASSERT_EQ(t->items.size(), 4u);
    // LTEXT and PUSHBUTTON name no class in the text; the parser supplies STATIC and BUTTON for
    // them.
    EXPECT_EQ(t->items[0].className, u"STATIC");
    EXPECT_EQ(t->items[1].className, u"BUTTON");
    // The button kind is a value in the low bits and not a flag, so it is masked out before it is
    // compared.
    EXPECT_EQ(t->items[1].style & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(t->items[2].style & BS_TYPEMASK, BS_AUTOCHECKBOX);
    EXPECT_TRUE(t->items[2].style & WS_TABSTOP);
    EXPECT_EQ(t->items[2].line, 9);
    // An empty page is its header line alone.
    ASSERT_NE(DialogTemplates::Find(103), nullptr);
    EXPECT_TRUE(DialogTemplates::Find(103)->items.empty());
    EXPECT_TRUE(DialogTemplates::Find(103)->fault.empty());
}

TEST_F(DialogTest, BadTemplatesFailAloneNamingFileAndLine)
{
    struct Case {
        int id;
        const char* fault; // empty: good
    } const cases[] = {
        {101, ""}, // its class is unknown only when it is made
        {102, "test.rc:18: x, y, width and height expected"},
        {100, ""},
        {103, ""},
    };
    for (const Case& c : cases) {
        const DialogTemplate* t = DialogTemplates::Find(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        // A fault reads "file:line: reason". Template 102 is broken, yet its neighbours on both
        // sides must stay free of faults.
        EXPECT_EQ(t->fault, c.fault) << c.id;
    }
    // The three fail for different reasons, but the caller sees the same -1 and no window is left
    // behind.
    for (int id : {101, 102, 999}) { // unknown class, bad line, missing id
        Dialog dialog(UINT(id), nullptr);
        EXPECT_EQ(dialog.DoModal(), -1) << id;
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    }
    // A known class that has no window class yet fails at creation, cleanly.
    Dialog bar(104, nullptr);
    EXPECT_EQ(bar.DoModal(), -1);
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
}

TEST_F(DialogTest, TemplateLinesThatCannotBeReadBreakOnlyTheirTemplate)
{
    DialogTemplates::LoadText("1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LTEXT \"open, 5, 0, 0, 1, 1\nEND\n"
                              "2 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 0, 0, 1, 1\nEND\n"
                              "stray line\n"
                              "3 DIALOGEX 0, 0, 10, 10\nSTYLE WS_NOSUCH\n"
                              "4 DIALOGEX 0, 0, 10, 10\nBEGIN\n",
                              "more.rc");
    EXPECT_EQ(DialogTemplates::Find(1)->fault, "more.rc:3: a line that cannot be read");
    // The stray line follows the END of template 2, so it belongs to no template and must not
    // spoil the one before it.
    EXPECT_TRUE(DialogTemplates::Find(2)->fault.empty());
    EXPECT_EQ(DialogTemplates::Find(3)->fault, "more.rc:11: a bad template option");
    EXPECT_EQ(DialogTemplates::Find(4)->fault, "more.rc:12: no END");
}

TEST_F(DialogTest, ControlsStandAtTheirPixelRectangles)
{
    struct Case {
        double factor;
        // The label's units 7, 7, 50, 8 end at 57 and 15, which gives 86 and 24 at factor 1. The
        // button's end at 110 and 34, which gives 165 and 55.
        RECT client, name, go;
    } const cases[] = {
        {1.0, {0, 0, 464, 286}, {11, 11, 86, 24}, {90, 33, 165, 55}},
        {1.5, {0, 0, 695, 429}, {16, 17, 128, 37}, {135, 49, 248, 83}},
    };
    for (const Case& c : cases) {
        // Has to come before Create, as the controls get their pixel rectangles when they are
        // made.
        DialogTemplates::SetScaleFactor(c.factor);
        Dialog dialog(100, nullptr);
        ASSERT_TRUE(dialog.Create(100, nullptr));
        RECT client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client, c.client) << c.factor;
        EXPECT_EQ(ChildRect(dialog, 10001), c.name) << c.factor;
        EXPECT_EQ(ChildRect(dialog, 10002), c.go) << c.factor;
        EXPECT_EQ(GetWindowText(GetDlgItem(dialog, 10002)), u"Go");
        EXPECT_EQ(dialog.GetWindowText(), u"Hundred");
        // Every control gets the template's font.
        EXPECT_NE(dialog.GetTemplateFont(), nullptr);
        // The probe control holds the font it was really sent; had none arrived, the answer would
        // be -1 and the comparison would fail.
        EXPECT_EQ(FontProbeFont(GetDlgItem(dialog, 10004)), WPARAM(dialog.GetTemplateFont()));
    }
}

// A dialog that binds two controls and exchanges a text and a number.
class ExchangeDialog : public Dialog {
public:
    ExchangeDialog() : Dialog(100, nullptr) {}
    Probe name;
    Probe go;
    std::u16string text = u"hello";
    int number = 42;
    int exchanges = 0;

protected:
    // The same four calls serve both directions: during Create they bind the controls and fill
    // them, and under UpdateData(TRUE) they read the values back. Binding stands first, so name
    // and go have their windows before the values move.
    void DoDataExchange(kit::DataExchange* dx) override
    {
        ++exchanges;
        kit::DDX_Control(dx, 10001, name);
        kit::DDX_Control(dx, 10002, go);
        kit::DDX_Text(dx, 10001, text);
        kit::DDX_Text(dx, 10002, number);
    }
};

TEST_F(DialogTest, DataExchangeBindsByIdAndMovesValuesBothWays)
{
    ExchangeDialog dialog;
    ASSERT_TRUE(dialog.Create(100, nullptr));
    EXPECT_EQ(dialog.exchanges, 1); // OnInitDialog's UpdateData(FALSE)
    EXPECT_EQ(dialog.name.GetSafeHwnd(), GetDlgItem(dialog, 10001));
    EXPECT_EQ(dialog.go.GetSafeHwnd(), GetDlgItem(dialog, 10002));
    // The handle must lead back to the member object itself, not to some other wrapper for the
    // same window.
    EXPECT_EQ(Wnd::FromHandle(GetDlgItem(dialog, 10001)), &dialog.name);
    EXPECT_EQ(GetWindowText(GetDlgItem(dialog, 10001)), u"hello");
    EXPECT_EQ(GetWindowText(GetDlgItem(dialog, 10002)), u"42");
    // The bound object receives the control's messages.
    SendMessage(GetDlgItem(dialog, 10002), WM_USER + 5, 0, 0);
    ASSERT_EQ(dialog.go.Of(WM_USER + 5).size(), 1u);

    SetWindowText(GetDlgItem(dialog, 10001), u"typed");
    SetWindowText(GetDlgItem(dialog, 10002), u"-17");
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.text, u"typed");
    EXPECT_EQ(dialog.number, -17);
    // Text that is a number only in part is refused as a whole: UpdateData answers FALSE and
    // number keeps -17 instead of becoming 12.
    SetWindowText(GetDlgItem(dialog, 10002), u"12x");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.number, -17);
}

// A top-level owner that records what it receives and whether it was enabled.
struct Owner : Probe {
    Owner() { CreateTop(100, 100, 400, 300); }
};

TEST_F(DialogTest, ModalRunDispatchesPostsTimersAndCrossThreadEvents)
{
    testkit::Clock clock;
    Owner owner;
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    Probe holder;
    ASSERT_TRUE(holder.CreateChild(owner, 0, 0, 10, 10));
    // A window under the owner holds the mouse capture when the modal run starts. The run has to
    // take it away, which the single WM_CANCELMODE and the null GetCapture confirm afterwards.
    holder.SetCapture();

    Dialog dialog(100, &owner);
    // Starts as true, so the later check for false also proves that the hook ran.
    bool ownerEnabledInside = true;
    std::vector<std::pair<UINT, bool>> seen; // message, modal running when it arrived
    // Notes for each message whether the modal loop was running when it arrived. Messages
    // delivered only after DoModal had returned would be recorded with false.
    target.handler = [&](UINT message, WPARAM, LPARAM, LRESULT*) {
        if (message == ZE_CTRL_NOTIFY || message == ZE_ENGINE_EVENT || message == WM_TIMER)
            seen.push_back({message, dialog.IsModalRunning()});
        return false;
    };
    // The hook runs inside the modal run and does not end it. What it posts must be dispatched by
    // the dialog's own loop before DoModal answers IDCANCEL.
    testkit::OnNextModal([&](HWND hwnd) {
        EXPECT_EQ(hwnd, dialog.GetSafeHwnd());
        ownerEnabledInside = IsWindowEnabled(owner) != FALSE;
        std::thread worker([&] { PostMessage(target, ZE_CTRL_NOTIFY, 3, 0); });
        // Joining before the second thread starts fixes the order of the two posts; otherwise
        // either could come first and the comparison with expected would be unstable.
        worker.join();
        std::thread engine([&] { PostMessage(target, ZE_ENGINE_EVENT, 1, 0); });
        engine.join();
        // The timer is set before the clock moves, so that 40 passes its interval of 30 without
        // any real waiting.
        target.SetTimer(7, 30, nullptr);
        clock.Move(40);
    });
    EXPECT_EQ(dialog.DoModal(), kit::IDCANCEL);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(holder.Of(WM_CANCELMODE).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
    const std::vector<std::pair<UINT, bool>> expected = {
        {ZE_CTRL_NOTIFY, true}, {ZE_ENGINE_EVENT, true}, {WM_TIMER, true}};
    EXPECT_EQ(seen, expected);
    target.KillTimer(7);
}

TEST_F(DialogTest, EndDialogGivesTheResultAndNestedRunsUnwindInOrder)
{
    Owner owner;
    Dialog outer(100, &owner);
    std::vector<std::string> order;
    intptr_t innerResult = 0;
    testkit::OnNextModal([&](HWND) {
        Dialog inner(103, &outer);
        // The hook serves one run only and the outer dialog has used it up, so the inner one needs
        // its own, set before its DoModal.
        testkit::OnNextModal([&](HWND innerHwnd) {
            order.push_back("inner runs");
            // The outer dialog is the inner one's owner and is disabled.
            EXPECT_FALSE(IsWindowEnabled(outer));
            EXPECT_TRUE(IsWindowEnabled(innerHwnd));
            // The outer run is told to end first, but its loop is further down the call stack and
            // can return only after the inner DoModal has. Hence "inner ended" comes before "outer
            // ended", and each run keeps its own result.
            outer.EndDialog(kit::IDNO); // ends only when the inner run is over
            inner.EndDialog(kit::IDYES);
        });
        innerResult = inner.DoModal();
        order.push_back("inner ended");
        // Back from the inner run, the outer dialog already counts as ended through its EndDialog,
        // and the end of the inner run has enabled its window again.
        EXPECT_TRUE(outer.IsModalRunning() == false);
        EXPECT_TRUE(IsWindowEnabled(outer));
    });
    EXPECT_EQ(outer.DoModal(), kit::IDNO);
    order.push_back("outer ended");
    EXPECT_EQ(innerResult, kit::IDYES);
    const std::vector<std::string> expected = {"inner runs", "inner ended", "outer ended"};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, ClosingOrDestroyingDuringTheRunEndsItCleanly)
{
    Owner owner;
    {
        Dialog dialog(100, &owner);
        // Posted and not sent, so the close is handled by the modal loop and not within the hook.
        testkit::OnNextModal([&](HWND hwnd) { PostMessage(hwnd, WM_CLOSE, 0, 0); });
        EXPECT_EQ(dialog.DoModal(), kit::IDCANCEL);
    }
    {
        Dialog dialog(100, &owner);
        Probe holder;
        Probe later;
        ASSERT_TRUE(later.CreateTop(0, 0, 5, 5));
        // Starts as true, so it turns false only if the message arrives and finds the run over.
        bool laterInsideRun = true;
        later.handler = [&](UINT message, WPARAM, LPARAM, LRESULT*) {
            if (message == WM_USER + 1)
                laterInsideRun = dialog.IsModalRunning();
            return false;
        };
        testkit::OnNextModal([&](HWND hwnd) {
            ASSERT_TRUE(holder.CreateChild(hwnd, 0, 0, 5, 5));
            holder.SetCapture();
            // Destroys the window from within its own run while a child of it holds the capture.
            // DoModal must still return, with IDCANCEL, and leave the owner enabled and no capture
            // behind.
            DestroyWindow(hwnd);
            // The run is over at once: this post waits for the outer loop.
            PostMessage(later, WM_USER + 1, 0, 0);
        });
        EXPECT_EQ(dialog.DoModal(), kit::IDCANCEL);
        // Dispatches what the ended run left in the queue. Exactly one message proves that the
        // post was neither lost nor handled twice.
        testkit::DrainPosted();
        EXPECT_EQ(later.Of(WM_USER + 1).size(), 1u);
        EXPECT_FALSE(laterInsideRun);
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(GetCapture(), nullptr);
    }
    {
        // IDOK runs the exchange and ends with IDOK.
        Dialog dialog(100, &owner);
        testkit::OnNextModal([&](HWND hwnd) { SendMessage(hwnd, WM_COMMAND, kit::IDOK, 0); });
        EXPECT_EQ(dialog.DoModal(), kit::IDOK);
    }
    // EndDialog outside a modal run is harmless.
    Dialog modeless(100, &owner);
    // Called once before there is a window and once on a modeless one; the second call must not
    // destroy the window.
    modeless.EndDialog(kit::IDOK);
    ASSERT_TRUE(modeless.Create(100, &owner));
    modeless.EndDialog(kit::IDOK);
    EXPECT_TRUE(IsWindow(modeless));
    // Closing a modeless dialog destroys it.
    modeless.SendMessage(WM_CLOSE);
    EXPECT_EQ(modeless.GetSafeHwnd(), nullptr);
}

TEST_F(DialogTest, ChildTemplatesMakeModelessChildren)
{
    Owner owner;
    Dialog page(105, &owner);
    ASSERT_TRUE(page.Create(105, &owner));
    EXPECT_EQ(GetParent(page), owner.GetSafeHwnd());
    EXPECT_TRUE(page.GetStyle() & WS_CHILD);
    // A WS_CHILD template needs a parent, so Create fails without one. It cannot run as a modal
    // dialog either, even with an owner.
    Dialog alone(105, nullptr);
    EXPECT_FALSE(alone.Create(105, nullptr));
    Dialog modal(105, &owner);
    EXPECT_EQ(modal.DoModal(), -1);
}

} // namespace
} // namespace uitest

// A modal dialog is shown inside the work area of its monitor: centred on an
// owner taller than the screen, or made larger by its initialisation, it is
// moved in whole, and one larger than the work area keeps its caption at the
// work area's top-left corner.
TEST_F(DialogTest, AModalDialogIsShownWithinTheWorkArea)
{
    ScreenOverride screen;
    // The work area ends 40 pixels above the bottom of the screen, so a dialog merely kept on the
    // screen could still fail the test.
    screen.monitors = {{RECT{0, 0, 1280, 800}, RECT{0, 0, 1280, 760}}};
    Screen::SetOverride(screen);
    struct Case {
        const char* name;
        RECT owner;
        double factor;
        // An edge of -1 is not checked, and a right edge of 0 marks the centred case. The owner
        // from -600 to 600 has its middle at 0, so a centred dialog would begin above the screen
        // and must move down to 0. At factor 3 the client alone is about 1391 by 858 pixels, more
        // than 1280 by 760.
        RECT expected; // the dialog's window rectangle on screen
    } const cases[] = {
        // Template 100 is 309 x 176 units: 464 x 286 pixels at 1 (frame added).
        {"centred on an owner within the screen", {100, 100, 1100, 700}, 1.0, {0, 0, 0, 0}},
        {"owner above and taller than the screen", {0, -600, 1280, 600}, 1.0, {-1, 0, -1, -1}},
        {"owner right of the screen", {1000, 100, 2400, 600}, 1.0, {-1, -1, 1280, -1}},
        {"larger than the work area at 3", {0, 0, 1280, 760}, 3.0, {0, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogTemplates::SetScaleFactor(c.factor);
        Probe owner;
        ASSERT_TRUE(owner.CreateTop(c.owner.left, c.owner.top, c.owner.Width(), c.owner.Height()));
        Dialog dialog(100, &owner);
        RECT shown{};
        // The rectangle has to be read inside the run, as the window is gone once DoModal returns.
        testkit::OnNextModal([&](HWND hwnd) { GetWindowRect(hwnd, &shown); });
        dialog.DoModal();
        // An empty rectangle would mean that the hook never ran, and the checks below would prove
        // nothing.
        ASSERT_GT(shown.Width(), 0);
        if (c.expected.right == 0) { // centred: as before
            // Worked out from the size the dialog really had, so the frame's thickness need not be
            // known here.
            EXPECT_EQ(shown.left, c.owner.left + (c.owner.Width() - shown.Width()) / 2);
            EXPECT_EQ(shown.top, c.owner.top + (c.owner.Height() - shown.Height()) / 2);
            continue;
        }
        if (c.expected.left >= 0)
            EXPECT_EQ(shown.left, c.expected.left);
        if (c.expected.top >= 0)
            EXPECT_EQ(shown.top, c.expected.top);
        if (c.expected.right >= 0)
            EXPECT_EQ(shown.right, c.expected.right);
        EXPECT_GE(shown.top, 0) << "the caption on the screen";
        EXPECT_GE(shown.left, 0);
        // A dialog taller than the work area cannot fit, so its bottom edge is checked only when
        // it could.
        if (shown.Height() <= 760)
            EXPECT_LE(shown.bottom, 760);
    }
    // The fixture's own TearDown resets the scale factor and the hook but not this override.
    Screen::ClearOverride();
}
