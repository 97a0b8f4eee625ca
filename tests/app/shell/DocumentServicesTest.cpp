// What the frame calls of settings, documents and the auto-backup: the
// backups offered at the first showing, the layout written at a close and
// the destroy work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "ZEAppState.h"
#include "ZEDocumentServices.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;
using namespace reg;

namespace {

// Services made in a test body are locals and are gone before TearDown runs, so the frame outlives
// them. Objects made one after the other in a test share m_state and the same folder, which is how
// a test plays a program ending and starting again.
class DocumentServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before anything asks for a folder, so that settings and backups land in m_dir and
        // not in the home of whoever runs the tests.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            setenv(name, m_dir.Path().c_str(), 1);
        ui::testkit::EnsureApp();
        m_frame = std::make_unique<ui::testkit::SpyParent>();
    }
    void TearDown() override
    {
        m_frame.reset();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            unsetenv(name);
    }
    // Plays a start after a given last run: lastRun 1 stands for a run that did not end cleanly, 0
    // for one that did. Both values are written after StartUp so that they replace whatever it
    // read from the settings.
    std::unique_ptr<CZEDocumentServices> Start(uint32_t lastRun, int32_t backupOn)
    {
        auto services = std::make_unique<CZEDocumentServices>(&m_state);
        services->StartUp();
        services->AttachFrame(m_frame->GetSafeHwnd());
        services->Settings().WriteDword(u"Backup", lastRun);
        services->Settings().SetValue(6, 0, backupOn);
        return services;
    }
    std::string BackupFolder()
    {
        CVXWString folder;
        ZE_GetBackupFolder(folder);
        return ZE_ToUtf8(folder);
    }

    TempDir m_dir;
    CZEAppState m_state;
    std::unique_ptr<ui::testkit::SpyParent> m_frame;
};

} // namespace

TEST_F(DocumentServices, BackupsOfferedAfterAnUncleanEnd)
{
    const std::string folder = BackupFolder();
    std::ofstream(folder + "/Crashed.bqvxp") << "x";
    // An untitled project's crash backup under the start-up name: offered,
    // as the new run takes the next free name.
    std::ofstream(folder + "/crpback.bqvxp") << "x";
    // Backups are offered when the last run was left marked and backup is on. The timer is armed
    // at once when backup is on and nothing is offered; with offers made it is still unarmed after
    // StartBackups, and with backup off it stays so.
    const struct {
        uint32_t lastRun;
        int32_t on;
        size_t offered;
        bool armed;
    } cases[] = {{1, 1, 2, false}, {0, 1, 0, true}, {1, 0, 0, false}, {0, 0, 0, false}};
    for (const auto& c : cases) {
        auto services = Start(c.lastRun, c.on);
        const std::string current = ZE_ToUtf8(services->Backup().GetBackupName());
        // crpback.bqvxp is taken by the file written above, so the first free number is used.
        EXPECT_EQ(current, "crpback(1).bqvxp");
        std::ofstream(folder + "/" + current) << "x"; // the current name: never offered
        std::vector<CVXWString> offered;
        EXPECT_EQ(services->StartBackups(offered), c.offered > 0);
        // The entries are read by index below, so another count has to end the test here.
        ASSERT_EQ(offered.size(), c.offered);
        if (!offered.empty()) {
            EXPECT_EQ(fs::path(ZE_ToUtf8(offered[0])).filename(), "Crashed.bqvxp");
            EXPECT_EQ(fs::path(ZE_ToUtf8(offered[1])).filename(), "crpback.bqvxp");
        }
        // Removed so that the next case finds crpback(1) free again; left there, it would move the
        // name on and be one more file to offer.
        fs::remove(folder + "/" + current);
        EXPECT_EQ(bool(services->Backup().GetFlags() & CZEAutoBackup::TIMER_ARMED), c.armed);
        // The default 7 is a value no run writes, so a missing entry cannot pass for the mark. The
        // mark is set in every case, with backup off as well.
        EXPECT_EQ(services->Settings().ReadDword(u"Backup", 7), 1u) << "the run is marked as running";
    }
}

