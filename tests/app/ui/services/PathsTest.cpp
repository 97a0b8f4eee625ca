// Paths, names and media types: the folders under a private home, path
// parts, size texts, folder creation and removal, time-stamped names,
// backup lists and the purge of old copies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include "TempDir.h"
#include "WideTexts.h"
#include "ZEPaths.h"
#include "ZEProjectFiles.h"
#include "ZEQtText.h"

namespace {

namespace fs = std::filesystem;

// Points the user's folders (home, data, configuration) into a temporary
// folder for one test and restores them afterwards.
class PrivateHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The environment belongs to the whole process, so the old values are noted before the
        // first setenv. A variable that was not set is kept as nullopt, which TearDown tells apart
        // from one set to an empty text.
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied into a string because the pointer from getenv may no longer hold
            // the old text once setenv has run.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", m_home.Path().c_str(), 1);
        // The two XDG variables take precedence over the defaults below HOME. If only HOME were
        // changed, values inherited from the session could still lead a test into the real user's
        // folders.
        setenv("XDG_DATA_HOME", (m_home.Path() / ".local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home.Path() / ".config").c_str(), 1);
    }
    void TearDown() override
    {
        // gtest calls this after a failed ASSERT in the test body too, so the variables return
        // either way. The temporary folder still exists here, since m_home goes only with the
        // fixture object.
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    fs::path Home() const { return m_home.Path(); }

private:
    // The names are string literals, which live as long as the program, so m_saved can hold bare
    // pointers to them.
    static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    TempDir m_home;
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST(MediaType, ExtensionTable)
{
    // The extension counts in either case and with or without its dot. Unknown, empty and null
    // extensions give ZE_MEDIA_OTHER.
    const struct {
        const char16_t* extension;
        EZE_MEDIA_TYPE type;
    } cases[] = {
        {u"MP4", ZE_MEDIA_VIDEO}, {u"mp4", ZE_MEDIA_VIDEO},  {u".Mp4", ZE_MEDIA_VIDEO}, {u"flac", ZE_MEDIA_AUDIO},
        {u"jpeg", ZE_MEDIA_IMAGE}, {u"m2ts", ZE_MEDIA_VIDEO}, {u"3g2", ZE_MEDIA_VIDEO}, {u"mp2", ZE_MEDIA_AUDIO},
        {u"webm", ZE_MEDIA_VIDEO}, {u"OGV", ZE_MEDIA_VIDEO},  {u"mkv", ZE_MEDIA_VIDEO}, {u"opus", ZE_MEDIA_AUDIO},
        {u"txt", ZE_MEDIA_OTHER},  {u"", ZE_MEDIA_OTHER},     {nullptr, ZE_MEDIA_OTHER},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZE_GetMediaTypeOfExt(c.extension), c.type);
    EXPECT_EQ(ZE_GetMediaTypeOfPath(u"/v.1/clip.MOV"), ZE_MEDIA_VIDEO);
    // Only a dot in the last path part starts an extension. Here the last part is "clip", so the
    // "mp4" of the folder must not count.
    EXPECT_EQ(ZE_GetMediaTypeOfPath(u"/v.mp4/clip"), ZE_MEDIA_OTHER);
    EXPECT_TRUE(ZE_IsProjectFile(u"/a/b.QVXP"));
    EXPECT_TRUE(ZE_IsProjectFile(u"b.qvdp"));
    // "bqvxp" ends in "qvxp", so comparing only the end of the name would wrongly accept it. The
    // whole extension after the dot has to match.
    EXPECT_FALSE(ZE_IsProjectFile(u"b.bqvxp"));
}

TEST(PathParts, FolderAndFileName)
{
    CVXWString text;
    ZE_GetFolderOfPath(text, u"/home/u/clip.mp4", true);
    EXPECT_EQ(Utf8(text), "/home/u/");
    ZE_GetFolderOfPath(text, u"/home/u/clip.mp4", false);
    EXPECT_EQ(Utf8(text), "/home/u");
    // The root keeps its slash although none is asked for. Without it the result would be empty,
    // which is the answer for a bare file name below.
    ZE_GetFolderOfPath(text, u"/clip.mp4", false);
    EXPECT_EQ(Utf8(text), "/");
    ZE_GetFolderOfPath(text, u"clip.mp4", true);
    EXPECT_TRUE(text.IsEmpty());
    ZE_GetFileNameFromPath(text, u"/home/u/clip.v2.mp4", true);
    EXPECT_EQ(Utf8(text), "clip.v2.mp4");
    // Only the last extension is cut: "clip.v2.mp4" loses ".mp4" and keeps ".v2".
    ZE_GetFileNameFromPath(text, u"/home/u/clip.v2.mp4", false);
    EXPECT_EQ(Utf8(text), "clip.v2");
}

TEST(FileSize, TextTable)
{
    // Each unit starts at a power of 1024, and the single decimal is cut, not rounded: 1048575 /
    // 1024 is 1023.999, shown as "1023.9 KB" where rounding would give "1024.0 KB". The shift 3 <<
    // 29 is one and a half times 2^30, hence "1.5 GB".
    const struct {
        int64_t size;
        const char* text;
    } cases[] = {
        {0, "0.0 Byte"},          {512, "512.0 Byte"},           {1023, "1023.0 Byte"},
        {1024, "1.0 KB"},         {1536, "1.5 KB"},              {1048575, "1023.9 KB"},
        {1048576, "1.0 MB"},      {int64_t(3) << 29, "1.5 GB"},  {int64_t(1) << 40, "1.0 TB"},
    };
    for (const auto& c : cases) {
        CVXWString text;
        ZE_FormatFileSize(c.size, text);
        EXPECT_EQ(Utf8(text), c.text) << c.size;
    }
    TempDir dir;
    std::ofstream(dir.File("f")) << std::string(1536, 'x');
    // The starting text makes it visible that a missing file leaves the output as it was, instead
    // of emptying it.
    CVXWString text(u"unchanged");
    ZE_GetFileSizeText(Wide(dir.File("missing")).GetString(), text);
    EXPECT_EQ(Utf8(text), "unchanged");
    ZE_GetFileSizeText(Wide(dir.File("f")).GetString(), text);
    EXPECT_EQ(Utf8(text), "1.5 KB");
    EXPECT_EQ(ZE_GetFileSize(Wide(dir.File("f")).GetString()), 1536);
    EXPECT_EQ(ZE_GetFileSize(Wide(dir.File("missing")).GetString()), 0);
    bool removable = true;
    EXPECT_GT(ZE_GetFreeDiskMB(Wide(dir.Path().string()).GetString(), &removable), 0);
    EXPECT_EQ(ZE_GetFreeDiskMB(u"/no/such/folder", nullptr), 0);
}

TEST(FileNames, ValidCharacters)
{
    for (const char16_t* good : {u"clip (1).mp4", u"한글 이름", u"a.b-c_d"})
        EXPECT_TRUE(ZE_IsValidFileName(good));
    for (const char16_t* bad : {u"a\"b", u"a*b", u"a/b", u"a:b", u"a<b", u"a>b", u"a?b", u"a\\b", u"a|b", u"a\tb"})
        EXPECT_FALSE(ZE_IsValidFileName(bad));
}

TEST(Folders, CreateLevelByLevelWithinTheLengthLimit)
{
    TempDir dir;
    // Both kinds of slash separate levels. A backslash is a legal character in a Linux file name,
    // so without that rule a single folder named "a\b" would appear.
    const std::string nested = dir.File("a\\b/c");
    EXPECT_TRUE(ZE_CreateFolderPath(Wide(nested).GetString()));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "a/b/c"));
    EXPECT_TRUE(ZE_CreateFolderPath(Wide(nested).GetString())); // existing levels count as success
    std::string tooLong = dir.Path().string();
    // Each round adds 41 characters, so the loop may pass 300, and the resize then cuts the path
    // to exactly 300. The parts stay at 40 characters, so it is the length of the whole path that
    // is refused, not that of a name.
    while (tooLong.size() < 300)
        tooLong += "/" + std::string(40, 'x');
    tooLong.resize(300);
    EXPECT_FALSE(ZE_CreateFolderPath(Wide(tooLong).GetString()));
    // The length has to be checked before the first level is made, or a refused path would leave
    // some of its upper folders behind.
    EXPECT_FALSE(fs::exists(dir.Path() / std::string(40, 'x')));
}

TEST(Folders, DeleteTreeRemovesLinksWithoutFollowingThem)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "keep");
    std::ofstream(dir.File("keep/precious")) << "x";
    fs::create_directories(dir.Path() / "tree/sub");
    std::ofstream(dir.File("tree/sub/file")) << "x";
    // Both links point out of the tree, one to a folder and one, a level deeper, to a file.
    // Following either would cost keep/precious, which is checked after the deletion.
    fs::create_directory_symlink(dir.Path() / "keep", dir.Path() / "tree/link");
    fs::create_symlink(dir.Path() / "keep/precious", dir.Path() / "tree/sub/filelink");
    EXPECT_TRUE(ZE_DeleteFolderTree(Wide(dir.File("tree")).GetString()));
    EXPECT_FALSE(fs::exists(dir.Path() / "tree"));
    EXPECT_TRUE(fs::exists(dir.Path() / "keep/precious"));
    // A link given as the folder is removed itself.
    fs::create_directory_symlink(dir.Path() / "keep", dir.Path() / "alias");
    EXPECT_TRUE(ZE_DeleteFolderTree(Wide(dir.File("alias")).GetString()));
    EXPECT_TRUE(fs::exists(dir.Path() / "keep/precious"));
    EXPECT_FALSE(ZE_DeleteFolderTree(Wide(dir.File("missing")).GetString()));
    EXPECT_TRUE(ZE_DeleteFileIfExists(Wide(dir.File("keep/precious")).GetString()));
    // The second call finds nothing to delete and answers false, so the result tells whether a
    // file was removed, not whether it is absent.
    EXPECT_FALSE(ZE_DeleteFileIfExists(Wide(dir.File("keep/precious")).GetString()));
}

