// Pack fonts: registries, private installation as Qt application fonts,
// look-up by local family name, and the kept files of the private font
// folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>
#include <QString>

#include "ExtResTestSupport.h"
#include "QVExtRes.h"
#include "TempDir.h"

namespace fs = std::filesystem;
using namespace extres_test;

namespace {

// The kept font files and the sweep of old instances' folders live in the
// per-user runtime folder, which the test command shares between all its
// programs and shards: each process of this program takes one of its own.
class PrivateRuntimeFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Inside the shared one when there is one: Qt makes the folder again
        // when the fonts go at exit, and the test command removes its own.
        const char* shared = std::getenv("XDG_RUNTIME_DIR");
        std::string pattern = std::string(shared && *shared ? shared : "/tmp") + "/qvextres-runtime.XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

private:
    fs::path m_folder;
};

[[maybe_unused]] ::testing::Environment* const g_runtimeFolder =
    ::testing::AddGlobalTestEnvironment(new PrivateRuntimeFolder);

QString Q(const char16_t* text) { return QString::fromUtf16(text); }

mode_t ModeOf(const fs::path& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

int CountFonts(EQVER_FONT_TYPE type)
{
    int count = -1;
    QVER_GetFonts(type, count);
    return count;
}

class ExtResFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApp(); }
    void SetUp() override { ASSERT_EQ(QVER_Load(), 1); }
    void TearDown() override { QVER_UnLoad(); }
};

TEST_F(ExtResFontTest, InstallsEveryFontUnderTheRegistryNames)
{
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    for (const auto& [type, rows] : {std::pair{EQVER_FONT_TYPE_NORMAL, NormalFonts()},
                                     std::pair{EQVER_FONT_TYPE_EXTRA, ExtraFonts()}}) {
        int count = 0;
        CQVERIFFont** fonts = QVER_GetFonts(type, count);
        ASSERT_EQ(count, static_cast<int>(rows.size())) << "type " << type;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(Q(rows[i].english).toStdString());
            EXPECT_EQ(Q(fonts[i]->GetFamilyName()), Q(rows[i].local));
            EXPECT_EQ(Q(fonts[i]->GetEnglishName()), Q(rows[i].english));
            // Qt finds the installed file by its local name too.
            EXPECT_EQ(QFontInfo(QFont(Q(rows[i].local))).family(), Q(rows[i].english));
        }
    }
}

TEST_F(ExtResFontTest, NameHashIsDjb2OverUtf16Units)
{
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    int count = 0;
    CQVERIFFont** normal = QVER_GetFonts(EQVER_FONT_TYPE_NORMAL, count);
    ASSERT_GT(count, 0);
    EXPECT_EQ(normal[0]->GetNameHash(), 0x29a3f818u); // "Od괴짜굴림"
    CQVERIFFont** extra = QVER_GetFonts(EQVER_FONT_TYPE_EXTRA, count);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(extra[1]->GetNameHash(), 0x5d15c1bbu); // "THE미슐랭 ", its blank counted
    EXPECT_EQ(extra[4]->GetNameHash(), 0x964641d1u); // "기와고딕EB "
}

TEST_F(ExtResFontTest, LoadEmFontTwiceInstallsOnce)
{
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    int count = 0;
    CQVERIFFont** first = QVER_GetFonts(EQVER_FONT_TYPE_NORMAL, count);
    const auto files = InstalledFontFiles();
    ASSERT_EQ(files.size(), 15u);

    EXPECT_EQ(QVER_LoadEmFont(), 1);
    EXPECT_EQ(QVER_GetFonts(EQVER_FONT_TYPE_NORMAL, count), first);
    EXPECT_EQ(count, 10);
    // The folder holds the fonts' files and nothing else.
    const auto folder = files.front().parent_path();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 15);
}

struct PathCase {
    const char16_t* name;
    EQVER_FONT_TYPE type; // UNKNOWN: not found
};

