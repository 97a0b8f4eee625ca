// The program's message box through the kit's real box and modal run, with
// the test kit answering: captions by language, the three-button limit, the
// common button width, the answers, and CZEMsgBox's button sets.
#include <gtest/gtest.h>

#include <memory>

#include "ZEHotKeyMgr.h"
#include "ZEMessageBox.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/kit/Dialog.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;
using testkit::MessageBoxAnswers;

// Windows need a QApplication, made before any test of the program asks for
// a plain QGuiApplication.
class WindowApp final : public ::testing::Environment {
public:
    void SetUp() override { testkit::EnsureApp(); }
};
::testing::Environment* const g_windowApp = ::testing::AddGlobalTestEnvironment(new WindowApp);

std::vector<std::u16string> Captions(const kit::ShownMessageBox& shown)
{
    std::vector<std::u16string> captions;
    for (const auto& button : shown.buttons)
        captions.push_back(button.caption);
    return captions;
}

class MessageBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        m_resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
    }
    void TearDown() override
    {
        m_resources.reset();
        ZE_ReleaseUIFontCache();
        testkit::DrainPosted();
    }
    std::unique_ptr<CZEUIResources> m_resources;
    testkit::SpyParent m_owner;
};

TEST_F(MessageBoxTest, ButtonCaptionsTakeTheLanguagesAccessKeys)
{
    struct Case {
        int language;
        std::vector<std::u16string> yesNo;
        std::u16string title;
    } const cases[] = {
        {ZE_LANGUAGE_ENGLISH, {u"&Yes", u"&No"}, u"Qor Vantel"},
        {ZE_LANGUAGE_KOREAN, {u"예(&Y)", u"아니요(&N)"}, u"Qor Vantel"},
        {ZE_LANGUAGE_JAPANESE, {u"はい", u"いいえ"}, u"Qor Vantel"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_resources->LoadLanguageModule(c.language));
        MessageBoxAnswers answers({kit::IDYES});
        EXPECT_TRUE(ZE_AskYesNoById(6013, m_owner));
        ASSERT_EQ(answers.Shown().size(), 1u) << c.language;
        const kit::ShownMessageBox& shown = answers.Shown()[0];
        EXPECT_EQ(Captions(shown), c.yesNo) << c.language;
        EXPECT_EQ(shown.caption, c.title);
        CVXWString text;
        m_resources->FindText(6013, text);
        EXPECT_EQ(shown.text, std::u16string(text.GetString()));
        EXPECT_EQ(shown.owner, m_owner.GetSafeHwnd());
    }
    // OK and Cancel likewise.
    ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_KOREAN));
    MessageBoxAnswers answers({kit::IDCANCEL});
    const int okCancel[] = {kit::IDOK, kit::IDCANCEL};
    EXPECT_EQ(ZE_MessageBox(u"x", okCancel, 2, m_owner, u"Title"), kit::IDCANCEL);
    EXPECT_EQ(Captions(answers.Shown()[0]), (std::vector<std::u16string>{u"확인(&O)", u"취소(&C)"}));
    EXPECT_EQ(answers.Shown()[0].caption, u"Title");
}

TEST_F(MessageBoxTest, FourIdsShowThreeAndEveryButtonHasTheCommonWidth)
{
    MessageBoxAnswers answers({kit::IDNO});
    const int four[] = {kit::IDOK, kit::IDCANCEL, kit::IDYES, kit::IDNO};
    // No is not among the shown buttons: the box is closed.
    EXPECT_EQ(ZE_MessageBox(u"Four", four, 4, m_owner, nullptr), kit::IDCANCEL);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(Captions(answers.Shown()[0]), (std::vector<std::u16string>{u"&OK", u"&Cancel", u"&Yes"}));
    // Short captions keep the starting width of 90.
    for (const RECT& rect : answers.Shown()[0].buttonRects)
        EXPECT_EQ(rect.Width(), 90);
}

