// The auto-backup with its real saver thread on a hand-driven timer clock:
// intervals, edit batches, what is written where and when, names, the clean
// exit, the dat purge, the cooperative stop and a failed write.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "AtomicFile.h"
#include "LogFile.h"
#include "ProjectContentStandIn.h"
#include "TempDir.h"
#include "UserFolders.h"
#include "ZEAppSettingStore.h"
#include "ZEAppState.h"
#include "ZEAutoBackup.h"
#include "ZEPaths.h"
#include "ZEProjectFiles.h"
#include "ZEProjectFlows.h"
#include "ZEQtText.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;
using namespace ui;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AutoBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::EnsureApp();
        m_frame = std::make_unique<testkit::SpyParent>();
        m_settings.StartUp();
        m_backup = std::make_unique<CZEAutoBackup>(&m_settings, &m_state);
        m_backup->SetWindow(m_frame->GetSafeHwnd());
        CVXWString folder;
        ZE_GetBackupFolder(folder);
        m_backupFolder = ZE_ToUtf8(folder);
        CVXWString dat;
        ZE_GetDatFolder(dat);
        m_datFolder = ZE_ToUtf8(dat);
    }
    void TearDown() override
    {
        m_backup.reset();
        m_frame.reset();
    }
    // Lets a started saver finish and its end reach the UI thread.
    void WaitSaver()
    {
        for (int i = 0; i < 2000 && (m_backup->GetFlags() & CZEAutoBackup::SAVER_RUNNING); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_FALSE(m_backup->GetFlags() & CZEAutoBackup::SAVER_RUNNING);
        testkit::DrainPosted();
    }
    void Fire(int64_t ms)
    {
        m_clock.Advance(ms);
        WaitSaver();
    }
    bool Armed() const { return m_backup->GetFlags() & CZEAutoBackup::TIMER_ARMED; }
    fs::path BackupFile() const { return ZE_ToUtf8(m_backup->GetBackupPath()); }
    void StartProject(const char16_t* title)
    {
        m_backup->SetBackupName(title);
        m_backup->NewDatName();
        m_backup->Enable(true);
    }

    UserFolders m_home;
    ProjectContentStandIn m_content;
    CZEAppState m_state;
    CZEAppSettingStore m_settings{nullptr};
    testkit::Clock m_clock;
    std::unique_ptr<testkit::SpyParent> m_frame;
    std::unique_ptr<CZEAutoBackup> m_backup;
    std::string m_backupFolder, m_datFolder;
};

} // namespace

TEST_F(AutoBackup, IntervalFromTheMinutesSetting)
{
    const struct {
        int32_t minutes;
        int elapse;
    } cases[] = {{0, 240000}, {-3, 240000}, {4, 240000}, {10, 600000}, {1, 60000}};
    for (const auto& c : cases) {
        m_settings.SetValue(6, 1, c.minutes);
        m_backup->Enable(true);
        EXPECT_TRUE(Armed());
        EXPECT_EQ(m_backup->GetArmedElapse(), c.elapse) << c.minutes;
        m_backup->StopTimer();
    }
    m_settings.SetValue(6, 1, int32_t(10));
    m_backup->Enable(true);
    m_clock.Advance(599999);
    EXPECT_TRUE(Armed()) << "not fired before the interval";
    m_clock.Advance(1);
    EXPECT_TRUE(Armed()) << "fired, nothing to save, armed again";
}

TEST_F(AutoBackup, UnmodifiedProjectIsNeverWritten)
{
    StartProject(u"Calm");
    for (int round = 0; round < 3; ++round)
        Fire(240000);
    EXPECT_FALSE(fs::exists(BackupFile()));
    EXPECT_TRUE(Armed());
    m_backup->BeginEditBatch();
    m_backup->EndEditBatch();
    Fire(240000);
    EXPECT_FALSE(fs::exists(BackupFile())) << "a batch that changed nothing";
}

