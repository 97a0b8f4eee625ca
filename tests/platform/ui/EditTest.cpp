// The kit's edit: keys reach the window as messages before the inner text
// widget, typing, selection, formatting rectangle, undo, paste through the
// real clipboard, notifications, colours asked of the parent and reflected,
// input-method composition, and bad input.
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWindow>

#include "ElsewhereActive.h"
#include "UiTestSupport.h"
#include "gdi/GdiObjects.h"
#include "ui/Window.h"
#include "ui/kit/Edit.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using kit::Edit;

// An edit that records what reaches it and may eat characters or answer
// its own reflected colour question.
class ProbeEdit : public Edit {
public:
    std::vector<UINT> seen;
    char16_t eat = 0;
    COLORREF reflected = 0xFFFFFFFF;
    gdi::Brush* brush = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        seen.push_back(message);
        if (message == WM_CHAR && eat && wParam == eat)
            return 0;
        if (message == kit::OCM_CTLCOLOREDIT && reflected != 0xFFFFFFFF) {
            auto* dc = reinterpret_cast<gdi::Dc*>(wParam);
            dc->SetTextColor(0x00FF00);
            return reinterpret_cast<LRESULT>(brush);
        }
        return Edit::WindowProc(message, wParam, lParam);
    }
};

class EditTest : public UiTest {
protected:
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 200);
    }
    void TearDown() override
    {
        edit.DestroyWindow();
        spy.reset();
        UiTest::TearDown();
    }
    void Make(uint32_t style = 0, RECT rect = RECT{10, 10, 210, 34})
    {
        ASSERT_TRUE(edit.Create(style | WS_VISIBLE, rect, spy.get(), 7));
    }
    std::u16string Text() const { return edit.GetWindowText(); }
    void Key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* inner = kit::EditInnerWidget(edit);
        ASSERT_NE(inner, nullptr);
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QCoreApplication::sendEvent(inner, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QCoreApplication::sendEvent(inner, &release);
        if (mods & Qt::ControlModifier) { // the Ctrl key goes up too
            QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
            QCoreApplication::sendEvent(inner, &ctrlUp);
        }
    }
    void Type(const QString& text)
    {
        for (QChar c : text)
            Key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_Period, c);
    }
    // The EN_* codes the parent got, in order.
    std::vector<WPARAM> Codes() const
    {
        std::vector<WPARAM> codes;
        for (const auto& m : spy->Of(WM_COMMAND))
            if (LOWORD(m.wParam) == 7 && reinterpret_cast<HWND>(m.lParam) == edit.GetSafeHwnd())
                codes.push_back(HIWORD(m.wParam));
        return codes;
    }
    std::pair<int, int> Sel() const
    {
        int a = 0, b = 0;
        const_cast<ProbeEdit&>(edit).GetSel(a, b);
        return {a, b};
    }

    std::unique_ptr<testkit::SpyParent> spy;
    ProbeEdit edit;
};

TEST_F(EditTest, KeysArriveAsKeyDownThenCharBeforeTheTextChanges)
{
    Make();
    std::vector<UINT> hooked;
    SetPreTranslateHook([&](MSG* msg) {
        if (msg->hwnd == edit.GetSafeHwnd())
            hooked.push_back(msg->message);
        return false;
    });
    edit.SetFocus();
    edit.seen.clear();
    spy->Clear();
    Type("ab");
    EXPECT_EQ(Text(), u"ab");
    EXPECT_EQ(hooked, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{kit::EN_UPDATE, kit::EN_CHANGE, kit::EN_UPDATE, kit::EN_CHANGE}));
    // A character the edit's subclass eats never reaches the text.
    edit.eat = u'c';
    Type("cd");
    EXPECT_EQ(Text(), u"abd");
    // A pre-translation that eats the key keeps both messages away.
    SetPreTranslateHook([&](MSG* msg) { return msg->message == WM_KEYDOWN && msg->wParam == 'E'; });
    Type("e");
    EXPECT_EQ(Text(), u"abd");
}

TEST_F(EditTest, CaretKeysBackspaceAndDeleteEditWhereTheCaretIs)
{
    Make();
    edit.SetWindowText(u"hello");
    edit.SetSel(5, 5);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(Text(), u"helo");
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text(), u"heo");
    Key(Qt::Key_Home);
    Type("x");
    EXPECT_EQ(Text(), u"xheo");
    // Enter, Tab and Esc type nothing into a one-line edit.
    Key(Qt::Key_Return, QStringLiteral("\r"));
    Key(Qt::Key_Tab, QStringLiteral("\t"));
    Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(Text(), u"xheo");
}