TEST_F(MessageBoxTest, AWideCaptionWidensEveryButtonToItPlusTwiceTheScaledTen)
{
    MessageBoxAnswers answers({kit::IDOK});
    const int ok[] = {kit::IDOK};
    // 6816 is the longest text the table holds.
    EXPECT_EQ(ZE_MessageBoxSingleButton(u"Wide", ok, m_owner, 6816), kit::IDOK);
    ASSERT_EQ(answers.Shown().size(), 1u);
    const kit::ShownMessageBox& shown = answers.Shown()[0];
    ASSERT_EQ(shown.buttons.size(), 1u);
    EXPECT_EQ(shown.buttons[0].caption, u"Clear Recent List");
    const int expected = ZE_GetTextWidth(u"Clear Recent List", ZE_GetUIFont(9, ZE_FONT_BOLD)) + 2 * ZE_ScaleInt(10);
    ASSERT_GT(expected, 90);
    EXPECT_EQ(shown.buttonRects[0].Width(), expected);
    // Two buttons share the width of the wider caption.
    m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH);
    MessageBoxAnswers two({kit::IDYES});
    const int yesNo[] = {kit::IDYES, kit::IDNO};
    ZE_MessageBox(u"x", yesNo, 2, m_owner, nullptr);
    ASSERT_EQ(two.Shown()[0].buttonRects.size(), 2u);
    EXPECT_EQ(two.Shown()[0].buttonRects[0].Width(), two.Shown()[0].buttonRects[1].Width());
}

TEST_F(MessageBoxTest, AskYesNoIsFalseForNoAndForClosing)
{
    MessageBoxAnswers answers({kit::IDYES, kit::IDNO, MessageBoxAnswers::kClose});
    EXPECT_TRUE(ZE_AskYesNoById(6013, m_owner));
    EXPECT_FALSE(ZE_AskYesNoById(6013, m_owner));
    EXPECT_FALSE(ZE_AskYesNoById(6013, m_owner));
    EXPECT_EQ(answers.Shown().size(), 3u);
    // The owner is enabled again after every run.
    EXPECT_TRUE(IsWindowEnabled(m_owner));
}

TEST_F(MessageBoxTest, MsgBoxSetsAndItsEmptyText)
{
    struct Case {
        int set;
        std::vector<std::u16string> captions;
    } const cases[] = {
        {1, {u"&OK", u"&Cancel"}},
        {2, {u"&Yes", u"&No"}},
        {5, {u"&OK"}},
        {0, {u"&OK"}},
    };
    for (const Case& c : cases) {
        MessageBoxAnswers answers({});
        CZEMsgBox box(m_owner, 6013);
        box.AddText(6036);
        box.m_nButtonSet = c.set;
        EXPECT_EQ(box.Show(), kit::IDCANCEL);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(Captions(answers.Shown()[0]), c.captions) << c.set;
        EXPECT_EQ(answers.Shown()[0].text, u"More Colors...Opacity");
    }
    MessageBoxAnswers none({kit::IDOK});
    CZEMsgBox empty(m_owner);
    EXPECT_EQ(empty.Show(), 2);
    EXPECT_TRUE(none.Shown().empty());
    const int ok[] = {kit::IDOK};
    EXPECT_EQ(ZE_MessageBox(u"x", ok, 0, m_owner, nullptr), 0);
    EXPECT_EQ(ZE_MessageBox(u"x", nullptr, 1, m_owner, nullptr), 0);
    EXPECT_TRUE(none.Shown().empty());
}

TEST_F(MessageBoxTest, MissingTextsGiveEmptyCaptionsAndTheBoxStillShows)
{
    MessageBoxAnswers answers({kit::IDOK, kit::IDOK});
    EXPECT_EQ(ZE_MessageBoxOKById(99999, m_owner), kit::IDOK);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_TRUE(answers.Shown()[0].text.empty());
    m_resources.reset(); // no language module at all
    EXPECT_EQ(ZE_MessageBoxOK(u"Plain", m_owner), kit::IDOK);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_TRUE(answers.Shown()[1].caption.empty());
    EXPECT_EQ(Captions(answers.Shown()[1]), (std::vector<std::u16string>{u""}));
}