TEST_F(AutoBackup, TimerDuringABatchWaitsForItsEnd)
{
    m_content.media = {CVXWString(u"/media/a.mp4")};
    StartProject(u"Title");
    m_state.SetModified();

    // Before any saver: the held timer event leads to the full interval.
    m_backup->BeginEditBatch();
    Fire(240000);
    EXPECT_FALSE(fs::exists(BackupFile())) << "nothing written during a batch";
    EXPECT_TRUE(m_backup->GetFlags() & CZEAutoBackup::BACKUP_DUE);
    m_backup->EndEditBatch();
    EXPECT_EQ(m_backup->GetArmedElapse(), 240000);
    Fire(240000);
    ASSERT_TRUE(fs::exists(BackupFile()));
    EXPECT_NE(ReadAll(BackupFile()).find("<CRClip Path=\"/media/a.mp4\"/>"), std::string::npos);
    EXPECT_TRUE(Armed()) << "re-armed after the write";
    EXPECT_EQ(m_backup->GetArmedElapse(), 240000);

    // After a saver ran: a held event makes the end of the batch arm 1000 ms.
    m_content.media.push_back(CVXWString(u"/media/b.mp4"));
    m_backup->BeginEditBatch();
    Fire(240000);
    EXPECT_EQ(ReadAll(BackupFile()).find("b.mp4"), std::string::npos);
    m_backup->EndEditBatch();
    EXPECT_EQ(m_backup->GetArmedElapse(), 1000);
    Fire(1000);
    EXPECT_NE(ReadAll(BackupFile()).find("b.mp4"), std::string::npos);

    // The dat copy holds the same project.
    const fs::path dat = ZE_ToUtf8(m_backup->GetDatPath());
    EXPECT_EQ(dat.extension(), ".qvxp");
    EXPECT_EQ(dat.stem().string().size(), 15u); // %Y%m%d-%H%M%S
    EXPECT_EQ(ReadAll(dat), ReadAll(BackupFile()));
}

TEST_F(AutoBackup, NamesAndTheCleanExit)
{
    EXPECT_EQ(std::u16string(m_backup->GetBackupName().GetString()), u"crpback.bqvxp");
    StartProject(u"Title");
    EXPECT_EQ(std::u16string(m_backup->GetBackupName().GetString()), u"Title.bqvxp");
    m_state.SetModified();
    Fire(240000);
    ASSERT_TRUE(fs::exists(BackupFile()));

    // A rename deletes the current backup first; a file of the same title
    // left by another run keeps its name and the new one counts up.
    std::ofstream(m_backupFolder + "/Other.bqvxp") << "x";
    std::ofstream(m_backupFolder + "/Other(1).bqvxp") << "x";
    m_backup->SetBackupName(u"Other");
    EXPECT_FALSE(fs::exists(m_backupFolder + "/Title.bqvxp"));
    EXPECT_EQ(std::u16string(m_backup->GetBackupName().GetString()), u"Other(2).bqvxp");
    m_backup->SetBackupName(u"Title");
    EXPECT_EQ(std::u16string(m_backup->GetBackupName().GetString()), u"Title.bqvxp");

    Fire(240000);
    ASSERT_TRUE(fs::exists(BackupFile()));
    m_backup->Shutdown();
    EXPECT_FALSE(fs::exists(BackupFile())) << "a clean exit leaves no backup";
    EXPECT_FALSE(Armed());
}

// The end without a question (a termination signal): a modified project is
// written at once, before any timer, and the backup outlives the shut-down;
// an unmodified one leaves nothing, as a clean exit.
TEST_F(AutoBackup, EndWithoutAskingKeepsTheUnsavedProject)
{
    m_content.media = {CVXWString(u"/media/kept.mp4")};
    StartProject(u"Unsaved");
    EXPECT_FALSE(m_backup->SaveBeforeEnd()) << "nothing modified";
    m_backup->Shutdown();
    EXPECT_FALSE(fs::exists(BackupFile()));

    StartProject(u"Unsaved");
    m_state.SetModified();
    ASSERT_TRUE(m_backup->SaveBeforeEnd());
    EXPECT_FALSE(Armed());
    m_backup->Shutdown();
    testkit::DrainPosted();
    ASSERT_TRUE(fs::exists(BackupFile())) << "the backup stays for the next start";
    EXPECT_NE(ReadAll(BackupFile()).find("kept.mp4"), std::string::npos);
    EXPECT_FALSE(Armed());
}

TEST_F(AutoBackup, DatCopiesOlderThanSevenDaysGo)
{
    const std::string old = m_datFolder + "/20200101-000000.qvxp", young = m_datFolder + "/20990101-000000.qvxp";
    std::ofstream(old) << "x";
    std::ofstream(young) << "x";
    const time_t eightDays = time(nullptr) - 8 * 24 * 3600, sixDays = time(nullptr) - 6 * 24 * 3600;
    utimbuf oldTimes{eightDays, eightDays}, youngTimes{sixDays, sixDays};
    ASSERT_EQ(utime(old.c_str(), &oldTimes), 0);
    ASSERT_EQ(utime(young.c_str(), &youngTimes), 0);
    m_backup.reset();
    m_backup = std::make_unique<CZEAutoBackup>(&m_settings, &m_state);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(young));
}

