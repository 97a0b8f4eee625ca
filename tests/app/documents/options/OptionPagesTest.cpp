// The Edit and Save pages: default durations reach the store and the engine
// at once, out-of-range durations show clamped, the drop mode, the export
// naming bits, the snapshot name, the auto-backup switch and interval, the
// folders and both pages' resets.
#include "OptionFixture.h"

namespace {

using Answers = ui::testkit::MessageBoxAnswers;

// Adds the steps both pages' tests share. Results are read from the store through Value and Text,
// and from m_handed, the record of what was passed to the engine.
class OptionPages : public OptionFixture {
protected:
    // The user changes a number box: it keeps the value in range and reports.
    static void Change(CZEIntNumCtrl& box, int value)
    {
        // The messages posted by the change are run before returning, so the caller's next line
        // can already read the store.
        box.SetValue(value, true);
        ui::testkit::DrainPosted();
    }
    // Looks through everything recorded since m_handed was last cleared, in any position. A test
    // that wants to credit one action has to clear the record just before it.
    bool Handed(int section, int key, int32_t value) const
    {
        return std::find(m_handed.begin(), m_handed.end(), std::tuple{section, key, value}) != m_handed.end();
    }
    // Values come in the order of the rows on the page, which is not the order of the store's
    // keys: row 3 holds key 0.
    std::vector<int> ShownDurations()
    {
        std::vector<int> shown;
        for (CZEIntNumCtrl& box : Edit().m_numRows)
            shown.push_back(box.m_nValue);
        return shown;
    }
};

} // namespace

TEST_F(OptionPages, EachDurationBoxStoresItsKindAndHandsItToTheEngineAtOnce)
{
    Open();
    // Rows top to bottom: motion pictures, pictures, colour backgrounds,
    // titles, shapes, transitions, clip transitions.
    const int keys[] = {1, 2, 3, 0, 4, 5, 6};
    // Each row gets its own value, so a swapped pair would show. Row 3, for example, gets 10,
    // which must land in the store under key 0 and reach the engine as (4, 16) = 10.
    for (size_t row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        m_handed.clear();
        Change(Edit().m_numRows[row], 7 + int(row));
        EXPECT_EQ(Value<int32_t>(7, keys[row]), 7 + int(row));
        EXPECT_TRUE(Handed(4, 16 + keys[row], 7 + int(row)));
    }
    // The text unit's default: 7 in the store, (4, 16) = 7 for the engine.
    Change(Edit().m_numRows[3], 7);
    // The loop left 10 here, so 7 is a real change. The record was last cleared for row 6, so the
    // match below can only come from this change.
    EXPECT_EQ(Value<int32_t>(7, 0), 7);
    EXPECT_TRUE(Handed(4, 16, 7));
    // The dialog is still open, which shows that the values took effect without closing it.
    EXPECT_TRUE(ui::IsWindow(m_dialog->GetSafeHwnd()));
}

TEST_F(OptionPages, DurationsOutsideTheRangeShowClampedAndStayStored)
{
    // Key 2 is shown by row 1 and key 4 by row 4. Opening clamps only what the boxes show: 0
    // appears as 1 and 100000 as the maximum, while the store keeps both until the user changes a
    // box.
    m_store->SetValue(7, 2, int32_t(0));
    m_store->SetValue(7, 4, int32_t(100000));
    Open();
    EXPECT_EQ(Edit().m_numRows[1].m_nValue, 1);
    EXPECT_EQ(Edit().m_numRows[4].m_nValue, ZE_MaxTimelineSeconds());
    EXPECT_EQ(Edit().m_numRows[1].GetWindowText(), u"1");
    EXPECT_EQ(Value<int32_t>(7, 2), 0);
    EXPECT_EQ(Value<int32_t>(7, 4), 100000);
    // A box never gives the store a value outside its range.
    Change(Edit().m_numRows[1], 200000);
    EXPECT_EQ(Value<int32_t>(7, 2), ZE_MaxTimelineSeconds());
    Change(Edit().m_numRows[1], -5);
    EXPECT_EQ(Value<int32_t>(7, 2), 1);
    EXPECT_EQ(ZE_MaxTimelineSeconds(), 86399) << "no engine: the engine's own limit";
}

TEST_F(OptionPages, TheEditResetShowsTheDefaultsAndInsert)
{
    // Seeds 20 to 26, none of them a default, so every value found after the reset was put there
    // by it.
    for (int key = 0; key < 7; ++key)
        m_store->SetValue(7, key, int32_t(20 + key));
    m_store->SetValue(5, 8, uint8_t(1));
    Open();
    m_handed.clear();
    Click(Edit(), CZEOptionPageEdit::ID_RESET);
    // Row order and key order agree here because rows 0 to 4 hold keys 1, 2, 3, 0 and 4, which all
    // go to 4 seconds, and the two transition rows hold keys 5 and 6, which go to 2.
    EXPECT_EQ(ShownDurations(), (std::vector<int>{4, 4, 4, 4, 4, 2, 2}));
    EXPECT_EQ(Edit().m_cmbDrop.GetCurSel(), 0);
    EXPECT_EQ(Value<uint8_t>(5, 8), 0);
    for (int key = 0; key < 7; ++key)
        EXPECT_TRUE(Handed(4, 16 + key, key < 5 ? 4 : 2)) << key;
}

