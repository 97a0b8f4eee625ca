// The program ended by SIGTERM (a logout, `kill`) with an unsaved edit: it
// ends by itself with exit code 0, its project in the automatic backup, and
// the next start offers that backup (the backup dialog's list shows) with
// the clip the edit put on the timeline.
#include <signal.h>

#include "PictureInTheBin.h"

namespace {

using namespace smoke;

// The backups the program left under its data folders.
std::vector<std::filesystem::path> Backups(const TempDir& dir)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(dir.Path(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".bqvxp")
            found.push_back(it->path());
    return found;
}

TEST_F(ProgramSmoke, SigtermKeepsTheUnsavedEditForTheNextStart)
{
    PictureInTheBin run;
    const std::string dump = m_dir.File("signal-tree.txt");
    ASSERT_NO_FATAL_FAILURE(run.Open(m_dir, *m_site, "signal.qvxp", kEmptyProject, dump));
    ASSERT_NO_FATAL_FAILURE(run.AddWithQ());
    ASSERT_TRUE(Backups(m_dir).empty()) << "no backup before the signal";

    ASSERT_EQ(kill(run.program->Pid(), SIGTERM), 0);
    const std::optional<int> status = run.program->Wait(kExitLimit);
    ASSERT_TRUE(status.has_value()) << "the program did not end on SIGTERM";
    EXPECT_EQ(*status, 0);
    const std::vector<std::filesystem::path> backups = Backups(m_dir);
    ASSERT_EQ(backups.size(), 1u) << "the unsaved project went into one backup";
    const std::string backup = ReadFile(backups[0].string());
    EXPECT_NE(backup.find("red.png"), std::string::npos) << backup;
    EXPECT_NE(backup.find("<CRTrackClip"), std::string::npos) << "the clip the edit added: " << backup;

    // The next start, without a project, offers it in the backup dialog.
    std::filesystem::remove(dump);
    Child next({VX_PROGRAM}, ProgramEnvironment(m_dir, *m_site, run.xvfb->Display(), dump), m_dir.Path().string());
    ASSERT_TRUE(next.Started());
    ASSERT_NE(WaitForProgramFrame(run.C(), run.input->Root(), next), 0u);
    const WindowLocator windows(dump);
    const std::optional<TreeWindow> list = windows.Wait(WindowQuery().Id(11011), std::chrono::seconds(120));
    SaveShot(GrabWindow(run.C(), run.input->Root()), "sigterm-backup-offered");
    ASSERT_TRUE(list.has_value()) << "the backup dialog's list";
    const std::optional<TreeWindow> dialog = windows.TopOf(*list);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_GT(dialog->Width(), 0);
    EXPECT_TRUE(std::filesystem::exists(backups[0])) << "still there while offered";
}

} // namespace
