// The options dialog's frame and its General page: choosing tabs, closing
// (which always saves), reset-all, the language change with its restart
// request, and the General page's values, name rules, folder and reset.
#include "OptionFixture.h"

namespace {

using Answers = ui::testkit::MessageBoxAnswers;
constexpr int kYes = ui::kit::IDYES, kNo = ui::kit::IDNO;

// Adds the modal run to the shared fixture. Both RunModal and Open replace m_dialog, so a test
// uses one or the other, and the page accessors refer to the latest dialog.
class OptionDialog : public OptionFixture {
protected:
    // Runs the dialog modally over the spy with act inside.
    intptr_t RunModal(const std::function<void(CZEOptionDlg&)>& act)
    {
        // The callback is registered before DoModal because that call does not return until the
        // dialog ends. The dialog stays in m_dialog afterwards, so its restart flag can still be
        // read. The ran flag fails the test if the callback was never reached, since the checks
        // inside act would otherwise be skipped silently.
        m_dialog = std::make_unique<CZEOptionDlg>(&m_spy);
        bool ran = false;
        ui::testkit::OnNextModal([&](ui::HWND) {
            ui::testkit::DrainPosted();
            ran = true;
            act(*m_dialog);
        });
        const intptr_t result = m_dialog->DoModal();
        EXPECT_TRUE(ran);
        return result;
    }
    // Replaces the whole text of the field and then drains the posted messages, so that the store
    // can be compared straight after the call.
    void TypeName(const std::string& text)
    {
        General().m_edtName.SetWindowText(U(text).c_str());
        ui::testkit::DrainPosted();
    }
};

} // namespace

TEST_F(OptionDialog, TabsChooseTheirPagesAndTheShownTabChangesNothing)
{
    CZEOptionDlg& dialog = Open();
    EXPECT_EQ(Tabs().m_nActivePage, 0);
    EXPECT_TRUE(General().IsWindowVisible());
    struct Case {
        int tab, page;
    } const cases[] = {{2, 2}, {2, 2}, {3, 3}, {1, 1}, {0, 0}};
    // Tab 2 comes twice in the list: choosing the tab already shown must leave its page visible
    // and the others hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        dialog.m_pTabBar->ChooseTab(c.tab);
        EXPECT_EQ(Tabs().m_nActivePage, c.page);
        EXPECT_EQ(dialog.m_pTabBar->m_nCurrent, c.tab);
        EXPECT_TRUE(Tabs().GetPage(c.page)->IsWindowVisible());
        for (int other = 0; other < 4; ++other) {
            if (other != c.page) {
                EXPECT_FALSE(Tabs().GetPage(other)->IsWindowVisible()) << other;
            }
        }
    }
    // An id that is no tab is ignored.
    dialog.SendMessage(ui::ZE_CTRL_NOTIFY, 4, 12345);
    // The last case chose page 0, so page 0 is still what must be active after the unknown id
    // 12345.
    EXPECT_EQ(Tabs().m_nActivePage, 0);
    // The strip names the pages; the Save page's tab is no "Save Project".
    std::vector<std::string> texts;
    for (CZEButton& button : dialog.m_pTabBar->m_buttons)
        texts.push_back(ZE_ToUtf8(button.GetWindowText().c_str()));
    EXPECT_EQ(texts, (std::vector<std::string>{"General", "Edit", "Save", "Shortcut Keys"}));
}