TEST_F(AutoBackup, SettingOffDisablesAndDeletes)
{
    StartProject(u"Off");
    m_state.SetModified();
    Fire(240000);
    ASSERT_TRUE(fs::exists(BackupFile()));
    m_settings.SetValue(6, 0, int32_t(0));
    m_backup->Enable(false);
    EXPECT_FALSE(fs::exists(BackupFile()));
    EXPECT_FALSE(m_backup->GetFlags() & CZEAutoBackup::ENABLED);
    m_backup->Enable(true);
    EXPECT_FALSE(Armed());
}

TEST_F(AutoBackup, SaverStopsCooperativelyAndIsNeverKilled)
{
    LogFile log(EVX_LOG_WARNING);
    StartProject(u"Slow");
    m_state.SetModified();
    std::atomic<bool> entered{false}, release{false}, finished{false};
    // The sections are written on the UI thread; only printing and writing
    // the file run on the saver thread, which the hook holds.
    std::thread::id sectionsThread;
    m_content.onWrite = [&] { sectionsThread = std::this_thread::get_id(); };
    m_backup->onWriting = [&] {
        entered = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        finished = true;
    };
    m_backup->SetStopWaitMs(20);
    m_clock.Advance(240000);
    while (!entered)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        release = true;
    });
    m_backup->StopSaver();
    releaser.join();
    EXPECT_TRUE(finished) << "the stop waited for the saver to end";
    EXPECT_EQ(sectionsThread, std::this_thread::get_id());
    EXPECT_NE(log.Text().find("did not stop within 20 ms"), std::string::npos);
    EXPECT_FALSE(fs::exists(BackupFile())) << "a stopped saver writes nothing";
    EXPECT_EQ(m_backup->GetFlags() & (CZEAutoBackup::SAVER_RUNNING | CZEAutoBackup::STOP_REQUESTED |
                                      CZEAutoBackup::BACKUP_DUE),
              0);

    m_content.onWrite = nullptr;
    m_backup->onWriting = nullptr;
    m_backup->Enable(true);
    Fire(240000);
    EXPECT_TRUE(fs::exists(BackupFile())) << "the next saver works";
}

TEST_F(AutoBackup, FailedWriteKeepsTheOldBackup)
{
    StartProject(u"Full");
    m_state.SetModified();
    std::ofstream(BackupFile()) << "old";
    m_content.media = {CVXWString(u"/media/long-enough-to-pass-the-limit.mp4")};
    // A file size limit stands in for a full disk: writes past it fail.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    m_clock.Advance(240000);
    for (int i = 0; i < 2000 && (m_backup->GetFlags() & CZEAutoBackup::SAVER_RUNNING); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    setrlimit(RLIMIT_FSIZE, &saved);
    WaitSaver();
    EXPECT_EQ(ReadAll(BackupFile()), "old");
    EXPECT_TRUE(m_backup->GetFlags() & CZEAutoBackup::BACKUP_DUE) << "the backup is still due";
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_backupFolder))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file stays behind";
}

TEST(BackupProjectCheck, OnlyProjectDocumentsPass)
{
    UserFolders home;
    const std::string good = home.m_dir.File("good.bqvxp"), bad = home.m_dir.File("bad.bqvxp");
    std::ofstream(good) << R"(<CBRANWEKP Version="1, 0, 0, 4"><CRClipArr/></CBRANWEKP>)";
    std::ofstream(bad) << R"(<CBRANWEKP Version="1, 0, 0, 4"><CRClipArr>)";
    CVXWString out(u"x");
    int flag = 0;
    EXPECT_TRUE(ZE_CheckBackupProject(ZE_FromQString(QString::fromStdString(good)).GetString(), out, flag));
    EXPECT_EQ(ZE_ToUtf8(out), good);
    EXPECT_FALSE(ZE_CheckBackupProject(ZE_FromQString(QString::fromStdString(bad)).GetString(), out, flag));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(ZE_CheckBackupProject(u"/nowhere/x.bqvxp", out, flag));
}

namespace {

// What a kill does to a save: nothing after the moment it strikes runs.
struct Killed {};

} // namespace