TEST_F(MessageBoxTest, TwoChoicesUseTheirOwnCaptionsWithoutAccessKeys)
{
    MessageBoxAnswers answers({2});
    const int ids[] = {kit::IDOK, kit::IDCANCEL};
    EXPECT_EQ(ZE_MessageBoxTwoChoices(u"Choose", ids), kit::IDCANCEL);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(Captions(answers.Shown()[0]), (std::vector<std::u16string>{u"Continue", u"Cancel"}));
    EXPECT_EQ(answers.Shown()[0].caption, u"Qor Vantel");
}

// Keys reach the box as typed keys do: from the focus through the program's
// pre-translation, with its shortcut filter in front (Space, Escape and Enter
// are editor shortcuts too). Every button set answers Enter with its first
// button, Space with the focused one, Escape with the close answer and Alt
// with a button's access key with that button; the key itself ends the run.
TEST_F(MessageBoxTest, KeysAnswerTheBoxInEveryButtonSet)
{
    ZE_CreateHotKeys();
    ZE_InstallAppPreTranslate();
    struct Set {
        std::vector<int> ids;
        std::vector<WPARAM> accessKeys;
    } const sets[] = {
        {{kit::IDOK}, {'O'}},
        {{kit::IDOK, kit::IDCANCEL}, {'O', 'C'}},
        {{kit::IDYES, kit::IDNO}, {'Y', 'N'}},
        {{kit::IDYES, kit::IDNO, kit::IDCANCEL}, {'Y', 'N', 'C'}},
    };
    // Answers the box shown for ids after one key, and whether that key
    // ended its run.
    auto press = [this](const std::vector<int>& ids, UINT message, WPARAM key, bool& ended) {
        ended = false;
        testkit::OnNextModal([&](HWND box) {
            MSG msg;
            msg.hwnd = GetFocus() ? GetFocus() : box;
            msg.message = message;
            msg.wParam = key;
            msg.lParam = 1;
            PreTranslateAndDispatch(&msg);
            auto* dialog = dynamic_cast<kit::Dialog*>(Wnd::FromHandle(box));
            ended = !dialog || !dialog->IsModalRunning();
        });
        return ZE_MessageBox(u"Keys", ids.data(), int(ids.size()), m_owner, nullptr);
    };
    for (const Set& set : sets) {
        const std::string name = "set of " + std::to_string(set.ids.size());
        bool ended = false;
        EXPECT_EQ(press(set.ids, WM_KEYDOWN, VK_RETURN, ended), set.ids.front()) << name;
        EXPECT_TRUE(ended) << name << ": Enter";
        EXPECT_EQ(press(set.ids, WM_KEYDOWN, VK_SPACE, ended), set.ids.front()) << name;
        EXPECT_TRUE(ended) << name << ": Space";
        EXPECT_EQ(press(set.ids, WM_KEYDOWN, VK_ESCAPE, ended), kit::IDCANCEL) << name;
        EXPECT_TRUE(ended) << name << ": Escape";
        for (size_t i = 0; i < set.ids.size(); ++i) {
            EXPECT_EQ(press(set.ids, WM_SYSKEYDOWN, set.accessKeys[i], ended), set.ids[i]) << name;
            EXPECT_TRUE(ended) << name << ": Alt+" << char(set.accessKeys[i]);
        }
        // A letter no caption marks does nothing.
        press(set.ids, WM_SYSKEYDOWN, 'Q', ended);
        EXPECT_FALSE(ended) << name;
    }
    // The Korean captions carry their keys after the text.
    ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_KOREAN));
    bool ended = false;
    EXPECT_EQ(press({kit::IDYES, kit::IDNO}, WM_SYSKEYDOWN, 'N', ended), kit::IDNO);
    EXPECT_TRUE(ended);
    SetPreTranslateHook(nullptr);
    ZE_ReleaseHotKeys();
}

} // namespace