TEST_F(OptionDialog, EveryPageLaysItselfOutForItsSize)
{
    CZEOptionDlg& dialog = Open();
    ui::RECT window{};
    dialog.GetWindowRect(&window);
    // The window grows by 120 units in width and 60 in height, so a page that kept its first
    // layout would have its button in the wrong place.
    const int wider = window.right - window.left + ZE_ScaleInt(120);
    dialog.SetWindowPos(nullptr, 0, 0, wider, window.bottom - window.top + ZE_ScaleInt(60),
                        ui::SWP_NOMOVE | ui::SWP_NOZORDER);
    ui::testkit::DrainPosted();
    // Listed in page order, since the loop uses the same index for the tab, the page and the
    // button id.
    const int resetIds[] = {CZEOptionPageGeneral::ID_RESET, CZEOptionPageEdit::ID_RESET,
                            CZEOptionPageSave::ID_RESET, CZEOptionPageHotkey::ID_RESET};
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        dialog.m_pTabBar->ChooseTab(page);
        CZEOptionBaseDlg& shown = *Tabs().GetPage(page);
        ui::RECT client{};
        shown.GetClientRect(&client);
        ASSERT_GT(client.right, 0);
        // The reset button keeps its margin from the page's right edge.
        ui::RECT reset{};
        const ui::HWND button = ui::GetDlgItem(shown.GetSafeHwnd(), resetIds[page]);
        ui::GetWindowRect(button, &reset);
        // GetWindowRect answers in screen coordinates, so the corner is converted to the page's
        // own before it is compared with the client width.
        ui::POINT corner{reset.left, reset.top};
        ui::ScreenToClient(shown.GetSafeHwnd(), &corner);
        // The button's left edge lies 24 + 18 = 42 units in from the page's right edge: at a scale
        // of one, a page 600 wide puts it at 558. The two values are scaled separately, as
        // rounding their sum once could differ by a pixel.
        EXPECT_EQ(corner.x, client.right - ZE_ScaleInt(24) - ZE_ScaleInt(18));
        EXPECT_EQ(corner.y, ZE_ScaleInt(12));
    }
}

TEST_F(OptionDialog, TabsTooWideForTheStripShowOnlyTheFirstRow)
{
    CZEOptionDlg& dialog = Open();
    CZEOptionTabBar& bar = *dialog.m_pTabBar;
    // While all tabs fit, the shown row is -1 and every button is visible. Once they do not fit,
    // it is a row's index, here 0.
    EXPECT_EQ(bar.m_nShownRow, -1);
    for (CZEButton& button : bar.m_buttons)
        EXPECT_TRUE(button.IsWindowVisible());
    bar.m_nLaidOut = 0;
    bar.Layout(ZE_ScaleInt(150));
    ASSERT_EQ(bar.m_nShownRow, 0);
    ASSERT_FALSE(bar.m_rowBreaks.empty());
    // Each break is the index just past the end of a row, so the last one equals the four buttons.
    // Breaks of 2 and 4, for example, would show buttons 0 and 1 and hide 2 and 3.
    const int firstRowEnd = bar.m_rowBreaks.front();
    EXPECT_GE(firstRowEnd, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bool(bar.m_buttons[size_t(i)].IsWindowVisible()), i < firstRowEnd) << i;
    EXPECT_EQ(bar.m_rowBreaks.back(), 4);
}

TEST_F(OptionDialog, EveryWayOfClosingSavesTheSettings)
{
    enum class Way { Button, TitleBar, Escape };
    for (Way way : {Way::Button, Way::TitleBar, Way::Escape}) {
        SCOPED_TRACE(int(way));
        // Removed before each round, so the file found afterwards was written by this way of
        // closing and not by the one before.
        std::filesystem::remove(Narrow(m_store->GetFilePath()));
        const intptr_t result = RunModal([&](CZEOptionDlg& dialog) {
            dialog.m_pTabBar->ChooseTab(1);
            // Two kinds of setting are changed: a duration that has to arrive in the option file,
            // and the exit choice, which has to arrive in the registry.
            Edit().m_numRows[3].SetValue(9, true); // the titles' row
            ui::testkit::DrainPosted();
            Choose(General(), General().m_cmbExit, 1);
            switch (way) {
            case Way::Button: Click(dialog, CZEOptionDlg::ID_CLOSE); break;
            case Way::TitleBar: dialog.SendMessage(ui::WM_CLOSE); break;
            case Way::Escape: {
                ui::MSG msg{};
                // The key press is addressed to the page and not to the dialog, as it would be
                // with the focus on a page. It goes through the pre-translation step, where the
                // dialog has to pick it up.
                msg.hwnd = Edit().GetSafeHwnd();
                msg.message = ui::WM_KEYDOWN;
                msg.wParam = ui::VK_ESCAPE;
                ui::PreTranslateAndDispatch(&msg);
                ui::testkit::DrainPosted();
                break;
            }
            }
        });
        // Even Escape and the title bar end with IDOK, as there is no way of leaving that drops
        // the changes.
        EXPECT_EQ(result, ui::kit::IDOK);
        EXPECT_NE(OptionFile().find("<CRSetTXUnitArr Duration=\"9\""), std::string::npos);
        EXPECT_EQ(RegistryDword(u"ExitType"), 1u);
        EXPECT_EQ(m_dialog->m_bRestart, 0);
    }
}