TEST(TimestampName, SecondNameInTheSameSecondCountsUp)
{
    TempDir dir;
    CVXWString folder = Wide(dir.Path().string()), name;
    // The folder text is both input and output: it goes in as a folder and comes back as the full
    // path of the new file. That is why it is set again before each further call.
    ZE_MakeTimestampFileName(name, &folder, u"mp4", u"QorVantel", false);
    EXPECT_EQ(Utf8(name), "QorVantel");
    EXPECT_EQ(Utf8(folder), dir.File("QorVantel.mp4"));
    // The name counts as taken only once the file exists, so it is created here. The next call
    // then steps on to " (1)".
    std::ofstream(Utf8(folder)) << "x";
    folder = Wide(dir.Path().string());
    ZE_MakeTimestampFileName(name, &folder, u"mp4", u"QorVantel", false);
    EXPECT_EQ(Utf8(name), "QorVantel (1)");
    folder = Wide(dir.Path().string());
    ZE_MakeTimestampFileName(name, &folder, u"mp4", u"Clip", true);
    // The last argument adds the current date and time to the name. The clock is not under the
    // test's control, so only the shape is checked.
    EXPECT_TRUE(QString::fromStdString(Utf8(name)).contains(
        QRegularExpression(QStringLiteral("^Clip_\\d{4}-\\d{2}-\\d{2}_\\d{6}$"))));
}