TEST_F(ExtResFontTest, FontPathIsFoundByLocalFamilyNameOnly)
{
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    const PathCase cases[] = {
        {u"Od괴짜굴림", EQVER_FONT_TYPE_NORMAL},
        {u"THE낮잠쿨쿨", EQVER_FONT_TYPE_NORMAL},
        {u"THE미슐랭 ", EQVER_FONT_TYPE_EXTRA},
        {u"OdCureGullim", EQVER_FONT_TYPE_UNKNOWN}, // English names are not looked up
        {u"THE미슐랭", EQVER_FONT_TYPE_UNKNOWN},     // the trailing blank is part of the name
        {u"NanumGothic", EQVER_FONT_TYPE_UNKNOWN},
        {u"", EQVER_FONT_TYPE_UNKNOWN},
        {nullptr, EQVER_FONT_TYPE_UNKNOWN},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name ? Q(c.name).toStdString() : "null");
        EQVER_FONT_TYPE type = EQVER_FONT_TYPE_EXTRA;
        const char16_t* path = QVER_GetFontPath(c.name, type);
        EXPECT_EQ(type, c.type);
        if (c.type == EQVER_FONT_TYPE_UNKNOWN) {
            EXPECT_EQ(path, nullptr);
        } else {
            ASSERT_NE(path, nullptr);
            EXPECT_TRUE(fs::is_regular_file(QString::fromUtf16(path).toStdString()));
        }
    }
}

// What tells a file written again from one left alone.
struct FileStamp {
    ino_t inode = 0;
    timespec modified{};
    bool operator==(const FileStamp& other) const
    {
        return inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileStamp StampOf(const fs::path& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return {};
    return {info.st_ino, info.st_mtim};
}

// Unloading takes the fonts out of Qt and the look-up but keeps their files,
// so the next load (this process's or the next start's) writes nothing.
TEST_F(ExtResFontTest, UnloadedFontsKeepTheirFilesAndLoadingAgainWritesNothing)
{
    const struct {
        const char* name;
        void (*unload)();
    } cases[] = {
        {"QVER_UnLoadEmFont", [] { QVER_UnLoadEmFont(); }},
        {"QVER_UnLoad", [] {
             QVER_UnLoad();
             ASSERT_EQ(QVER_Load(), 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(QVER_LoadEmFont(), 1);
        const auto files = InstalledFontFiles();
        ASSERT_EQ(files.size(), 15u);
        std::vector<FileStamp> stamps;
        for (const fs::path& file : files)
            stamps.push_back(StampOf(file));

        c.unload();
        for (const fs::path& file : files)
            EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_FALSE(QFontDatabase::families().contains("OdCureGullim"));
        EXPECT_EQ(CountFonts(EQVER_FONT_TYPE_NORMAL), 0);
        EQVER_FONT_TYPE type = EQVER_FONT_TYPE_NORMAL;
        EXPECT_EQ(QVER_GetFontPath(u"Od괴짜굴림", type), nullptr);
        EXPECT_EQ(type, EQVER_FONT_TYPE_UNKNOWN);

        // The registries stay, so the fonts install again, over the same files.
        ASSERT_EQ(QVER_LoadEmFont(), 1);
        ASSERT_EQ(InstalledFontFiles(), files);
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_TRUE(StampOf(files[i]) == stamps[i]) << files[i];
        QVER_UnLoadEmFont();
    }
}

// A kept file that is not the font's bytes is replaced whole by the next
// load; the others stay as they are.
TEST_F(ExtResFontTest, DamagedKeptFilesAreWrittenAgain)
{
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    const auto files = InstalledFontFiles();
    ASSERT_EQ(files.size(), 15u);
    std::vector<std::string> bytes;
    for (const fs::path& file : files)
        bytes.push_back(ReadFile(file));
    QVER_UnLoadEmFont();

    const struct {
        const char* name;
        void (*damage)(const fs::path& file);
    } cases[] = {
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"one byte changed, same size", [](const fs::path& file) {
             std::string text = ReadFile(file);
             text[text.size() / 2] ^= 0x5a;
             WriteFile(file, text);
         }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
        {"empty", [](const fs::path& file) { WriteFile(file, {}); }},
        {"a link to the right bytes", [](const fs::path& file) {
             const fs::path copy = file.parent_path().parent_path() / "font-copy";
             fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
             fs::remove(file);
             fs::create_symlink(copy, file);
         }},
    };
    std::vector<FileStamp> stamps;
    for (const fs::path& file : files)
        stamps.push_back(StampOf(file));
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].damage(files[i * 2]);
        stamps[i * 2] = StampOf(files[i * 2]);
    }

    ASSERT_EQ(QVER_LoadEmFont(), 1);
    ASSERT_EQ(InstalledFontFiles(), files);
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i % 2 == 0 && i / 2 < std::size(cases) ? cases[i / 2].name : "untouched");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(files[i]))) << files[i];
        EXPECT_TRUE(ReadFile(files[i]) == bytes[i]) << files[i];
        // Only the damaged files were written.
        EXPECT_EQ(StampOf(files[i]) == stamps[i], i % 2 == 1 || i / 2 >= std::size(cases)) << files[i];
        EXPECT_EQ(ModeOf(files[i]), 0600u) << files[i];
    }
    // No other file was left behind, and Qt reads the rewritten fonts.
    EXPECT_EQ(std::distance(fs::directory_iterator(files.front().parent_path()), fs::directory_iterator()), 15);
    for (const FontRow& row : NormalFonts())
        EXPECT_EQ(QFontInfo(QFont(Q(row.local))).family(), Q(row.english));
    fs::remove(files.front().parent_path().parent_path() / "font-copy");
}