TEST_F(OptionDialog, ResetAllAnsweredNoKeepsEveryValue)
{
    // The values are set before the dialog opens, so the pages show them too. The last check
    // compares the Edit page's row as well as the store.
    m_store->SetValue(7, 0, int32_t(9));
    m_store->SetValue(5, 2, CVXWString(u"Mine_"));
    m_store->SetValue(6, 1, int32_t(12));
    ZE_GetHotKeyMgr()->m_rows[0].nKey = 0;
    CZEOptionDlg& dialog = Open();
    // Holds the prepared answers for the message boxes and records what was shown, so it must
    // exist before the click that asks.
    Answers answers({kNo});
    Click(dialog, CZEOptionDlg::ID_RESET_ALL);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, U(Narrow(ZE_GetResText(6680))));
    EXPECT_EQ(Value<int32_t>(7, 0), 9);
    EXPECT_EQ(Text(5, 2), "Mine_");
    EXPECT_EQ(Value<int32_t>(6, 1), 12);
    EXPECT_EQ(ZE_GetHotKeyMgr()->m_rows[0].nKey, 0);
    EXPECT_EQ(Edit().m_numRows[3].m_nValue, 9);
}

TEST_F(OptionDialog, ResetAllKeepsLanguageAndDialogAndRefreshesEveryPage)
{
    // The language is stored from 1 while the combo counts from 0, so the stored 3 is item 2 in
    // the check below.
    m_store->SetValue(4, 0, uint8_t(3));
    m_store->SetValue(7, 0, int32_t(9));
    m_store->SetValue(5, 2, CVXWString(u"Mine_"));
    m_store->SetValue(5, 8, uint8_t(1));
    m_store->SetValue(6, 0, int32_t(0));
    ZE_GetHotKeyMgr()->m_rows[0].nKey = 0;
    CZEOptionDlg& dialog = Open();
    // Leaves the shortcut page on group 2, so the return to group 0 shows that the reset rebuilt
    // the page's selection as well as the keys.
    dialog.m_pTabBar->ChooseTab(3);
    Hotkey().m_pGroups->SelectGroup(2);
    // Drops what was handed over during the start and the opening, so that a match at the end can
    // come only from the reset.
    m_handed.clear();
    Answers answers({kYes});
    Click(dialog, CZEOptionDlg::ID_RESET_ALL);
    ui::testkit::DrainPosted();
    EXPECT_TRUE(ui::IsWindow(m_dialog->GetSafeHwnd()));
    EXPECT_EQ(Value<uint8_t>(4, 0), 3);
    EXPECT_EQ(General().m_cmbLanguage.GetCurSel(), 2);
    EXPECT_EQ(Edit().m_numRows[3].m_nValue, 4);
    EXPECT_EQ(Edit().m_cmbDrop.GetCurSel(), 0);
    EXPECT_EQ(Save().m_strPrefix, u"QorVantel_");
    EXPECT_EQ(Save().m_chkBackup.GetCheck(), 1);
    // The key was set to 0 before the reset, so any other value shows that a default key is back.
    EXPECT_NE(ZE_GetHotKeyMgr()->m_rows[0].nKey, 0);
    EXPECT_EQ(Hotkey().m_pGroups->m_nCurrent, 0);
    EXPECT_EQ(Hotkey().m_pCurrentList, Hotkey().m_lists[0].get());
    // The engine has the default durations again.
    EXPECT_NE(std::find(m_handed.begin(), m_handed.end(), std::tuple{4, 16, 4}), m_handed.end());
}

