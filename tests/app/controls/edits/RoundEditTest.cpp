// The rounded edits: the number and file-name filters, the input-method
// edit's reports (typing, Delete, caret keys, real composition, paste), the
// formatting-rectangle helpers and the in-place number edit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QWidget>

#include "ZERoundEditCtrl.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Puts rounded edits on a spy parent, feeds them characters, keys and input-method events, and
// compares the resulting text with the reports the parent received. Make creates an edit of the
// wanted class and gives it the focus, Type sends it characters one by one, and Kinds lists the
// kinds of the code 26 reports in order of arrival. Reports may be posted or sent, so tests drain
// the queue before they read posted ones. Some reports carry a separately allocated key record,
// which the receiver has to free.
class RoundEditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override { spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 100); }
    void TearDown() override
    {
        spy.reset();
        testkit::DrainPosted();
    }
    template <typename Edit>
    std::unique_ptr<Edit> Make()
    {
        auto edit = std::make_unique<Edit>(0x222222);
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_TRUE(edit->CreateEx(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE, 10, 10, 200, 30, *spy, 7));
        edit->SetFocus();
        return edit;
    }
    static void Type(Wnd& edit, std::u16string_view text)
    {
        // Goes straight to the window procedure without a preceding key press, so only the
        // character handling is exercised.
        for (char16_t c : text)
            edit.SendMessage(WM_CHAR, c, 0);
    }
    // ZE_CTRL_NOTIFY code 26 records' kinds, in order.
    std::vector<int> Kinds() const
    {
        std::vector<int> kinds;
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
            if (m.wParam == 26 && m.hasRecord)
                kinds.push_back(m.kind);
        return kinds;
    }

    CZEUIResources resources;
    std::unique_ptr<testkit::SpyParent> spy;
};

TEST_F(RoundEditTest, TheNumberEditTakesDigitsAPointAndALeadingMinus)
{
    auto edit = Make<CZERoundNumEditCtrl>();
    Type(*edit, u"-1a2.5x");
    EXPECT_EQ(edit->GetWindowText(), u"12.5"); // no minus without the option
    edit->m_nOptions |= ZE_EDIT_OPT_MINUS;
    Type(*edit, u"-");
    EXPECT_EQ(edit->GetWindowText(), u"12.5"); // after a digit: dropped
    edit->SetSel(0, 0);
    Type(*edit, u"-");
    EXPECT_EQ(edit->GetWindowText(), u"-12.5");
    // The caret stands just behind the minus typed at position 0, so Backspace removes the minus.
    edit->SendMessage(WM_CHAR, 0x08, 0);
    EXPECT_EQ(edit->GetWindowText(), u"12.5"); // Backspace passes
    testkit::DrainPosted();
    EXPECT_TRUE(spy->Of(ZE_CTRL_NOTIFY).empty());
}

TEST_F(RoundEditTest, APathEditDropsRefusedCharactersAndSaysSo)
{
    auto edit = Make<CZERoundPathEditCtrl>();
    Type(*edit, u"a:b");
    EXPECT_EQ(edit->GetWindowText(), u"ab");
    testkit::DrainPosted();
    const auto notes = spy->Of(ZE_CTRL_NOTIFY);
    // Three characters were typed but only the refused colon is reported.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, 14u);
    EXPECT_TRUE(notes[0].posted);
}