TEST_F(ExtResFontTest, FontFolderIsAPrivateFolderInsideThePerUserPrivateFolder)
{
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    const fs::path folder = InstalledFontFiles().front().parent_path();
    EXPECT_EQ(folder.filename(), "qvextres.fonts");
    EXPECT_EQ(ModeOf(folder), 0700u);
    const fs::path user = folder.parent_path();
    struct stat info {};
    ASSERT_EQ(lstat(user.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, geteuid());
    EXPECT_EQ(info.st_mode & 077, 0u) << user;
    QVER_UnLoadEmFont();

    // A folder others may enter is not used: no font installs.
    fs::permissions(folder, fs::perms::group_read | fs::perms::group_exec, fs::perm_options::add);
    EXPECT_EQ(QVER_LoadEmFont(), 0);
    EXPECT_EQ(CountFonts(EQVER_FONT_TYPE_NORMAL), 0);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(QVER_LoadEmFont(), 1);
}

// A pid that no process has now: a child's that has been waited for.
pid_t EndedPid()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// A folder of the private-folder kind with a font-sized file in it.
fs::path StaleFolder(const fs::path& parent, const std::string& name)
{
    const fs::path folder = parent / name;
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    std::ofstream(folder / "Font.ttf") << std::string(4096, 'x');
    // Old, which must not matter either way.
    fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(24 * 30));
    return folder;
}