TEST_F(EditTest, SelectionMessagesFollowWin32)
{
    Make();
    edit.SetWindowText(u"abcdef");
    struct Case {
        int start, end;
        std::pair<int, int> sel;
    } cases[] = {{1, 3, {1, 3}}, {0, -1, {0, 6}}, {2, 2, {2, 2}}, {4, 99, {4, 6}}, {-5, 2, {0, 2}}};
    for (const Case& c : cases) {
        edit.SetSel(c.start, c.end);
        EXPECT_EQ(Sel(), c.sel) << c.start << "," << c.end;
    }
    edit.SetSel(1, 4);
    edit.SetSel(-1, 0); // only removes the selection
    EXPECT_EQ(Sel().first, Sel().second);
    uint32_t a = 9, b = 9;
    edit.SetSel(2, 5);
    const LRESULT packed = edit.SendMessage(kit::EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, 2u);
    EXPECT_EQ(b, 5u);
    EXPECT_EQ(packed, LRESULT(2 | (5 << 16)));
    edit.ReplaceSel(u"XY");
    EXPECT_EQ(Text(), u"abXYf");
}

TEST_F(EditTest, FormattingRectangleRoundTripsAndPlacesTheText)
{
    Make();
    RECT r;
    edit.GetRect(&r);
    EXPECT_EQ(r, (RECT{0, 0, 200, 24}));
    const RECT set{10, 0, 94, 20};
    edit.SetRect(&set);
    edit.GetRect(&r);
    EXPECT_EQ(r, set);
    EXPECT_EQ(kit::EditInnerWidget(edit)->geometry(), QRect(10, 0, 84, 20));
    edit.SetRect(nullptr); // back to the default
    edit.GetRect(&r);
    EXPECT_EQ(r, (RECT{0, 0, 200, 24}));
}

// A single line is not clipped to a formatting rectangle lower than the
// line: its field grows about the rectangle's middle, inside the client.
// A multi-line edit keeps the rectangle as set.
TEST_F(EditTest, ASingleLineFieldIsAtLeastALineHigh)
{
    Make();
    const RECT thin{10, 10, 94, 13};
    edit.SetRect(&thin);
    QWidget* inner = kit::EditInnerWidget(edit);
    ASSERT_NE(inner, nullptr);
    const int line = QFontMetrics(inner->font()).height();
    ASSERT_GT(line, 3);
    ASSERT_LE(line, 24);
    const int top = std::max(0, std::min(10 - (line - 3) / 2, 24 - line));
    EXPECT_EQ(inner->geometry(), QRect(10, top, 84, line));
    RECT r;
    edit.GetRect(&r);
    EXPECT_EQ(r, thin); // the rectangle itself stays as set
    edit.DestroyWindow();
    Make(kit::ES_MULTILINE, RECT{10, 10, 210, 60});
    edit.SetRect(&thin);
    EXPECT_EQ(kit::EditInnerWidget(edit)->geometry(), QRect(10, 10, 84, 3));
}