TEST_F(RoundEditTest, TheInputMethodEditReportsTypingKeysAndComposition)
{
    // Replaces the spy from SetUp, whose set is empty, because this test reads the kind and the
    // record of code 26 notices. It has to happen before Make, which creates the edit on the
    // current spy.
    spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26}, 300, 100);
    auto edit = Make<CZEIMERoundEditCtrl>();
    std::vector<std::pair<int32_t, int32_t>> keys;
    // The two numbers are copied out before the key record is freed; the pointer must not be kept
    // past this call.
    spy->onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == ZE_CTRL_NOTIFY && m.wParam == 26 && m.kind == 31) {
            auto* record = static_cast<SZE_EDIT_KEY*>(m.valuePointer);
            keys.push_back({record->nChar, record->nDelete});
            std::free(record); // the receiver frees the key record too
        }
    };
    Type(*edit, u"ab");
    edit->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    edit->SendMessage(WM_KEYDOWN, VK_HOME, 0);
    testkit::DrainPosted();
    // Two characters and Delete, whose key code is 46, give three key records. Home reports kind
    // 34 without one, hence four kinds but three keys.
    EXPECT_EQ(keys, (std::vector<std::pair<int32_t, int32_t>>{{'a', 0}, {'b', 0}, {46, 1}}));
    EXPECT_EQ(Kinds(), (std::vector<int>{31, 31, 31, 34}));
    // Undo is off.
    EXPECT_EQ(edit->SendMessage(kit::EM_UNDO), 0);
    EXPECT_EQ(edit->GetWindowText(), u"ab");
    // A real composition on the inner text widget: kinds 32 then 33, sent.
    spy->Clear();
    // Qt delivers input-method events to the widget that holds the text, so they are sent to the
    // inner widget and not to the edit's own window.
    QWidget* inner = kit::EditInnerWidget(*edit);
    QInputMethodEvent composing(QStringLiteral("ㅎ"), {});
    QCoreApplication::sendEvent(inner, &composing);
    // This event has no composing text left, only a commit string, and so ends the composition.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("한"));
    QCoreApplication::sendEvent(inner, &commit);
    // Read without draining first: both reports must already have arrived while the events were
    // being handled.
    EXPECT_EQ(Kinds(), (std::vector<int>{32, 33}));
    for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
        EXPECT_FALSE(m.posted);
    edit->SendMessage(ZE_EDIT_PASTED);
    testkit::DrainPosted();
    EXPECT_EQ(Kinds().back(), 36);
    // The callback refers to the local list of keys, which is destroyed before the edit is; it
    // must not be reachable by then.
    spy->onMessage = nullptr;
}

TEST_F(RoundEditTest, ADroppedKeyReportFreesItsRecord)
{
    // The parent goes before the posted reports run: the queue frees the
    // records and the key records they carry (the leak checker watches).
    auto edit = Make<CZEIMERoundEditCtrl>();
    Type(*edit, u"xyz");
    edit->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    // No drain before this point, or the reports would be delivered normally and the dropped case
    // would not be reached.
    edit.reset();
    spy.reset();
    testkit::DrainPosted();
}

TEST_F(RoundEditTest, FormattingRectangleHelpers)
{
    auto edit = Make<CZERoundPathEditCtrl>();
    const RECT start{4, 0, 100, 20};
    edit->SetRect(&start);
    // The left edge moves from 4 to 10 and the right edge comes in by the same 6, from 100 to 94.
    // The vertical offset below moves top and bottom together and keeps the height.
    ZE_SetEditRectLeft(*edit, 10);
    RECT r;
    edit->GetRect(&r);
    EXPECT_EQ(r, (RECT{10, 0, 94, 20}));
    ZE_OffsetEditRectVert(*edit, 3);
    edit->GetRect(&r);
    EXPECT_EQ(r, (RECT{10, 3, 94, 23}));
    ZE_SetEditRectLeft(nullptr, 5); // a bad handle changes nothing
}

TEST_F(RoundEditTest, TheInPlaceNumberEditFillsItsParentWithTheTextSelected)
{
    // The caller owns the returned edit. 300 below is the spy's width, and the selection 0 to 2
    // covers both digits of "42".
    std::unique_ptr<CZERoundNumEditCtrl> edit(ZE_CreateRoundNumEdit(spy.get(), 0, u"42", true));
    ASSERT_NE(edit, nullptr);
    RECT w;
    edit->GetWindowRect(&w);
    EXPECT_EQ(w.Width(), 300);
    EXPECT_EQ(GetDlgCtrlID(*edit), 11);
    EXPECT_EQ(GetFocus(), edit->GetSafeHwnd());
    int a = -1, b = -1;
    edit->GetSel(a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(0, 2));
    EXPECT_TRUE(edit->m_nOptions & ZE_EDIT_OPT_MINUS);
    // Without a parent there is nothing to fill, and the answer is null instead of an edit.
    EXPECT_EQ(ZE_CreateRoundNumEdit(nullptr, 0, nullptr, false), nullptr);
}

} // namespace