TEST_F(OptionPages, TheDropModeAtOpeningTellsTheFrameWhetherItChanged)
{
    m_store->SetValue(5, 8, uint8_t(0));
    CZEOptionDlg& dialog = Open();
    // The dialog remembers the mode it found at opening. Whoever opened it compares that with the
    // store afterwards, so what counts is the final value and not whether the user touched the
    // box.
    EXPECT_EQ(dialog.GetOpenDropMode(), 0);
    Choose(Edit(), Edit().m_cmbDrop, 1);
    EXPECT_EQ(Value<uint8_t>(5, 8), 1);
    EXPECT_NE(Value<uint8_t>(5, 8), dialog.GetOpenDropMode());
    Choose(Edit(), Edit().m_cmbDrop, 0);
    EXPECT_EQ(Value<uint8_t>(5, 8), dialog.GetOpenDropMode()) << "changed and back: nothing to redraw";
}

TEST_F(OptionPages, AutoBackupOffDisablesTheIntervalAndKeepsIt)
{
    m_store->SetValue(6, 1, int32_t(9));
    Open();
    CZEOptionPageSave& page = Save();
    Tick(page, page.m_chkBackup, false);
    EXPECT_EQ(Value<int32_t>(6, 0), 0);
    EXPECT_EQ(Value<int32_t>(6, 1), 9);
    // The switch governs the whole interval group, and turning it off writes only (6, 0). The 9
    // minutes in (6, 1) stay, ready for when it is turned on again.
    for (int id : {CZEOptionPageSave::ID_INTERVAL, CZEOptionPageSave::ID_MINUS, CZEOptionPageSave::ID_PLUS,
                   CZEOptionPageSave::ID_MINUTES})
        EXPECT_FALSE(ui::IsWindowEnabled(ui::GetDlgItem(page.GetSafeHwnd(), id))) << id;
    Tick(page, page.m_chkBackup, true);
    EXPECT_EQ(Value<int32_t>(6, 0), 1);
    EXPECT_TRUE(ui::IsWindowEnabled(page.m_numInterval.GetSafeHwnd()));
}

TEST_F(OptionPages, MinusAndPlusKeepTheIntervalWithinOneToSixty)
{
    // The buttons step from the value shown, not the value stored: 75 is shown as 60, so minus
    // stores 59 and not 74. At 1 and at 60 the step stops at the limit.
    struct Case {
        int from, button, stored;
    } const cases[] = {
        {1, CZEOptionPageSave::ID_MINUS, 1},   {2, CZEOptionPageSave::ID_MINUS, 1},
        {60, CZEOptionPageSave::ID_PLUS, 60},  {59, CZEOptionPageSave::ID_PLUS, 60},
        {4, CZEOptionPageSave::ID_PLUS, 5},    {75, CZEOptionPageSave::ID_MINUS, 59}, // shown clamped to 60 first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.button);
        // The page takes the interval from the store as it opens, so each case writes first, opens
        // next and drops the dialog at the end.
        m_store->SetValue(6, 1, int32_t(c.from));
        Open();
        Click(Save(), c.button);
        EXPECT_EQ(Value<int32_t>(6, 1), c.stored);
        EXPECT_EQ(Save().m_numInterval.m_nValue, c.stored);
        m_dialog.reset();
    }
    Open();
    Change(Save().m_numInterval, 33);
    EXPECT_EQ(Value<int32_t>(6, 1), 33);
}