TEST_F(OptionDialog, ALanguageChangeSavesEndsWithOkAndAsksForARestart)
{
    // A custom project name is given first because the language change clears it. The empty
    // PrefixProj in the file then shows that the clearing happens before the save.
    m_store->SetValue(5, 1, CVXWString(u"Holiday"));
    Answers answers({kYes});
    const intptr_t result = RunModal([&](CZEOptionDlg&) {
        // Nothing here closes the dialog: the confirmed language change itself has to end the
        // modal run.
        Choose(General(), General().m_cmbLanguage, 0); // Korean
        ui::testkit::DrainPosted();
    });
    EXPECT_EQ(result, ui::kit::IDOK);
    EXPECT_EQ(m_dialog->m_bRestart, 1);
    EXPECT_EQ(Value<uint8_t>(4, 0), 1);
    EXPECT_EQ(Text(5, 1), "");
    EXPECT_EQ(RegistryDword(u"LanguageType"), 1u);
    EXPECT_NE(OptionFile().find("PrefixProj=\"\""), std::string::npos);
}

TEST_F(OptionDialog, TheSameLanguageAsksNothingAndNoRestoresTheCombo)
{
    m_store->SetValue(5, 1, CVXWString(u"Holiday"));
    Open();
    {
        // No answers are prepared, as no question is expected. The block ends this object's life
        // before the next one is made for the real change.
        Answers answers({});
        Choose(General(), General().m_cmbLanguage, 1); // English, as shown
        EXPECT_TRUE(answers.Shown().empty());
    }
    Answers answers({kNo});
    Choose(General(), General().m_cmbLanguage, 2);
    ui::testkit::DrainPosted();
    EXPECT_EQ(answers.Shown().size(), 1u);
    // The fixture stores language 2, which is item 1. After the refusal, the combo has to go back
    // from item 2 to that item, and the name, which a confirmed change would clear, has to stay.
    EXPECT_EQ(General().m_cmbLanguage.GetCurSel(), 1);
    EXPECT_EQ(Value<uint8_t>(4, 0), 2);
    EXPECT_EQ(Text(5, 1), "Holiday");
    EXPECT_TRUE(ui::IsWindow(m_dialog->GetSafeHwnd()));
    EXPECT_EQ(m_dialog->m_bRestart, 0);
}

