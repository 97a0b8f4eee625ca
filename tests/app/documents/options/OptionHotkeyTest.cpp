// The shortcut-key page: key capture and its text, assigning, moving a key
// another operation holds (after question 7032), clear-all, a row's delete
// image, the reset, and table entries the page must survive.
#include "OptionFixture.h"

namespace {

using Answers = ui::testkit::MessageBoxAnswers;
// A stored key is one int: the virtual-key code with these modifier bits ORed in, so Ctrl + Shift
// + J is kCtrl | kShift | 'J' and a plain Q is just 'Q'. Zero means that the entry has no key.
constexpr int kCtrl = ZE_HKEY_CTRL, kShift = ZE_HKEY_SHIFT;

// Drives the page by messages and clicks, then reads the result in three places that must agree:
// the manager's table (KeyOf), the text in a list row (RowKey) and the capture field (KeyField).
class OptionHotkey : public OptionFixture {
protected:
    // Opens the dialog and chooses tab 3, so a test can use Hotkey() at once. A test that drops
    // the dialog and opens it again has to repeat both steps.
    void SetUp() override
    {
        OptionFixture::SetUp();
        Open();
        m_dialog->m_pTabBar->ChooseTab(3);
    }
    void TearDown() override
    {
        // The key-down state lives outside the fixture object, so a modifier left down would carry
        // over into the next test of the same process.
        for (int vk : {ui::VK_CONTROL, ui::VK_SHIFT, ui::VK_MENU})
            ui::detail::SetKeyDown(vk, false);
        OptionFixture::TearDown();
    }
    CZEHotKeyMgr& Mgr() { return *ZE_GetHotKeyMgr(); }
    CZEOptionHotkeyBaseDlg& List(int group) { return *Hotkey().m_lists[size_t(group)]; }
    void SelectGroup(int group) { Hotkey().m_pGroups->SelectGroup(group); }
    void SelectRow(int group, int row)
    {
        SelectGroup(group);
        CZEOptionHotkeyBaseDlg& list = List(group);
        list.m_list.SetCurSel(row);
        // Sent by hand because, by the Win32 list box convention, selecting a row from code
        // notifies nobody. The notification code goes in the high word and the control id in the
        // low word.
        list.SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::kit::LBN_SELCHANGE << 16) | CZEOptionHotkeyBaseDlg::ID_LIST),
                         reinterpret_cast<ui::LPARAM>(list.m_list.GetSafeHwnd()));
    }
    // Presses a key with modifiers through the page's pre-translation.
    void Press(int vk, bool ctrl = false, bool shift = false)
    {
        // The message built below carries only the key, so the modifiers must already be down when
        // the page translates it. Both are released afterwards, whatever was passed in.
        ui::detail::SetKeyDown(ui::VK_CONTROL, ctrl);
        ui::detail::SetKeyDown(ui::VK_SHIFT, shift);
        ui::MSG msg{};
        msg.hwnd = Hotkey().m_edtKey.GetSafeHwnd();
        msg.message = ui::WM_KEYDOWN;
        msg.wParam = ui::WPARAM(vk);
        Hotkey().PreTranslateMessage(&msg);
        ui::detail::SetKeyDown(ui::VK_CONTROL, false);
        ui::detail::SetKeyDown(ui::VK_SHIFT, false);
    }
    std::u16string KeyField() { return Hotkey().m_edtKey.GetWindowText(); }
    bool AssignEnabled() { return ui::IsWindowEnabled(Hotkey().m_btnAssign.GetSafeHwnd()); }
    void Assign() { Click(Hotkey(), CZEOptionPageHotkey::ID_ASSIGN); }
    // An empty result covers two cases: a row without an extra item and one whose extra text is
    // empty.
    std::u16string RowKey(int group, int row)
    {
        const CZESubListItem* extra = List(group).m_list.GetItemExtra(row);
        return extra ? extra->strText : std::u16string();
    }
    // The index counts through the whole table, not within a group: row r of group g is
    // m_groupStart[g] + r. Group 0 starts at 0, so there its row numbers serve directly. Writing
    // through the reference changes the table alone; the list keeps its old text until the page
    // refreshes it.
    int& KeyOf(int index) { return Mgr().m_rows[size_t(index)].nKey; }
};

} // namespace