TEST_F(OptionPages, ExportNamingBitsAndThePrefix)
{
    m_store->SetValue(5, 3, uint8_t(0));
    m_store->SetValue(5, 2, CVXWString(u"Mine_"));
    Open();
    CZEOptionPageSave& page = Save();
    EXPECT_FALSE(ui::IsWindowEnabled(page.m_edtPrefix.GetSafeHwnd()));
    // The cases build on each other and show one bit per box: prefix 1, size 2, time 4. From 0 the
    // byte runs 1, 5, 7, then 6 without the prefix and 4 without the size.
    struct Case {
        int box;
        bool on;
        uint8_t byte;
    } const cases[] = {
        {CZEOptionPageSave::ID_PREFIX_ON, true, 1}, {CZEOptionPageSave::ID_TIME_ON, true, 5},
        {CZEOptionPageSave::ID_SIZE_ON, true, 7},   {CZEOptionPageSave::ID_PREFIX_ON, false, 6},
        {CZEOptionPageSave::ID_SIZE_ON, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // The cast is unchecked and holds only because every id in the table belongs to a tick
        // box.
        auto& box = static_cast<ui::kit::Button&>(*ui::Wnd::FromHandle(ui::GetDlgItem(page.GetSafeHwnd(), c.box)));
        Tick(page, box, c.on);
        EXPECT_EQ(Value<uint8_t>(5, 3), c.byte);
    }
    // Unticking the prefix disables its field and keeps the prefix.
    EXPECT_FALSE(ui::IsWindowEnabled(page.m_edtPrefix.GetSafeHwnd()));
    EXPECT_EQ(Text(5, 2), "Mine_");
    Tick(page, page.m_chkPrefix, true);
    // Spaces around the prefix are trimmed before it is stored. The next text holds < and >, which
    // are refused, so the store keeps the last good prefix.
    page.m_edtPrefix.SetWindowText(u"  Trip_ ");
    ui::testkit::DrainPosted();
    EXPECT_EQ(Text(5, 2), "Trip_");
    page.m_edtPrefix.SetWindowText(u"Trip<1>");
    ui::testkit::DrainPosted();
    EXPECT_EQ(Text(5, 2), "Trip_");
}

TEST_F(OptionPages, AnEmptySnapshotNameShowsSnapshotButStaysEmpty)
{
    m_store->SetValue(5, 9, CVXWString());
    Open();
    CZEOptionPageSave& page = Save();
    // The word is only a stand-by in the field; showing it must not write it, so the stored name
    // is still empty afterwards.
    EXPECT_EQ(page.m_edtSnapshotName.GetWindowText(), u"Snapshot");
    EXPECT_EQ(Text(5, 9), "");
    page.m_edtSnapshotName.SetWindowText(u" Frame ");
    ui::testkit::DrainPosted();
    EXPECT_EQ(Text(5, 9), "Frame");
    Choose(page, page.m_cmbFormat, 2);
    EXPECT_EQ(Value<uint8_t>(4, 5), 2);
    Tick(page, page.m_chkSnapshotAdd, true);
    EXPECT_EQ(Value<int32_t>(5, 10), 1);
}

TEST_F(OptionPages, FoldersChosenOnTheSavePage)
{
    Open();
    CZEOptionPageSave& page = Save();
    const std::string exports = Folder("My Exports"), snapshots = Folder("My Snapshots");
    // The answer has to be queued first, because the folder dialog opens and closes inside the
    // SendMessage call below.
    ui::testkit::AnswerNextFileDialog(U(exports));
    page.SendMessage(ui::ZE_EDIT_BUTTON_CLICK, reinterpret_cast<ui::WPARAM>(&page.m_edtExportFolder), 2);
    EXPECT_EQ(Text(4, 2), exports);
    // Choosing the export folder writes two keys, (4, 2) and (4, 3), while the snapshot folder has
    // (4, 4) to itself. A refused choice must leave both export keys alone.
    EXPECT_EQ(Text(4, 3), exports);
    ui::testkit::AnswerNextFileDialog(U(snapshots));
    page.SendMessage(ui::ZE_EDIT_BUTTON_CLICK, reinterpret_cast<ui::WPARAM>(&page.m_edtSnapshotFolder), 2);
    EXPECT_EQ(Text(4, 4), snapshots);
    EXPECT_EQ(Text(4, 2), exports);
    // An unwritable choice is refused with 7901 and changes nothing.
    Answers answers({ui::kit::IDOK});
    ui::testkit::AnswerNextFileDialog(U(kUnwritable));
    page.SendMessage(ui::ZE_EDIT_BUTTON_CLICK, reinterpret_cast<ui::WPARAM>(&page.m_edtExportFolder), 2);
    EXPECT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(Text(4, 2), exports);
    EXPECT_EQ(Text(4, 3), exports);
}

TEST_F(OptionPages, TheSaveResetTurnsBackupOnWithFourMinutes)
{
    // Every setting starts away from its default, with backup off, so the reset also has to enable
    // the interval box again.
    m_store->SetValue(6, 0, int32_t(0));
    m_store->SetValue(6, 1, int32_t(30));
    m_store->SetValue(5, 3, uint8_t(7));
    m_store->SetValue(5, 2, CVXWString(u"Mine_"));
    m_store->SetValue(5, 9, CVXWString(u"Frame"));
    m_store->SetValue(5, 10, int32_t(1));
    Open();
    Click(Save(), CZEOptionPageSave::ID_RESET);
    EXPECT_EQ(Value<int32_t>(6, 0), 1);
    EXPECT_EQ(Value<int32_t>(6, 1), 4);
    EXPECT_EQ(Value<uint8_t>(5, 3), 0);
    EXPECT_EQ(Text(5, 2), "QorVantel_");
    // Unlike an empty name, which is merely shown as Snapshot, the reset stores the word itself.
    EXPECT_EQ(Text(5, 9), "Snapshot");
    EXPECT_EQ(Value<int32_t>(5, 10), 0);
    EXPECT_EQ(Save().m_numInterval.m_nValue, 4);
    EXPECT_EQ(Save().m_chkPrefix.GetCheck(), 0);
    EXPECT_TRUE(ui::IsWindowEnabled(Save().m_numInterval.GetSafeHwnd()));
}