// Taking the font folder removes the per-process folders older builds'
// instances left when they no longer run, judged by their lock (free when
// its holder died, however it ended) or, without one, by the process their
// name gives; folders of running instances stay whatever their age.
TEST_F(ExtResFontTest, MakingTheFolderRemovesThoseOfInstancesThatNoLongerRun)
{
    const fs::path parent = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    ASSERT_FALSE(parent.empty());
    const std::string gone = std::to_string(EndedPid());
    const std::string self = std::to_string(getpid());
    struct Case {
        std::string name;
        bool lock;     // the folder has a lock file
        bool held;     // someone holds it
        bool removed;
    } const cases[] = {
        {"qvextres-" + gone + "-free01", true, false, true},
        {"qvextres-" + self + "-held01", true, true, false},
        {"qvextres-" + self + "-free02", true, false, true}, // a running pid, but the lock is free
        {"qvextres-" + gone + "-nolock", false, false, true},
        {"qvextres-" + self + "-nolock", false, false, false},
    };
    std::vector<int> holders;
    for (const Case& c : cases) {
        const fs::path folder = StaleFolder(parent, c.name);
        if (!c.lock)
            continue;
        const int fd = open((folder / ".lock").c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        if (c.held) {
            ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
            holders.push_back(fd);
        } else {
            close(fd);
        }
    }
    fs::create_directory(parent / "other-folder");

    static std::vector<std::string> messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages.push_back(text.toStdString()); });
    const int loaded = QVER_LoadEmFont();
    qInstallMessageHandler(previous);
    ASSERT_EQ(loaded, 1);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(parent / c.name), !c.removed) << c.name;
    // The log reports what the three removed folders held.
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "QVExtRes: removed 12288 bytes of font folders of instances that no longer run"),
              messages.end());
    EXPECT_TRUE(fs::exists(parent / "other-folder"));
    // The kept font folder is none of theirs.
    EXPECT_TRUE(fs::exists(InstalledFontFiles().front().parent_path()));

    for (int holder : holders)
        close(holder);
    for (const Case& c : cases)
        fs::remove_all(parent / c.name);
    fs::remove_all(parent / "other-folder");
}

// Without the fixture's QVER_Load.
class ExtResLoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApp(); }
    void TearDown() override { QVER_UnLoad(); }
};

void ExpectNotLoaded()
{
    EXPECT_EQ(QVER_LoadEmFont(), 0);
    int count = 7;
    EXPECT_EQ(QVER_GetFonts(EQVER_FONT_TYPE_NORMAL, count), nullptr);
    EXPECT_EQ(count, 0);
    EQVER_FONT_TYPE type = EQVER_FONT_TYPE_EXTRA;
    EXPECT_EQ(QVER_GetFontPath(u"Od괴짜굴림", type), nullptr);
    EXPECT_EQ(type, EQVER_FONT_TYPE_EXTRA); // untouched
    EXPECT_EQ(QVER_GetResData(EQV_RES_TYPE_STICKER, 0), nullptr);
    QVER_UnLoadEmFont();
    QVER_UnLoad();
}

TEST_F(ExtResLoadTest, ExportsAnswerFailureValuesBeforeLoadAndAfterUnLoad)
{
    ExpectNotLoaded();
    ASSERT_EQ(QVER_Load(), 1);
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    QVER_UnLoad();
    ExpectNotLoaded();
}

TEST_F(ExtResLoadTest, LoadAgainKeepsTheLoadedState)
{
    ASSERT_EQ(QVER_Load(), 1);
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    const auto files = InstalledFontFiles();
    EXPECT_EQ(QVER_Load(), 1);
    EXPECT_EQ(CountFonts(EQVER_FONT_TYPE_NORMAL), 10);
    EXPECT_EQ(InstalledFontFiles(), files);
}

TEST_F(ExtResLoadTest, FamilyTheSystemHasIsNeitherInstalledNorFound)
{
    const int id = QFontDatabase::addApplicationFont(QVER_TEST_INSTALLED_FONT);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(QFontDatabase::families().contains(Q(u"Od괴짜굴림")));

    ASSERT_EQ(QVER_Load(), 1);
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    int count = 0;
    CQVERIFFont** fonts = QVER_GetFonts(EQVER_FONT_TYPE_NORMAL, count);
    ASSERT_EQ(count, 9);
    EXPECT_EQ(Q(fonts[0]->GetFamilyName()), Q(u"Od고방유리명조"));
    EQVER_FONT_TYPE type = EQVER_FONT_TYPE_NORMAL;
    EXPECT_EQ(QVER_GetFontPath(u"Od괴짜굴림", type), nullptr);
    EXPECT_EQ(type, EQVER_FONT_TYPE_UNKNOWN);
    const auto files = InstalledFontFiles();
    ASSERT_EQ(files.size(), 14u);

    QVER_UnLoad();
    QFontDatabase::removeApplicationFont(id);
}