TEST_F(OptionHotkey, CapturedKeysShowTheirTextAndEnableAssign)
{
    SelectRow(0, 0);
    EXPECT_EQ(KeyField(), u"Ctrl + N");
    struct Case {
        int vk;
        bool ctrl, shift;
        std::u16string shown;
        bool assign;
    } const cases[] = {
        {ui::VK_CONTROL, true, false, u"", false}, // Ctrl alone
        {ui::VK_SHIFT, false, true, u"", false},
        {ui::VK_F1 + 4, true, true, u"Ctrl + Shift + F5", true},
        {'K', false, false, u"K", true},
        {ui::VK_TAB, false, false, u"", false}, // no shortcut key
        {ui::VK_SPACE, true, false, u"Ctrl + Space", true},
    };
    // The presses share one page without selecting the row again, so the order of the cases
    // matters. Tab comes after an accepted K and must empty the field and disable Assign, not
    // leave K standing.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.vk));
        Press(c.vk, c.ctrl, c.shift);
        EXPECT_EQ(KeyField(), c.shown);
        EXPECT_EQ(bool(AssignEnabled()), c.assign);
    }
}

TEST_F(OptionHotkey, WithoutASelectedRowNothingIsCaptured)
{
    EXPECT_EQ(KeyField(), U(Narrow(ZE_GetResText(7089))));
    EXPECT_FALSE(ui::IsWindowEnabled(Hotkey().m_edtKey.GetSafeHwnd()));
    // Press calls the pre-translation directly, so the disabled field does not stop the key. The
    // page itself has to ignore it for want of a selected row.
    Press('K');
    EXPECT_EQ(List(0).m_nCaptured, 0);
    EXPECT_FALSE(AssignEnabled());
}

TEST_F(OptionHotkey, AFreeKeyIsAssignedWithoutAQuestion)
{
    // With no answers prepared, the empty record of shown boxes below proves that the assignment
    // went through unasked.
    Answers answers({});
    SelectRow(0, 0);
    Press('J', true, true);
    Assign();
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(KeyOf(0), kCtrl | kShift | 'J');
    EXPECT_EQ(RowKey(0, 0), u"Ctrl + Shift + J");
}

TEST_F(OptionHotkey, AnotherGroupsKeyMovesAfterYesAndStaysAfterNo)
{
    // Row 0 of group 1 holds Q ("Add to End of Track").
    const int owner = Mgr().m_groupStart[1];
    ASSERT_EQ(KeyOf(owner), 'Q');
    // No has to come first: it must leave both entries as they were, so that the Yes pass starts
    // from the same Q and Ctrl + O.
    for (int answer : {ui::kit::IDNO, ui::kit::IDYES}) {
        SCOPED_TRACE(answer);
        Answers answers({answer});
        SelectRow(0, 1);
        Press('Q');
        Assign();
        ASSERT_EQ(answers.Shown().size(), 1u);
        CVXWString question;
        question.Format(ZE_GetResText(7032).GetString(), ZE_GetResText(6123).GetString(),
                        ZE_GetResText(6081).GetString());
        EXPECT_EQ(answers.Shown()[0].text, std::u16string(question.GetString()));
        // After Yes the owner's entry drops to 0 and row 1 trades its Ctrl + O for Q, so one key
        // never sits on two entries. After No both sides keep what they had, in the table and in
        // the lists.
        const bool moved = answer == ui::kit::IDYES;
        EXPECT_EQ(KeyOf(owner), moved ? 0 : int('Q'));
        EXPECT_EQ(RowKey(1, 0), moved ? u"" : u"Q");
        EXPECT_EQ(KeyOf(1), moved ? int('Q') : kCtrl | 'O');
        EXPECT_EQ(RowKey(0, 1), moved ? u"Q" : u"Ctrl + O");
    }
}