TEST_F(DocumentServices, LayoutWrittenInOrderWithACleanEnd)
{
    // Starts with the mark at 1, so the 0 read further down can come only from SaveLayout.
    auto services = Start(1, 1);
    SZE_FRAME_LAYOUT layout;
    layout.layoutCx = 1280;
    layout.layoutCy = 895;
    layout.playerCx = 577;
    layout.playerCy = 448;
    layout.frameOption = 0x2;
    layout.posX = -8;
    layout.posY = 40;
    layout.listViewType = 2;
    layout.scalePercent = 150;
    ASSERT_TRUE(services->SaveLayout(layout));
    const CZEAppSettingStore& settings = services->Settings();
    int32_t cx = 0, cy = 0;
    EXPECT_TRUE(settings.ReadSize(u"Layout.cx", u"Layout.cy", cx, cy));
    EXPECT_EQ(cx, 1280);
    EXPECT_EQ(cy, 895);
    EXPECT_EQ(settings.ReadDword(u"Player.cy", 0), 448u);
    EXPECT_EQ(settings.ReadDword(u"FrmOption", 0), 2u);
    // A negative position is kept as an unsigned word: -8 is stored as 4294967288 and the cast
    // turns it back.
    EXPECT_EQ(int32_t(settings.ReadDword(u"Pos.x", 0)), -8);
    EXPECT_EQ(settings.ReadDword(u"ListViewType", 0), 2u);
    EXPECT_EQ(settings.ReadDword(u"Layout.Scale", 0), 150u) << "the scale the sizes are at";
    EXPECT_EQ(settings.ReadDword(u"Backup", 7), 0u);
    // The next start shows no backups.
    services.reset();
    services = std::make_unique<CZEDocumentServices>(&m_state);
    std::vector<CVXWString> offered;
    EXPECT_FALSE(services->StartBackups(offered));
}

TEST_F(DocumentServices, ShutdownDeletesTheBackupAndWritesSettings)
{
    auto services = Start(0, 1);
    services->Backup().SetBackupName(u"Work");
    // The file has to exist, or its absence after Shutdown would prove nothing.
    std::ofstream(ZE_ToUtf8(services->Backup().GetBackupPath())) << "x";
    // 65566 needs more than 16 bits; cut to 16 it would come back as 30. The casts give the value
    // the type it is read back with.
    services->Settings().SetValue(4, 9, int32_t(65536 + 30));
    services->Settings().SetValue(5, 8, uint8_t(2));
    services->Shutdown();
    EXPECT_FALSE(fs::exists(ZE_ToUtf8(services->Backup().GetBackupPath())));
    // The first object goes before the second is made, so the values read below come from the file
    // and not from its memory.
    services.reset();
    services = std::make_unique<CZEDocumentServices>(&m_state);
    services->StartUp();
    int32_t volume = 0;
    uint8_t drop = 0;
    services->Settings().GetValue(4, 9, volume);
    services->Settings().GetValue(5, 8, drop);
    EXPECT_EQ(volume, 65536 + 30);
    EXPECT_EQ(drop, 2) << "Option.dat was written";
    EXPECT_EQ(ZE_GetSettingStore(), &services->Settings()) << "registered for the UI foundation";
}

// A save killed half way left its temporary file beside a recent project:
// the next start removes it (its writer is gone) and leaves everything else.
TEST_F(DocumentServices, TheStartRemovesWhatKilledSavesLeftBesideRecentProjects)
{
    const fs::path folder = m_dir.Path() / "projects";
    fs::create_directories(folder);
    {
        // The first run puts the two projects in the recent list and saves it; the second start
        // below finds the folder through that list.
        auto services = Start(0, 1);
        services->Settings().SetValue(5, 4, std::vector<CVXWString>{
                                                ZE_FromQString(QString::fromStdString((folder / "Film.qvxp").string())),
                                                ZE_FromQString(QString::fromStdString((folder / "Other.qvxp").string()))});
        ASSERT_TRUE(services->Settings().Save());
    }
    // A child that ends at once supplies a process id that no longer belongs to anyone.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    // _exit leaves without the exit handlers and buffered output that the child shares with the
    // test program.
    if (gone == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its id and would pass for a living
    // process.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const fs::path litter = folder / (".Film.qvxp.vxtmp-" + std::to_string(gone) + "-Q1w2E3");
    // The same kind of name with the test's own id: its writer is still running, so the file must
    // stay.
    const fs::path running = folder / (".Film.qvxp.vxtmp-" + std::to_string(getpid()) + "-Q1w2E3");
    // Made after the first start and before the second, so that only the second can remove them.
    for (const fs::path& file : {litter, running, folder / "Film.qvxp", folder / ".hidden"})
        std::ofstream(file) << "x";
    auto services = Start(0, 1);
    EXPECT_FALSE(fs::exists(litter));
    for (const fs::path& file : {running, folder / "Film.qvxp", folder / ".hidden"})
        EXPECT_TRUE(fs::exists(file)) << file;
}
