// The save-with-media dialog: the package path folder/name/name.qvxp, the
// overwrite question only for that file, the name checks, a missing base
// folder made on OK, and the default button's user-data folder.
#include <filesystem>
#include <fstream>

#include "HomeFixture.h"
#include "ModalRun.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZESaveCollectDlg.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace fs = std::filesystem;

namespace {

std::u16string ResWide(int id) { return std::u16string(ZE_GetResText(id).GetString()); }

class SaveCollect : public HomeFixture {
protected:
    void SetProjectFolder(const fs::path& folder) { m_store.SetValue(4, 1, CVXWString(U(folder.string()).c_str())); }
};

} // namespace

TEST_F(SaveCollect, OKChecksTheNameAndAsksOnlyForThePackagesOwnProjectFile)
{
    const fs::path work = fs::path(m_folders.m_dir.Path()) / "Work";
    struct Case {
        const char* name;
        std::vector<std::string> existing; // files under Work before OK
        std::vector<int> answers;          // to the message boxes, in order
        std::vector<int> shown;            // the texts of the boxes shown
        intptr_t result;
        bool blocked = false; // the base folder lies under a plain file: it cannot be made
    } cases[] = {
        {"Trip", {}, {}, {}, 1},
        {"  Trip  ", {"Trip.qvxp"}, {}, {}, 1}, // Work/Trip.qvxp is not the package's file
        {"Trip", {"Trip/Trip.qvxp"}, {ui::kit::IDCANCEL, ui::kit::IDOK}, {6933, 6933}, 1},
        {"   ", {}, {ui::kit::IDOK}, {6923}, 2},
        {"a*b", {}, {ui::kit::IDOK}, {6923}, 2}, // pasted past the edit's check, still refused
        {"Trip", {}, {ui::kit::IDOK}, {7901}, 2, true},
    };
    const fs::path blocker = fs::path(m_folders.m_dir.Path()) / "Blocker";
    std::ofstream(blocker) << "a file, not a folder";
    for (const Case& c : cases) {
        fs::remove_all(work);
        for (const std::string& file : c.existing) {
            fs::create_directories((work / file).parent_path());
            std::ofstream(work / file) << "old";
        }
        const fs::path base = c.blocked ? blocker / "Work" : work;
        SetProjectFolder(base);
        ui::testkit::MessageBoxAnswers answers(c.answers);
        CZESaveCollectDlg dialog;
        const intptr_t result = RunModal(dialog, [&] {
            EXPECT_EQ(dialog.m_editFolder.GetWindowText(), U(base.string()));
            EXPECT_TRUE(dialog.m_editName.GetWindowText().empty());
            dialog.m_strName = U(c.name);
            dialog.SendMessage(ui::WM_COMMAND, ui::kit::IDOK, 0);
            ui::testkit::DrainPosted();
            // A refused name, or Cancel to the question, keeps the dialog open.
            if (dialog.IsWindowVisible())
                dialog.SendMessage(ui::WM_COMMAND, c.answers.size() > 1 ? ui::kit::IDOK : ui::kit::IDCANCEL, 0);
        });
        EXPECT_EQ(result, c.result) << c.name;
        std::vector<int> shown;
        for (const auto& box : answers.Shown())
            shown.push_back(box.text == ResWide(6933)   ? 6933
                            : box.text == ResWide(6923) ? 6923
                            : box.text == ResWide(7901) ? 7901
                                                    : 0);
        EXPECT_EQ(shown, c.shown) << c.name;
        if (result == 1) {
            EXPECT_EQ(ZE_ToUtf8(dialog.GetProjectPath()), (work / "Trip" / "Trip.qvxp").string()) << c.name;
            EXPECT_TRUE(fs::is_directory(work)) << "the base folder is made on OK";
            EXPECT_EQ(fs::exists(work / "Trip"), !c.existing.empty() && c.existing[0] == "Trip/Trip.qvxp")
                << "the package's own folder is the save's to make";
        }
    }
}

TEST_F(SaveCollect, TheDefaultButtonGivesTheUserDataFolderAndTypedBadCharactersAreRefusedQuietly)
{
    SetProjectFolder(fs::path(m_folders.m_dir.Path()) / "Projects");
    CVXWString userData;
    ASSERT_TRUE(ZE_GetUserDataFolder(userData));
    ui::testkit::MessageBoxAnswers answers({});
    CZESaveCollectDlg dialog;
    RunModal(dialog, [&] {
        dialog.SendMessage(ui::ZE_EDIT_BUTTON_CLICK, reinterpret_cast<ui::WPARAM>(&dialog.m_editFolder), 1);
        EXPECT_EQ(ZE_ToUtf8(dialog.m_strFolder), ZE_ToUtf8(userData));
        EXPECT_EQ(dialog.m_editFolder.GetWindowText(), std::u16string(userData.GetString()));
        dialog.m_editName.SetFocus();
        dialog.m_editName.SendMessage(ui::WM_CHAR, u'A', 0);
        dialog.m_editName.SendMessage(ui::WM_CHAR, u':', 0);
        ui::testkit::DrainPosted();
        EXPECT_EQ(dialog.m_editName.GetWindowText(), u"A");
        dialog.SendMessage(ui::WM_COMMAND, ui::kit::IDCANCEL, 0);
    });
    EXPECT_TRUE(answers.Shown().empty()) << "no message for a typed colon";
}