// A save killed after the new file is written but before it is renamed over
// the project leaves the old project file and the backup that holds the
// edit; the next start offers that backup, the edit in it.
TEST_F(AutoBackup, ASaveKilledBeforeItsRenameLeavesTheEditInTheOfferedBackup)
{
    CZEProjectFlows flows(&m_state, &m_settings, m_backup.get());
    auto W = [](const std::string& text) { return ZE_FromQString(QString::fromStdString(text)); };
    const std::string project = m_home.m_dir.File("projects/Film.qvxp");
    fs::create_directories(fs::path(project).parent_path());
    flows.NewProject(W(project).GetString());
    m_content.media = {u"/media/saved.mp4"};
    ASSERT_TRUE(flows.SaveProject(W(project).GetString()));
    const std::string saved = ReadAll(project);
    m_content.media.push_back(u"/media/the edit.mp4");
    m_state.SetModified();
    Fire(240000);
    ASSERT_TRUE(fs::exists(BackupFile()));
    ASSERT_NE(ReadAll(BackupFile()).find("the edit.mp4"), std::string::npos);

    vx::SetAtomicWriteHookForTests([](const std::string&, const std::string& path) {
        if (path.size() > 5 && path.compare(path.size() - 5, 5, ".qvxp") == 0)
            throw Killed{};
    });
    EXPECT_THROW(flows.SaveProject(W(project).GetString()), Killed);
    vx::SetAtomicWriteHookForTests(nullptr);
    EXPECT_EQ(ReadAll(project), saved) << "the project file is the old one";

    // The next start: a new run's backup lists what the killed one left.
    const fs::path backup = BackupFile();
    m_backup.reset();
    m_backup = std::make_unique<CZEAutoBackup>(&m_settings, &m_state);
    CVXArray<CVXWString> offered;
    ASSERT_TRUE(ZE_ListBackupFiles(m_backup->GetBackupName().GetString(), offered));
    ASSERT_EQ(offered.GetCount(), 1);
    EXPECT_EQ(fs::path(ZE_ToUtf8(offered[0])), backup);
    EXPECT_NE(ReadAll(backup).find("the edit.mp4"), std::string::npos);
    // The killed save's temporary file is this process's, so it stays until
    // a start of another process; its name tells what it is.
    for (const auto& entry : fs::directory_iterator(fs::path(project).parent_path()))
        if (entry.path().filename() != "Film.qvxp")
            EXPECT_TRUE(vx::IsAtomicTempName(entry.path().filename().string())) << entry.path();
}

// A package save whose media copy fails after the project file was written
// leaves the edit's backup as it was: the edit is in no file but it.
TEST_F(AutoBackup, APackageSaveWhoseCopyFailsKeepsTheBackup)
{
    CZEProjectFlows flows(&m_state, &m_settings, m_backup.get());
    auto W = [](const std::string& text) { return ZE_FromQString(QString::fromStdString(text)); };
    const std::string project = m_home.m_dir.File("projects/Film.qvxp"), clip = m_home.m_dir.File("clip.mp4");
    fs::create_directories(fs::path(project).parent_path());
    std::ofstream(clip) << "media";
    flows.NewProject(W(project).GetString());
    ASSERT_TRUE(flows.SaveProject(W(project).GetString()));
    m_content.media = {W(clip)};
    m_state.SetModified();
    Fire(240000);
    const fs::path backup = BackupFile();
    const std::string edit = ReadAll(backup);
    ASSERT_NE(edit.find("clip.mp4"), std::string::npos);

    int copies = 0;
    EXPECT_FALSE(flows.SaveWithMedia(W(m_home.m_dir.File("packages")).GetString(), u"Pack",
                                     [&](const CVXWString&, const std::vector<CVXWString>&) {
                                         ++copies;
                                         return int(ZE_COPY_FAILED);
                                     }));
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(BackupFile(), backup);
    EXPECT_EQ(ReadAll(backup), edit);
    for (const auto& entry : fs::directory_iterator(m_backupFolder))
        EXPECT_EQ(entry.path(), backup) << "nothing else stays in the backup folder";
}

// An untitled project's backup (the start-up name) left by a run that ended
// unclean is offered at the next start, and that run's own backups, under
// the next free name, leave it as it was.
TEST_F(AutoBackup, AnUntitledProjectsCrashBackupIsOfferedAndKept)
{
    CZEProjectFlows flows(&m_state, &m_settings, m_backup.get());
    flows.NewProject(nullptr, true);
    m_state.SetUntitled();
    m_content.media = {u"/media/the edit.mp4"};
    m_state.SetModified();
    m_backup->Enable(true);
    Fire(240000);
    const fs::path crashed = BackupFile();
    ASSERT_EQ(crashed.filename(), "crpback.bqvxp");
    const std::string kept = ReadAll(crashed);
    ASSERT_NE(kept.find("the edit.mp4"), std::string::npos);

    // The next start, the project untitled again.
    m_backup = std::make_unique<CZEAutoBackup>(&m_settings, &m_state);
    m_backup->SetWindow(m_frame->GetSafeHwnd());
    CVXArray<CVXWString> offered;
    ASSERT_TRUE(ZE_ListBackupFiles(m_backup->GetBackupName().GetString(), offered));
    ASSERT_EQ(offered.GetCount(), 1);
    EXPECT_EQ(fs::path(ZE_ToUtf8(offered[0])), crashed);
    CZEProjectFlows next(&m_state, &m_settings, m_backup.get());
    next.NewProject(nullptr, true);
    m_content.media = {u"/media/another.mp4"};
    m_state.SetModified();
    m_backup->Enable(true);
    Fire(240000);
    EXPECT_EQ(BackupFile().filename(), "crpback(1).bqvxp");
    EXPECT_NE(ReadAll(BackupFile()).find("another.mp4"), std::string::npos);
    EXPECT_EQ(ReadAll(crashed), kept);
    m_backup->Shutdown();
    EXPECT_FALSE(fs::exists(BackupFile()));
    EXPECT_EQ(ReadAll(crashed), kept) << "a clean end keeps the earlier run's crash backup";
}