TEST_F(OptionDialog, TheProjectNameIsTrimmedAndRefusesForbiddenCharacters)
{
    m_store->SetValue(5, 1, CVXWString(u"Holiday"));
    Open();
    // The cases build on each other: a refused text leaves the name stored by an earlier row. A
    // forbidden character refuses the whole text and is not stripped, so "a*b" does not become
    // "ab". An empty text is accepted and clears the name.
    struct Case {
        std::string typed;
        std::string stored;
    } const cases[] = {
        {"  Summer trip  ", "Summer trip"},
        {"Summer:trip", "Summer trip"},   // refused: the stored name stays
        {"a*b", "Summer trip"},
        {"what?", "Summer trip"},
        {"\"quoted\"", "Summer trip"},
        {"\tTabs\t", "Tabs"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeName(c.typed);
        EXPECT_EQ(Text(5, 1), c.stored);
    }
    // Typed characters the file names refuse never reach the field.
    TypeName("Trip");
    // Puts the caret after the four letters, so a character that got through would turn the field
    // into "Trip|".
    General().m_edtName.SetSel(4, 4);
    General().m_edtName.SendMessage(ui::WM_CHAR, u'|', 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(General().m_edtName.GetWindowText(), u"Trip");
    EXPECT_EQ(Text(5, 1), "Trip");
}

TEST_F(OptionDialog, AnEmptyNameShowsTheDefaultButStaysEmpty)
{
    m_store->SetValue(5, 1, CVXWString());
    Open();
    // The default is only displayed. The store stays empty, so showing the page does not turn the
    // default into a name the user chose.
    EXPECT_EQ(General().m_edtName.GetWindowText(), U(Narrow(ZE_GetResText(6808))));
    EXPECT_EQ(Text(5, 1), "");
}

TEST_F(OptionDialog, GeneralChoicesGoIntoTheStoreAtOnce)
{
    Open();
    // The store is read right after each action with the dialog still open, so these choices do
    // not wait for the save on closing. The two check boxes are stored as int32_t and the exit
    // choice as uint8_t, and Value must be asked for the matching type.
    Tick(General(), General().m_chkInitLayout, true);
    EXPECT_EQ(Value<int32_t>(5, 6), 1);
    Tick(General(), General().m_chkTrackExtend, false);
    EXPECT_EQ(Value<int32_t>(5, 7), 0);
    Choose(General(), General().m_cmbExit, 2);
    EXPECT_EQ(Value<uint8_t>(4, 8), 2);
}

TEST_F(OptionDialog, TheProjectFolderTakesAWritableChoiceOnly)
{
    const std::string before = Text(4, 1);
    Open();
    struct Case {
        std::string answer;
        bool writable;
        bool taken;
    } const cases[] = {
        {Folder("Projects"), true, true},
        {"", true, false}, // cancelled
        {kUnwritable, false, false},
    };
    // Carries over from case to case: after the first row, the cancelled and the unwritable choice
    // must both leave the new folder in place, not the one from before the test.
    std::string expected = before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // An answer is ready in every case, but the count below expects a box only for the
        // unwritable folder. Cancelling stays silent.
        Answers answers({ui::kit::IDOK});
        // Has to be set before the button message, which opens the folder dialog. An empty answer
        // stands for cancelling it.
        ui::testkit::AnswerNextFileDialog(U(c.answer));
        General().SendMessage(ui::ZE_EDIT_BUTTON_CLICK, reinterpret_cast<ui::WPARAM>(&General().m_edtFolder), 2);
        ui::testkit::DrainPosted();
        if (c.taken)
            expected = c.answer;
        EXPECT_EQ(Text(4, 1), expected);
        EXPECT_EQ(Narrow(CVXWString(General().m_edtFolder.GetWindowText().c_str())), expected);
        EXPECT_EQ(answers.Shown().size(), c.writable ? 0u : 1u);
        if (!c.writable && !answers.Shown().empty()) {
            EXPECT_EQ(answers.Shown()[0].text, U(Narrow(ZE_GetResText(7901))));
        }
    }
}

TEST_F(OptionDialog, TheGeneralResetKeepsTheLanguage)
{
    // Every value starts away from its default, so each check below shows a real change, except
    // the language, which must still be 3.
    m_store->SetValue(4, 0, uint8_t(3));
    m_store->SetValue(4, 1, CVXWString(U(Folder("Elsewhere")).c_str()));
    m_store->SetValue(4, 8, uint8_t(2));
    m_store->SetValue(5, 1, CVXWString(u"Holiday"));
    m_store->SetValue(5, 6, int32_t(1));
    m_store->SetValue(5, 7, int32_t(0));
    Open();
    Click(General(), CZEOptionPageGeneral::ID_RESET);
    // The default folder is asked for at run time, as it lies in this test's private home.
    CVXWString userData;
    ASSERT_TRUE(ZE_GetUserDataFolder(userData));
    EXPECT_EQ(Text(4, 1), Narrow(userData));
    EXPECT_EQ(Value<uint8_t>(4, 8), 0);
    EXPECT_EQ(Text(5, 1), "");
    EXPECT_EQ(Value<int32_t>(5, 6), 0);
    EXPECT_EQ(Value<int32_t>(5, 7), 1);
    EXPECT_EQ(Value<uint8_t>(4, 0), 3);
    // The controls are checked besides the store, because a reset that changed only the store
    // would leave the old choices on the page.
    EXPECT_EQ(General().m_cmbExit.GetCurSel(), 0);
    EXPECT_EQ(General().m_chkTrackExtend.GetCheck(), 1);
}