TEST_F(EditTest, UndoPutsTheTypedTextBack)
{
    Make();
    EXPECT_EQ(edit.Undo(), TRUE); // a one-line edit always answers TRUE
    Type("abc");
    EXPECT_TRUE(edit.CanUndo());
    Key(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
    EXPECT_NE(Text(), u"abc");
    EXPECT_TRUE(Text().size() < 3);
    // A multi-line edit answers whether it undid anything.
    edit.DestroyWindow();
    Make(kit::ES_MULTILINE, RECT{10, 10, 210, 110});
    EXPECT_EQ(edit.Undo(), FALSE);
    Type("q");
    EXPECT_EQ(edit.Undo(), TRUE);
    EXPECT_EQ(Text(), u"");
}

TEST_F(EditTest, PasteTakesTheClipboardWithinTheLineAndTheLimit)
{
    Make();
    QGuiApplication::clipboard()->setText(QStringLiteral("first\r\nsecond"));
    spy->Clear();
    Key(Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(Text(), u"first");
    EXPECT_TRUE(std::find(edit.seen.begin(), edit.seen.end(), WM_PASTE) != edit.seen.end());
    edit.SetLimitText(7);
    spy->Clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
    edit.Paste();
    EXPECT_EQ(Text(), u"first12");
    EXPECT_EQ(Codes().back(), kit::EN_MAXTEXT);
    // Typing beyond the limit is refused too.
    Type("z");
    EXPECT_EQ(Text(), u"first12");
    // Copy and cut go through the clipboard.
    edit.SetSel(0, 5);
    edit.Cut();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("first"));
    EXPECT_EQ(Text(), u"12");
}

TEST_F(EditTest, BadTypedInputIsRefusedWithoutLosingText)
{
    Make(kit::ES_NUMBER);
    Type("1a2.");
    EXPECT_EQ(Text(), u"12");
    // Control characters and a lone surrogate type nothing.
    for (WPARAM c : {WPARAM(0x01), WPARAM(0x1F), WPARAM(0x7F), WPARAM(0xDC00)})
        edit.SendMessage(WM_CHAR, c, 0);
    EXPECT_EQ(Text(), u"12");
    edit.DestroyWindow();
    Make();
    edit.SendMessage(WM_CHAR, 0xD83D, 0);
    edit.SendMessage(WM_CHAR, 0xDE00, 0); // one character in two halves
    EXPECT_EQ(Text(), u"\U0001F600");
    // A one-line edit keeps only the first line of set text.
    edit.SetWindowText(u"one\ntwo");
    EXPECT_EQ(Text(), u"one");
}

TEST_F(EditTest, MultiLineKeepsLineBreaksAndSetsTextQuietly)
{
    Make(kit::ES_MULTILINE, RECT{10, 10, 210, 110});
    spy->Clear();
    edit.SetWindowText(u"a\r\nb");
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Text(), u"a\r\nb");
    EXPECT_EQ(edit.GetLineCount(), 2);
    EXPECT_FALSE(edit.GetModify());
    edit.SetSel(4, 4);
    EXPECT_EQ(Sel(), (std::pair{4, 4}));
    Key(Qt::Key_Return, QStringLiteral("\r"));
    Type("c");
    EXPECT_EQ(Text(), u"a\r\nb\r\nc");
    EXPECT_TRUE(edit.GetModify());
    EXPECT_EQ(Codes().back(), kit::EN_CHANGE);
    // A one-line edit reports set text as a change.
    edit.DestroyWindow();
    Make();
    spy->Clear();
    edit.SetWindowText(u"x");
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{kit::EN_UPDATE, kit::EN_CHANGE}));
}

TEST_F(EditTest, ColoursComeFromTheParentThenTheReflectionThenTheKit)
{
    Make();
    edit.SetWindowText(u"");
    const auto fillAt = [&] {
        const QImage shot = testkit::Render(*spy);
        return shot.pixel(15, 30) & 0xFFFFFF;
    };
    EXPECT_EQ(fillAt(), QColor(gdi::QColorFromColorRef(kit::kEditBackground)).rgb() & 0xFFFFFF);
    // The edit's own reflected answer, when the parent leaves it.
    gdi::Brush own(0x0000FF);
    edit.brush = &own;
    edit.reflected = 1;
    edit.Invalidate();
    EXPECT_EQ(fillAt(), 0xFF0000u);
    // The parent's answer wins (and no reflection is asked).
    gdi::Brush parents(0x00FF00);
    spy->SetAnswer(WM_CTLCOLOREDIT, reinterpret_cast<LRESULT>(&parents));
    edit.seen.clear();
    edit.Invalidate();
    EXPECT_EQ(fillAt(), 0x00FF00u);
    EXPECT_TRUE(std::find(edit.seen.begin(), edit.seen.end(), kit::OCM_CTLCOLOREDIT) == edit.seen.end());
    ASSERT_FALSE(spy->Of(WM_CTLCOLOREDIT).empty());
    EXPECT_EQ(reinterpret_cast<HWND>(spy->Of(WM_CTLCOLOREDIT).back().lParam), edit.GetSafeHwnd());
    // A read-only edit asks with WM_CTLCOLORSTATIC.
    edit.SetReadOnly();
    edit.Invalidate();
    testkit::Render(*spy);
    EXPECT_FALSE(spy->Of(WM_CTLCOLORSTATIC).empty());
}