TEST_F(ExtResLoadTest, MissingExtraPackLeavesNormalFontsWorking)
{
    TempDir data;
    for (const char* root : {"QVEFData", "QVECSTKData"})
        fs::create_symlink(ShippedPack(root), data.Path() / (std::string(root) + ".dat"));
    ScopedDataPath path(data.Path());

    ASSERT_EQ(QVER_Load(), 1);
    ASSERT_EQ(QVER_LoadEmFont(), 1);
    int count = 7;
    EXPECT_EQ(QVER_GetFonts(EQVER_FONT_TYPE_EXTRA, count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CountFonts(EQVER_FONT_TYPE_NORMAL), 10);
    EQVER_FONT_TYPE type = EQVER_FONT_TYPE_UNKNOWN;
    EXPECT_NE(QVER_GetFontPath(u"THE푸딩B", type), nullptr);
    EXPECT_EQ(type, EQVER_FONT_TYPE_NORMAL);
    EXPECT_EQ(QVER_GetFontPath(u"Od내멋대로", type), nullptr);
    EXPECT_EQ(type, EQVER_FONT_TYPE_UNKNOWN);
}

TEST_F(ExtResLoadTest, EmptyDataFolderLoadsWithNothingToServe)
{
    TempDir data;
    ScopedDataPath path(data.Path());
    ASSERT_EQ(QVER_Load(), 1);
    EXPECT_EQ(QVER_LoadEmFont(), 0);
    EXPECT_EQ(CountFonts(EQVER_FONT_TYPE_NORMAL), 0);
    EXPECT_EQ(QVER_GetResData(EQV_RES_TYPE_STICKER, 0), nullptr);
}

// A damaged block fails its own font only and writes no file; whatever did
// install is taken out of Qt again.
TEST_F(ExtResLoadTest, DamagedFontPackFailsOnlyTheDamagedFonts)
{
    const std::string pack = ReadFile(ShippedPack("QVEFData"));
    ASSERT_GT(pack.size(), 1000u);
    const struct {
        const char* name;
        std::string bytes;
        int minFonts, maxFonts;
    } cases[] = {
        {"zeros", std::string(pack.size(), '\0'), 0, 0},
        {"first half", pack.substr(0, pack.size() / 2), 1, 9},
        {"empty", std::string(), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        WriteFile(data.Path() / "QVEFData.dat", c.bytes);
        ScopedDataPath path(data.Path());
        ASSERT_EQ(QVER_Load(), 1);
        EXPECT_EQ(QVER_LoadEmFont(), c.maxFonts > 0 ? 1 : 0);
        const int count = CountFonts(EQVER_FONT_TYPE_NORMAL);
        EXPECT_GE(count, c.minFonts);
        EXPECT_LE(count, c.maxFonts);
        QVER_UnLoad();
        EXPECT_FALSE(QFontDatabase::families().contains("OdCureGullim"));
        // Every kept file is a whole font: its size is in its name.
        const fs::path folder =
            fs::path(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString()) /
            "qvextres.fonts";
        std::error_code none; // a pack that installed nothing may not have made it
        for (const fs::directory_entry& file : fs::directory_iterator(folder, none)) {
            const std::string name = file.path().filename().string();
            const size_t dash = name.find('-');
            ASSERT_NE(dash, std::string::npos) << name;
            EXPECT_EQ(std::stoul(name.substr(dash + 1), nullptr, 16), file.file_size()) << name;
        }
    }
}

// QFontDatabase aborts without a QGuiApplication; the library must not.
TEST(ExtResNoGuiTest, FontsNeedAGuiApplicationButNothingAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int loaded = QVER_Load();
            const int installed = QVER_LoadEmFont();
            QVER_UnLoad();
            std::exit(loaded == 1 && installed == 0 && !QCoreApplication::instance() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
