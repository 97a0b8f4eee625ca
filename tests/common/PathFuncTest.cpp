/*
 * Calls the path helpers with ordinary, empty and null input and compares their results with fixed
 * texts or with what is then on disk. Expected program and data paths are built from one constant,
 * the program folder with a closing slash. The data path also depends on an environment variable,
 * so the tests that touch it change it only through a scope guard that restores it. Folder and
 * dump tests work on real files and read them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "DumpFolder.h"
#include "FileText.h"
#include "TempDir.h"
#include "VXPathFunc.h"
#include "VXStrData.h"
#include "VXString.h"

namespace {

// A null string and an empty one both come out as "", so the comparisons below do not tell them
// apart. The length is passed on, which keeps embedded NULs.
std::string Text(const CVXString& s) { return s.GetString() ? std::string(s.GetString(), size_t(s.GetLength())) : ""; }

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the scope, which is not the same as setting it to an
    // empty text.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied before the change, because setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass literals.
    const char* m_name;
    // Empty means the variable did not exist before, and the destructor then removes it instead of
    // setting it to "".
    std::optional<std::string> m_old;
};

const std::string kProgramFolder = DumpFolder::ProgramFolder().string() + "/";

} // namespace

TEST(ProgramPathTest, WorkingPathIsTheExecutablesFolder)
{
    CVXString path;
    VXI_GetWorkingPath(path, 1);
    EXPECT_EQ(Text(path), kProgramFolder);
    VXI_GetWorkingPath(path, 0);
    EXPECT_EQ(Text(path), kProgramFolder.substr(0, kProgramFolder.size() - 1));

    CVXWStrData wide;
    VXI_GetWorkingPath(wide, 1);
    ASSERT_NE(wide.GetData(), nullptr);
    // The expected text is widened one char at a time, which equals UTF-16 for an ASCII path.
    EXPECT_EQ(std::u16string(wide.GetData(), size_t(wide.GetLength())),
              std::u16string(kProgramFolder.begin(), kProgramFolder.end()));
}

TEST(ProgramPathTest, DataPathFollowsTheProgramOrTheEnvironment)
{
    CVXString path;
    {
        ScopedEnv unset("VX_DATA_PATH", nullptr);
        VXI_GetDataPath(path, 1);
        EXPECT_EQ(Text(path), kProgramFolder + "data/");
        VXI_GetDataPath(path, 0);
        EXPECT_EQ(Text(path), kProgramFolder + "data");
    }
    // With or without its own closing slash, the value gives the same two results: flag 1 ends in
    // exactly one slash, flag 0 in none.
    for (const char* value : {"/srv/vx/data", "/srv/vx/data/"}) {
        ScopedEnv set("VX_DATA_PATH", value);
        VXI_GetDataPath(path, 1);
        EXPECT_EQ(Text(path), "/srv/vx/data/");
        VXI_GetDataPath(path, 0);
        EXPECT_EQ(Text(path), "/srv/vx/data");
    }
    // A variable that is set but empty counts as not set, so the program's own folder is used.
    ScopedEnv empty("VX_DATA_PATH", "");
    VXI_GetDataPath(path, 1);
    EXPECT_EQ(Text(path), kProgramFolder + "data/");
}

TEST(MediaTypeTest, ByExtensionAndPath)
{
    struct Case {
        const char* text;
        EVX_MEDIA_TYPE type;
    };
    // Case is ignored and one leading dot is skipped, so "..png" is left as ".png" and matches
    // nothing. The whole extension must match: "mp4x" is not "mp4".
    const Case extensions[] = {
        {".mp4", EVX_MEDIA_TYPE_VIDEO}, {"Flac", EVX_MEDIA_TYPE_AUDIO}, {"mov", EVX_MEDIA_TYPE_OTHER},
        {"..png", EVX_MEDIA_TYPE_OTHER}, {"JPEG", EVX_MEDIA_TYPE_IMAGE}, {"bmp", EVX_MEDIA_TYPE_IMAGE},
        {"AVI", EVX_MEDIA_TYPE_VIDEO}, {"wma", EVX_MEDIA_TYPE_AUDIO}, {"MKV", EVX_MEDIA_TYPE_OTHER},
        {"mp4x", EVX_MEDIA_TYPE_OTHER}, {"", EVX_MEDIA_TYPE_OTHER}, {nullptr, EVX_MEDIA_TYPE_OTHER},
    };
    for (const Case& c : extensions)
        EXPECT_EQ(VXI_GetMediaTypeByFileExt(c.text), c.type) << (c.text ? c.text : "null");

    // Both kinds of slash end a path element, so the dots in "/a.mp3/noext" and "C:\x.gif\y"
    // belong to folders and give no type.
    const Case paths[] = {
        {"/clips/holiday.MP4", EVX_MEDIA_TYPE_VIDEO}, {"song.ogg", EVX_MEDIA_TYPE_AUDIO},
        {"/a.mp3/noext", EVX_MEDIA_TYPE_OTHER},       {"C:\\x.gif\\y", EVX_MEDIA_TYPE_OTHER},
        {"photo.", EVX_MEDIA_TYPE_OTHER},             {nullptr, EVX_MEDIA_TYPE_OTHER},
    };
    for (const Case& c : paths)
        EXPECT_EQ(VXI_GetMediaType(c.text), c.type) << (c.text ? c.text : "null");
}

TEST(FileExtTest, TakesTheLastElementsExtension)
{
    struct Case {
        const char* path;
        int withDot;
        const char* ext;
    };
    const Case cases[] = {
        {"/a/b.txt", 1, ".txt"}, {"/a/b.txt", 0, "txt"}, {"/a.b/c", 1, ""}, {"x.tar.gz", 1, ".gz"},
        {"name.", 1, "."},       {"name.", 0, ""},       {nullptr, 1, ""},
    };
    for (const Case& c : cases) {
        // The old content shows that the result is overwritten even for a null path or a name
        // without an extension.
        CVXString ext("stale");
        VXI_GetFileExt(c.path, c.withDot, ext);
        EXPECT_EQ(Text(ext), c.ext) << (c.path ? c.path : "null") << " " << c.withDot;
    }
}

TEST(FileSystemTest, MakeDirCreatesOneLevelOnly)
{
    TempDir dir;
    CVXString one(dir.File("one").c_str());
    VXI_MakeDir(&one, 0x10);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("one")));
    VXI_MakeDir(&one, 0); // exists: unchanged, no failure

    // The parent "two" is missing, so the call creates neither level.
    CVXString deep(dir.File("two/three").c_str());
    VXI_MakeDir(&deep, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("two")));

    std::ofstream(dir.File("file")) << "x";
    CVXString file(dir.File("file").c_str());
    VXI_MakeDir(&file, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.File("file")));
    VXI_MakeDir(nullptr, 0);
}

TEST(FileSystemTest, IsExistFileMeansAnythingButAFolder)
{
    TempDir dir;
    std::ofstream(dir.File("file")) << "x";
    EXPECT_EQ(VXI_IsExistFile(dir.File("file").c_str()), 1);
    EXPECT_EQ(VXI_IsExistFile(dir.Path().c_str()), 0);
    EXPECT_EQ(VXI_IsExistFile(dir.File("missing").c_str()), 0);
    EXPECT_EQ(VXI_IsExistFile(nullptr), 0);
}

TEST(DumpDataFileTest, WritesBytesBesideTheExecutable)
{
    DumpFolder dump;
    // NUL, line feed, 0xFF and carriage return must all reach the file unchanged, which rules out
    // text handling of the data.
    const unsigned char data[] = {0, '\n', 0xFF, '\r'};
    const auto plain = dump.Claim("VXEData.dat");
    VXI_DumpDataFile(nullptr, data, 4);
    EXPECT_EQ(ReadAll(plain), std::string("\0\n\xFF\r", 4));

    const auto named = dump.Claim("h4-named.dat");
    VXI_DumpDataFileC("h4-named", data, 2);
    EXPECT_EQ(ReadAll(named), std::string("\0\n", 2));

    const auto folder = dump.Claim("h4-folder");
    // This form takes a folder and a name, and writes the first 3 of the 4 bytes to frame.dat
    // inside that folder.
    VXI_DumpDataFileEx("h4-folder", "frame", data, 3);
    EXPECT_EQ(ReadAll(folder / "frame.dat"), std::string("\0\n\xFF", 3));
}

TEST(DumpDataFileTest, NothingWithoutData)
{
    DumpFolder dump;
    const unsigned char data[] = {1};
    const auto none = dump.Claim("h4-none.dat");
    // Null data, a zero length and a negative length each leave no file behind, not even an empty
    // one.
    VXI_DumpDataFile("h4-none", nullptr, 4);
    VXI_DumpDataFile("h4-none", data, 0);
    VXI_DumpDataFile("h4-none", data, -1);
    EXPECT_FALSE(std::filesystem::exists(none));
}