TEST_F(EditTest, TypedTextIsDrawnIntoTheWindow)
{
    Make();
    const QImage empty = testkit::Render(edit);
    edit.SetWindowText(u"WWWW");
    const QImage full = testkit::Render(edit);
    EXPECT_NE(empty, full);
    int light = 0;
    for (int x = 0; x < full.width(); ++x)
        for (int y = 0; y < full.height(); ++y)
            light += qGray(full.pixel(x, y)) > 0x80;
    EXPECT_GT(light, 10);
    // A selection is drawn in the selection colour.
    edit.SetSel(0, 4);
    const QImage selected = testkit::Render(edit);
    int marked = 0;
    for (int x = 0; x < selected.width(); ++x)
        for (int y = 0; y < selected.height(); ++y)
            marked += (selected.pixel(x, y) & 0xFFFFFF) == (QColor(gdi::QColorFromColorRef(kit::kEditSelection)).rgb() & 0xFFFFFF);
    EXPECT_GT(marked, 20);
}

TEST_F(EditTest, APressTakesFocusAndCaptureAndNotifies)
{
    Make();
    spy->Clear();
    edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(GetFocus(), edit.GetSafeHwnd());
    EXPECT_EQ(GetCapture(), edit.GetSafeHwnd());
    EXPECT_EQ(Codes().front(), kit::EN_SETFOCUS);
    edit.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCapture(), nullptr);
    SetFocus(*spy);
    EXPECT_EQ(Codes().back(), kit::EN_KILLFOCUS);
}

TEST_F(EditTest, InputMethodCompositionArrivesAsImeMessages)
{
    Make();
    edit.SetFocus();
    edit.seen.clear();
    QWidget* inner = kit::EditInnerWidget(edit);
    std::u16string during;
    QInputMethodEvent composing(QStringLiteral("ㅎ"), {});
    QCoreApplication::sendEvent(inner, &composing);
    during = kit::ImmGetCompositionString(edit, kit::GCS_COMPSTR);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("한"));
    QCoreApplication::sendEvent(inner, &commit);
    EXPECT_EQ(during, u"ㅎ");
    EXPECT_EQ(Text(), u"한");
    std::vector<UINT> ime;
    for (UINT m : edit.seen)
        if (m == kit::WM_IME_STARTCOMPOSITION || m == WM_IME_COMPOSITION || m == kit::WM_IME_ENDCOMPOSITION)
            ime.push_back(m);
    EXPECT_EQ(ime, (std::vector<UINT>{kit::WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_COMPOSITION,
                                      kit::WM_IME_ENDCOMPOSITION}));
}

TEST_F(EditTest, AParentThatDestroysTheEditOnAChangeSurvivesTheKey)
{
    Make();
    spy->onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == WM_COMMAND && HIWORD(m.wParam) == kit::EN_CHANGE)
            edit.DestroyWindow();
    };
    Type("a");
    EXPECT_FALSE(IsWindow(edit.GetSafeHwnd()));
    spy->onMessage = nullptr;
    testkit::DrainPosted();
}

// The keyboard left the edit while the window system had moved Qt's active
// window elsewhere (a pop-up that came and went with no window manager): a
// key Qt then hands the edit's window goes to the window holding the focus,
// whether the edit still shows or its pane has hidden it since.
TEST_F(EditTest, AKeyAfterTheFocusLeftWhileTheWindowWasInactiveGoesToTheFocus)
{
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "edit hidden" : "edit shown");
        Make();
        edit.SetFocus();
        const vxtest::ElsewhereActive elsewhere;
        ASSERT_TRUE(elsewhere.Active());
        SetFocus(*spy);
        if (hidden)
            edit.ShowWindow(SW_HIDE);
        spy->Clear();
        edit.seen.clear();
        QWindow* window = GetWindowWidget(*spy)->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QCoreApplication::sendEvent(window, &key);
        }
        EXPECT_EQ(GetFocus(), spy->GetSafeHwnd());
        EXPECT_EQ(spy->Of(WM_KEYDOWN).size(), 1u);
        EXPECT_EQ(std::count(edit.seen.begin(), edit.seen.end(), UINT(WM_KEYDOWN)), 0);
        EXPECT_EQ(Text(), u"");
        edit.DestroyWindow();
        testkit::DrainPosted();
    }
}

} // namespace
} // namespace uitest
