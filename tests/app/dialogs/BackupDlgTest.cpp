// The backup list dialog: the backup folder listed newest first, a click on
// a row opening that backup through the main frame, the trash mark deleting
// a file only after Yes, OK (and Enter or Escape) answering 2.
#include <filesystem>
#include <fstream>

#include "DialogKeys.h"
#include "HomeFixture.h"
#include "ModalRun.h"
#include "ZEAutoBackup.h"
#include "ZEBackupDlg.h"
#include "ZEFrameCommands.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace fs = std::filesystem;

namespace {

// Each test fills the backup folder on disk, runs the dialog modally over the fixture's spy frame
// and acts on it from inside the run. The outcome is then read from the modal result, the files
// left and the commands posted to the frame.
class BackupDlg : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        CVXWString folder;
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on with an
        // empty m_folder.
        ASSERT_TRUE(ZE_GetBackupFolder(folder));
        m_folder = fs::path(ZE_ToUtf8(folder));
    }
    // A backup file modified at hour:00 of one day.
    std::string Backup(const std::string& name, int hour)
    {
        const fs::path path = m_folder / name;
        // The temporary stream closes at the end of this statement; a later flush would overwrite
        // the modification time set below.
        std::ofstream(path) << "<?xml version=\"1.0\"?><CBRANWEKP/>";
        // Two days back keeps the hours used here in the past: hour 10 is 38 hours ago. The clock
        // is read anew on each call, a shift far smaller than the hour between two backups.
        const auto day = fs::file_time_type::clock::now() - std::chrono::hours(48);
        fs::last_write_time(path, day + std::chrono::hours(hour));
        return path.string();
    }
    std::vector<std::string> Rows(const CZEBackupDlg& dialog) const
    {
        // Names come back in the list's own order, so one comparison checks both the sorting and
        // the filtering.
        std::vector<std::string> rows;
        for (int i = 0; i < dialog.m_list.GetItemCount(); ++i)
            rows.push_back(fs::path(ZE_ToUtf8(dialog.GetBackupPath(i))).filename().string());
        return rows;
    }
    // A click released on row index: on its trash mark or elsewhere on it.
    void Click(CZEBackupDlg& dialog, int index, bool trash)
    {
        ui::RECT client{};
        dialog.m_list.GetClientRect(&client);
        const int x = trash ? client.right - VScroll() - S(35) : S(30);
        // Rows are S(38) high and S(19) is the middle of one, so row 1 is hit at S(38) + S(19).
        // This holds while the list is not scrolled.
        const ui::LPARAM at = ui::MAKELPARAM(x, index * S(38) + S(19));
        dialog.m_list.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at);
        dialog.m_list.SendMessage(ui::WM_LBUTTONUP, 0, at);
        // What the click posted has run by the time this returns, so callers can check the outcome
        // at once.
        ui::testkit::DrainPosted();
    }

    fs::path m_folder;
};

} // namespace

TEST_F(BackupDlg, BackupsListNewestFirstWithoutTheRunningProjectsOwn)
{
    CZEAutoBackup running(nullptr, nullptr); // its own "crpback.bqvxp" is not offered
    // Written in the order 10, 11, 9, so that neither creation order nor the alphabet (Eleven,
    // Nine, Ten) gives the expected list.
    Backup("Ten.bqvxp", 10);
    Backup("Eleven.bqvxp", 11);
    Backup("Nine.bqvxp", 9);
    // Hour 12 would put this file at the head of the list if it were not left out.
    Backup(ZE_ToUtf8(running.GetBackupName()), 12);
    std::ofstream(m_folder / "notes.txt") << "not a backup";
    CZEBackupDlg dialog(&m_spy);
    const intptr_t result = RunModal(dialog, [&] {
        EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Eleven.bqvxp", "Ten.bqvxp", "Nine.bqvxp"}));
        // The frame of the dialog: title, three lines, notes, list and OK.
        for (int id : {0, 1, 2, 3, 4, 5, 6, int(CZEBackupDlg::ID_LIST), int(CZEBackupDlg::ID_OK)})
            EXPECT_TRUE(Visible(dialog, id)) << id;
        EXPECT_EQ(dialog.m_title.GetWindowText(), std::u16string(ZE_GetResText(7664).GetString()));
        ui::RECT client{};
        dialog.GetClientRect(&client);
        const ui::RECT list = ChildRect(dialog, CZEBackupDlg::ID_LIST);
        // With the height checked next, the list ends S(75) above the bottom edge: 225 - 150.
        EXPECT_EQ(list.top, client.bottom - S(225));
        EXPECT_EQ(list.Height(), S(150));
        EXPECT_EQ(ChildRect(dialog, CZEBackupDlg::ID_OK).left, client.right - S(114));
        dialog.SendMessage(ui::WM_COMMAND, CZEBackupDlg::ID_OK, 0);
    });
    EXPECT_EQ(result, 2) << "OK chooses nothing";
    EXPECT_TRUE(Posted().empty());
}