// Row 3 already holds Ctrl + S, so the key's owner is the selected row itself. Treating that as a
// conflict would ask a needless question, or clear the key just given.
TEST_F(OptionHotkey, TheRowsOwnKeyAsksNothingAndChangesNothing)
{
    Answers answers({});
    SelectRow(0, 3);
    Press('S', true);
    Assign();
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(KeyOf(3), kCtrl | 'S');
    EXPECT_EQ(RowKey(0, 3), u"Ctrl + S");
}

TEST_F(OptionHotkey, ClearAllAsksOnlyWhenTheGroupHasKeys)
{
    const int start = Mgr().m_groupStart[2], count = Mgr().m_groupCount[2];
    SelectGroup(2);
    {
        // The block ends the first set of answers before the second is made, so each one counts
        // the boxes of its own click only.
        Answers answers({ui::kit::IDYES});
        Click(Hotkey(), CZEOptionPageHotkey::ID_CLEAR_ALL);
        EXPECT_EQ(answers.Shown().size(), 1u);
    }
    for (int i = start; i < start + count; ++i)
        EXPECT_EQ(KeyOf(i), 0) << i;
    for (int row = 0; row < count; ++row)
        EXPECT_EQ(RowKey(2, row), u"") << row;
    EXPECT_NE(KeyOf(0), 0) << "other groups keep their keys";
    // A Yes stands ready but must stay unused: with every key of the group at 0 there is nothing
    // to clear, and so nothing to ask.
    Answers answers({ui::kit::IDYES});
    Click(Hotkey(), CZEOptionPageHotkey::ID_CLEAR_ALL);
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(OptionHotkey, ARowsDeleteImageClearsItsKeyAtOnce)
{
    SelectRow(0, 2);
    // wParam 0 with the row in lParam is what the list handles as a click on the delete image. The
    // key goes without Assign, and since the row is selected, the field and any captured key are
    // reset as well.
    List(0).SendMessage(ui::ZE_CTRL_NOTIFY2, 0, 2);
    EXPECT_EQ(KeyOf(2), 0);
    EXPECT_EQ(RowKey(0, 2), u"");
    EXPECT_EQ(KeyField(), U(Narrow(ZE_GetResText(7089))));
    EXPECT_FALSE(AssignEnabled());
    EXPECT_EQ(List(0).m_nCaptured, 0);
    // Another wParam, or a row that does not exist, changes nothing.
    List(0).SendMessage(ui::ZE_CTRL_NOTIFY2, 1, 3);
    // Row 500 is past the end of the list, so the handler has to check the row before it turns it
    // into a table index.
    List(0).SendMessage(ui::ZE_CTRL_NOTIFY2, 0, 500);
    EXPECT_EQ(KeyOf(3), kCtrl | 'S');
}

TEST_F(OptionHotkey, AMovedKeyLeavesTheListThatShowsItsOwner)
{
    const int start = Mgr().m_groupStart[2], count = Mgr().m_groupCount[2];
    int row = 0;
    // Not every row need have a key, so this looks for the first that shows one; clearing an empty
    // row would prove nothing.
    while (row < count && RowKey(2, row).empty())
        ++row;
    ASSERT_LT(row, count) << "group 2 shows a key";
    // Takes the operation and the table index, not the row. Group 2 has not been selected here,
    // yet its list must lose the text too.
    CZEOptionPageHotkey::ClearKeyOwner(Mgr().m_rows[size_t(start + row)].nOper, start + row);
    EXPECT_EQ(KeyOf(start + row), 0);
    EXPECT_EQ(RowKey(2, row), u"");
    // An entry after group 2's rows changes only its key code.
    const int last = int(Mgr().m_rows.size()) - 1;
    // The last entry has to lie beyond group 2's range, otherwise the row count below would not
    // show that the list was left alone.
    ASSERT_GE(last, start + count);
    ASSERT_NE(KeyOf(last), 0);
    CZEOptionPageHotkey::ClearKeyOwner(Mgr().m_rows[size_t(last)].nOper, last);
    EXPECT_EQ(KeyOf(last), 0);
    EXPECT_EQ(List(2).m_list.GetCount(), count);
    // Group 1's entries go through group 1's list; -1 clears nothing.
    const int first1 = Mgr().m_groupStart[1];
    CZEOptionPageHotkey::ClearKeyOwner(0, -1);
    EXPECT_EQ(KeyOf(first1), 'Q');
    CZEOptionPageHotkey::ClearKeyOwner(Mgr().m_rows[size_t(first1)].nOper, first1);
    EXPECT_EQ(KeyOf(first1), 0);
    EXPECT_EQ(RowKey(1, 0), u"");
}

TEST_F(OptionHotkey, ResetBringsEveryDefaultKeyBackWithoutAQuestion)
{
    // Both changes go straight into the table, behind the page's back, so the reset has to restore
    // the entries and also refresh the text of both lists, including group 0, which is not the
    // selected one.
    KeyOf(0) = 0;
    KeyOf(Mgr().m_groupStart[1]) = kCtrl | kShift | 'Z';
    Hotkey().m_pGroups->SelectGroup(1);
    Answers answers({});
    Click(Hotkey(), CZEOptionPageHotkey::ID_RESET);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(KeyOf(0), kCtrl | 'N');
    EXPECT_EQ(RowKey(0, 0), u"Ctrl + N");
    EXPECT_EQ(RowKey(1, 0), u"Q");
    EXPECT_EQ(Hotkey().m_pGroups->m_nCurrent, 1) << "the page's own reset keeps the group";
}

TEST_F(OptionHotkey, EntriesWithUnknownOperationsOrKeysAreSurvived)
{
    // An entry without an operation, and key codes no shortcut key has.
    Mgr().m_rows[4].nOper = -1;
    KeyOf(5) = 0x7FFFFFFF;
    KeyOf(6) = 5;
    // The damaged entries are in the table but not yet in the lists. Opening the dialog again
    // makes the page build its rows from them.
    m_dialog.reset();
    Open();
    m_dialog->m_pTabBar->ChooseTab(3);
    // A key code without a text gives an empty row, the same as no key at all.
    EXPECT_EQ(RowKey(0, 5), u"");
    EXPECT_EQ(RowKey(0, 6), u"");
    SelectRow(0, 4);
    EXPECT_EQ(KeyField(), U(Narrow(ZE_GetResText(7089))));
    EXPECT_FALSE(ui::IsWindowEnabled(Hotkey().m_edtKey.GetSafeHwnd()));
    EXPECT_FALSE(AssignEnabled());
    // A key pressed on it can still be given.
    Press('J', true);
    // Only the missing operation disables the field; the row is still selected, and that is enough
    // for a capture. Assign then writes Ctrl + J into the entry although its operation is still
    // -1.
    EXPECT_TRUE(AssignEnabled());
    Assign();
    EXPECT_EQ(KeyOf(4), kCtrl | 'J');
    // The owner search walks the whole table, past the shown groups.
    int index = 0;
    std::u16string name;
    // The return value is the operation and index receives the table position, here the last
    // entry. When nobody holds the key, both come back as -1, so an old index cannot be mistaken
    // for a hit.
    EXPECT_EQ(CZEOptionPageHotkey::FindKeyOwner(ui::VK_ESCAPE, &index, &name), 57);
    EXPECT_EQ(index, int(Mgr().m_rows.size()) - 1);
    EXPECT_EQ(CZEOptionPageHotkey::FindKeyOwner(kCtrl | kShift | ui::VK_F1, &index, &name), -1);
    EXPECT_EQ(index, -1);
}

TEST_F(OptionHotkey, ThePageRegistersItsCallbacksWhileItLives)
{
    ASSERT_EQ(Mgr().m_callbacks.size(), 1u);
    EXPECT_EQ(Mgr().m_callbacks[0].find, &CZEOptionPageHotkey::FindKeyOwner);
    // The manager keeps plain function pointers, so the page must take its entry out as it goes.
    // Without a page the search answers -1 even for Q, and on that path it accepts null outputs.
    m_dialog.reset();
    EXPECT_TRUE(Mgr().m_callbacks.empty());
    EXPECT_EQ(CZEOptionPageHotkey::FindKeyOwner('Q', nullptr, nullptr), -1);
}