TEST_F(PrivateHome, ProductFoldersAreCreatedUnderTheUsersData)
{
    CVXWString folder;
    ASSERT_TRUE(ZE_GetBackupFolder(folder));
    EXPECT_EQ(Utf8(folder), (Home() / ".local/share/Qor/QorVantel/backup").string());
    // The private home starts without these folders, so finding one shows that the getter created
    // it.
    EXPECT_TRUE(fs::is_directory(Utf8(folder)));
    ASSERT_TRUE(ZE_GetDatFolder(folder));
    EXPECT_TRUE(fs::is_directory(Utf8(folder)));
    ASSERT_TRUE(ZE_GetUserDataFolder(folder));
    // This folder lies below HOME itself, not below the XDG data folder as the backup folder does.
    EXPECT_EQ(Utf8(folder), (Home() / "Documents/QorVantel").string());
    EXPECT_TRUE(fs::is_directory(Utf8(folder)));
    ASSERT_TRUE(ZE_GetAppDataFolder(folder));
    EXPECT_EQ(Utf8(folder), (Home() / ".local/share").string());
}

TEST_F(PrivateHome, BackupListSkipsTheCurrentFileAndThumbnails)
{
    CVXWString folder;
    ASSERT_TRUE(ZE_GetBackupFolder(folder));
    const fs::path backups(Utf8(folder));
    // The current file is passed in lower case but stored as "Current.BQVXP", so it is skipped
    // only if case is ignored. The text file and Thumbs.db have the wrong ending, and the folder
    // made below has the right ending but is no file.
    for (const char* name : {"b.bqvxp", "a.bqvxp", "Current.BQVXP", "note.txt", "Thumbs.db"})
        std::ofstream(backups / name) << "x";
    fs::create_directory(backups / "dir.bqvxp");
    CVXArray<CVXWString> paths;
    ASSERT_TRUE(ZE_ListBackupFiles(u"current.bqvxp", paths));
    ASSERT_EQ(paths.GetCount(), 2);
    // "b" was written before "a", so this order comes from sorting and not from creation.
    EXPECT_EQ(Utf8(paths[0]), (backups / "a.bqvxp").string());
    EXPECT_EQ(Utf8(paths[1]), (backups / "b.bqvxp").string());
}

TEST_F(PrivateHome, PurgeDeletesWeekOldDatCopiesOnly)
{
    CVXWString folder;
    ASSERT_TRUE(ZE_GetDatFolder(folder));
    const fs::path dat(Utf8(folder));
    for (const char* name : {"old.qvxp", "new.qvxp", "old.txt"})
        std::ofstream(dat / name) << "x";
    // Eight days lie clearly past the week, so the result does not hang on the exact limit.
    const QDateTime eightDaysAgo = QDateTime::currentDateTime().addDays(-8);
    for (const char* name : {"old.qvxp", "old.txt"}) {
        QFile file(QString::fromStdString((dat / name).string()));
        // Qt can set a file's time only while the file is open. ReadWrite keeps the contents, and
        // the time is set after the writing above, which would otherwise have renewed it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(eightDaysAgo, QFileDevice::FileModificationTime));
    }
    ZE_PurgeOldDatProjects();
    EXPECT_FALSE(fs::exists(dat / "old.qvxp"));
    // Each survivor meets just one of the two conditions: new.qvxp has the ending but not the age,
    // old.txt the age but not the ending.
    EXPECT_TRUE(fs::exists(dat / "new.qvxp"));
    EXPECT_TRUE(fs::exists(dat / "old.txt"));
}

} // namespace