TEST_F(BackupDlg, TheTrashMarkDeletesOnlyAfterYes)
{
    const std::string keep = Backup("Keep.bqvxp", 11), drop = Backup("Drop.bqvxp", 10);
    // The answers are used up in order: No for the first box, Yes for the second.
    ui::testkit::MessageBoxAnswers answers({ui::kit::IDNO, ui::kit::IDYES});
    CZEBackupDlg dialog(&m_spy);
    const intptr_t result = RunModal(dialog, [&] {
        Click(dialog, 0, true); // No
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_GetResText(7668).GetString()));
        EXPECT_TRUE(fs::exists(keep));
        // After No both rows must still stand, since the next click counts on Drop.bqvxp being row
        // 1.
        EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Keep.bqvxp", "Drop.bqvxp"}));
        Click(dialog, 1, true); // Yes
        EXPECT_FALSE(fs::exists(drop));
        EXPECT_EQ(Rows(dialog), std::vector<std::string>{"Keep.bqvxp"});
        // Deleting leaves the dialog open; it takes the OK below to end the run.
        EXPECT_TRUE(dialog.IsWindowVisible());
        dialog.SendMessage(ui::WM_COMMAND, CZEBackupDlg::ID_OK, 0);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(answers.Shown().size(), 2u);
    EXPECT_TRUE(Posted().empty()) << "deleting opens nothing";
}

TEST_F(BackupDlg, AClickOnARowHasTheFrameOpenThatBackup)
{
    // The dialog is not handed this object, yet the chosen path is looked for in it afterwards, so
    // it has to exist while the dialog runs.
    CZEAutoBackup running(nullptr, nullptr);
    Backup("Older.bqvxp", 9);
    const std::string newer = Backup("Newer.bqvxp", 10);
    CZEBackupDlg dialog(&m_spy);
    // No OK is sent here: the click itself must end the run, with 1 instead of 2.
    const intptr_t result = RunModal(dialog, [&] { Click(dialog, 0, false); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ZE_ToUtf8(running.m_chosenBackupPath), newer);
    // The command carries no path, just 0; the path is found in the running backup object.
    EXPECT_EQ(Posted(), (std::vector<std::pair<ui::WPARAM, ui::LPARAM>>{{ZE_FRAME_CMD_OPEN_RECOVERY, 0}}));
    EXPECT_TRUE(fs::exists(newer));
}

// Enter and Escape close the list as OK does: nothing chosen, nothing
// opened, the files kept.
TEST_F(BackupDlg, EnterAndEscapeCloseItAsOK)
{
    CZEAutoBackup running(nullptr, nullptr);
    const std::string kept = Backup("Kept.bqvxp", 9);
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        SCOPED_TRACE(key);
        CZEBackupDlg dialog(&m_spy);
        bool ended = false;
        const intptr_t result = RunModal(dialog, [&] {
            PressInDialog(dialog.GetSafeHwnd(), key);
            // Read inside the run, because once RunModal has returned the dialog is over whatever
            // the key did.
            ended = !dialog.IsModalRunning();
        });
        EXPECT_TRUE(ended) << "the key left the list up";
        EXPECT_EQ(result, 2);
        EXPECT_TRUE(running.m_chosenBackupPath.IsEmpty());
        EXPECT_TRUE(Posted().empty());
        EXPECT_TRUE(fs::exists(kept));
    }
}

// A backup whose project was saved after it says so in its row: opening it
// would go back to an older state than the saved file.
TEST_F(BackupDlg, ABackupOlderThanItsSavedProjectSaysSo)
{
    // The project lies beside the backup folder, not in it, so it cannot turn up as a row.
    const fs::path project = m_folder.parent_path() / "Film.qvxp";
    std::ofstream(project) << "<?xml version=\"1.0\"?><CBRANWEKP/>";
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(project, now - std::chrono::hours(1));
    // Measured from one reading of the clock: the project was saved 1 hour ago, Film.bqvxp 2 hours
    // ago (older) and Film(1).bqvxp at 0 hours (newer).
    for (const auto& [name, hours] : {std::pair<const char*, int>{"Film.bqvxp", 2}, {"Film(1).bqvxp", 0}}) {
        const fs::path path = m_folder / name;
        // The Path attribute ties a backup to its project; the files made by Backup() have none.
        std::ofstream(path) << "<?xml version=\"1.0\"?><CBRANWEKP Version=\"1, 0, 0, 4\" Path=\"" << project.string()
                            << "\"/>";
        fs::last_write_time(path, now - std::chrono::hours(hours));
    }
    // Checked first on its own, so that a wrong flag below is not mistaken for a path that could
    // not be read.
    EXPECT_EQ(ZE_ToUtf8(ZE_ReadBackupProjectFile(ZE_FromQString(QString::fromStdString((m_folder / "Film.bqvxp").string()))
                                                     .GetString())),
              project.string());
    CZEBackupDlg dialog(&m_spy);
    RunModal(dialog, [&] {
        ASSERT_EQ(Rows(dialog), (std::vector<std::string>{"Film(1).bqvxp", "Film.bqvxp"}));
        auto older = [&](int row) {
            // Neither cast is checked at run time; the assertion on the rows above makes sure that
            // rows 0 and 1 exist.
            auto* item = static_cast<CZEPathListItem*>(dialog.m_list.GetItem(row));
            return static_cast<CZEBackupFileData*>(item->m_pData)->m_bOlderThanProject;
        };
        EXPECT_FALSE(older(0)) << "written after the save";
        EXPECT_TRUE(older(1)) << "written before the save";
        dialog.SendMessage(ui::WM_COMMAND, CZEBackupDlg::ID_OK, 0);
    });
}