// A backup carries the pane ratios the layout has when it is written, so a
// restored project gets its panes back.
TEST_F(AutoBackup, ABackupKeepsThePaneRatios)
{
    SZE_PROJECT_VIEW view{0.25f, 0.5f};
    m_backup->viewSource = [&view] { return view; };
    StartProject(u"Ratios");
    m_state.SetModified();
    Fire(240000);
    std::string text = ReadAll(BackupFile());
    EXPECT_NE(text.find("RatioX=\"0.25\" RatioY=\"0.5\""), std::string::npos) << text;
    view = {0.75f, 0.125f};
    m_content.media = {u"/media/more.mp4"};
    Fire(240000);
    text = ReadAll(BackupFile());
    EXPECT_NE(text.find("RatioX=\"0.75\" RatioY=\"0.125\""), std::string::npos) << text;
}

// A backup names the project file it belongs to; the project's save and its
// clean close retire every backup of it, those of earlier runs too, and
// leave the other projects' backups (and those that name none).
TEST_F(AutoBackup, ASaveOrACleanCloseRetiresTheProjectsBackups)
{
    CZEProjectFlows flows(&m_state, &m_settings, m_backup.get());
    auto W = [](const std::string& text) { return ZE_FromQString(QString::fromStdString(text)); };
    const std::string project = m_home.m_dir.File("projects/Film.qvxp");
    fs::create_directories(fs::path(project).parent_path());
    auto leftBy = [&](const std::string& name, const std::string& of) {
        std::ofstream(m_backupFolder + "/" + name)
            << "<?xml version=\"1.0\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"" << (of.empty() ? "" : " Path=\"" + of + "\"")
            << ">\n<CRClipArr Count=\"0\"/>\n</CBRANWEKP>\n";
    };
    leftBy("Film.bqvxp", project); // an earlier run's, under the name this run would take
    leftBy("Film(9).bqvxp", m_home.m_dir.File("projects/../projects/Film.qvxp")); // the same file spelled otherwise
    flows.NewProject(W(project).GetString());
    EXPECT_EQ(std::u16string(m_backup->GetBackupName().GetString()), u"Film(1).bqvxp");
    m_state.ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_UNTITLED);
    m_state.SetModified();
    Fire(240000);
    ASSERT_TRUE(fs::exists(BackupFile()));
    EXPECT_EQ(ZE_ToUtf8(ZE_ReadBackupProjectFile(m_backup->GetBackupPath().GetString())), project);
    leftBy("Other.bqvxp", m_home.m_dir.File("projects/Other.qvxp"));
    leftBy("Nameless.bqvxp", "");
    auto left = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_backupFolder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    ASSERT_TRUE(flows.SaveProject(W(project).GetString()));
    EXPECT_EQ(left(), (std::vector<std::string>{"Nameless.bqvxp", "Other.bqvxp"}));

    m_state.SetModified();
    Fire(240000);
    ASSERT_TRUE(fs::exists(BackupFile()));
    leftBy("Film(7).bqvxp", project);
    m_backup->Shutdown();
    EXPECT_EQ(left(), (std::vector<std::string>{"Nameless.bqvxp", "Other.bqvxp"}));

    // An untitled project's backup names no file.
    m_backup = std::make_unique<CZEAutoBackup>(&m_settings, &m_state);
    m_backup->SetWindow(m_frame->GetSafeHwnd());
    CZEProjectFlows untitled(&m_state, &m_settings, m_backup.get());
    untitled.NewProject(nullptr);
    m_state.SetUntitled();
    m_state.SetModified();
    Fire(240000);
    ASSERT_TRUE(fs::exists(BackupFile()));
    EXPECT_TRUE(ZE_ReadBackupProjectFile(m_backup->GetBackupPath().GetString()).IsEmpty());
}
