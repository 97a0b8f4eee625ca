// System utilities: text conversions, line splitting, number lists, URL
// decoding, machine values, the system's name and the folder write test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "WideTexts.h"
#include "ZEFileUtil.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"
#include "ZESystemInfo.h"
#include "ZETextUtil.h"

namespace {

TEST(UrlDecode, Table)
{
    // A plus stands for a blank, and %XX for one byte of UTF-8, so three escapes form one Hangul
    // syllable. An escape that is cut short or not hexadecimal fails, as do a zero byte and an
    // empty input.
    const struct {
        const char16_t* input;
        bool ok;
        const char* output;
    } cases[] = {
        {u"a+b", true, "a b"},
        {u"a%2Bb", true, "a+b"}, // an escaped plus stays a plus
        {u"%2b%2B+", true, "++ "},
        {u"%ED%95%9C", true, "한"},
        {u"100%25", true, "100%"},
        {u"a%zz", false, ""},
        {u"a%4", false, ""},
        {u"a b", false, ""},   // a blank is not allowed
        {u"한", false, ""},     // neither is a byte above 127
        {u"", false, ""},
        {u"%00", false, ""},
    };
    for (const auto& c : cases) {
        // The text is decoded in place. On failure it ends up empty, so a caller that still needs
        // the input must keep a copy.
        CVXWString text(c.input);
        EXPECT_EQ(ZE_UrlDecode(text), c.ok) << Utf8(CVXWString(c.input));
        EXPECT_EQ(Utf8(text), c.output);
    }
}

TEST(TextConversion, Utf8RoundTripCountsTerminators)
{
    char* utf8 = nullptr;
    // The count is in bytes: 1 for "a", 3 for the Hangul syllable and 1 for the terminator.
    EXPECT_EQ(ZE_WideToUtf8(u"a한", &utf8), 5);
    EXPECT_STREQ(utf8, "a한");
    // The caller owns the buffer and releases it with free, not delete.
    std::free(utf8);
    EXPECT_EQ(ZE_WideToUtf8(nullptr, &utf8), 0);
    CVXWString text;
    EXPECT_EQ(ZE_Utf8ToCString("a한😀", text), 5); // a, 한, a surrogate pair, terminator
    EXPECT_EQ(text.GetLength(), 4);
    EXPECT_EQ(ZE_Utf8ToCString(nullptr, text), 0);
}

TEST(SplitLines, CarriageReturnsStayAndTheRemainderCounts)
{
    CVXArray<CVXWString> lines;
    CVXWString text(u"one\r\ntwo\nthree");
    // Only the line feed separates, so "one" keeps its carriage return, and "three" counts
    // although no line feed follows it. The source text is used up by the split.
    ASSERT_EQ(ZE_SplitLines(text, lines), 3);
    EXPECT_EQ(Utf8(lines[0]), "one\r");
    EXPECT_EQ(Utf8(lines[2]), "three");
    EXPECT_TRUE(text.IsEmpty());
    CVXWString single(u"whole");
    EXPECT_EQ(ZE_SplitLines(single, lines), 1);
    EXPECT_EQ(Utf8(lines[0]), "whole");
    CVXWString empty;
    // The array still holds "whole" from the call before, so the count of 0 also shows that old
    // lines are cleared.
    EXPECT_EQ(ZE_SplitLines(empty, lines), 0);
    EXPECT_EQ(lines.GetCount(), 0);
}

TEST(ParseList, VersionTextAndFloatsInTheCLocale)
{
    CZEIntArray numbers;
    ASSERT_EQ(numbers.ParseList("1, 0, 0, 4", ", "), 4);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[3], 4);
    EXPECT_EQ(numbers.ParseList(nullptr, ","), 0);
    CZEFloatArray floats;
    // The blank before 2.25 does no harm. An item that is no number still takes its place, with
    // the value 0, so later items would not shift.
    ASSERT_EQ(floats.ParseList("1.5: 2.25:x"), 3);
    EXPECT_FLOAT_EQ(floats[0], 1.5f);
    EXPECT_FLOAT_EQ(floats[1], 2.25f);
    EXPECT_FLOAT_EQ(floats[2], 0.0f);
}

TEST(MachineSettings, ValuesFromTheFileBesideTheProgram)
{
    TempDir dir;
    const std::string path = dir.File("machine.ini");
    // The variable leads the reader to a file that does not exist yet, so the first reads show the
    // answers without one.
    setenv("QV_MACHINE_SETTINGS", path.c_str(), 1);
    CVXWString value;
    EXPECT_FALSE(ZE_ReadMachineId(value)); // no file
    EXPECT_TRUE(value.IsEmpty());
    ZE_GetPackageName(value);
    EXPECT_TRUE(value.IsEmpty());
    // The file is written after the failed reads, so the values below show that the earlier
    // failure was not remembered.
    std::ofstream(path) << "[Qor]\nUSMID=ABC-123\n[QORVANTEL]\npackagename=Qor Vantel Pro\n";
    EXPECT_TRUE(ZE_ReadMachineId(value));
    EXPECT_EQ(Utf8(value), "ABC-123");
    ZE_GetPackageName(value);
    // The blanks inside the package name are removed.
    EXPECT_EQ(Utf8(value), "QorVantelPro");
    unsetenv("QV_MACHINE_SETTINGS");
}

TEST(SystemInfo, OsNameFromOsRelease)
{
    TempDir dir;
    const std::string path = dir.File("os-release");
    // PRETTY_NAME wins over NAME although it comes second. Its quotes are dropped, and the flag
    // chooses the "64bit" or "32bit" suffix.
    std::ofstream(path) << "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n";
    CVXWString name;
    ZE_GetOSNameFrom(path.c_str(), true, name);
    EXPECT_EQ(Utf8(name), "Debian GNU/Linux 12 (bookworm) 64bit");
    ZE_GetOSNameFrom(dir.File("missing").c_str(), false, name);
    EXPECT_EQ(Utf8(name), "linux 32bit");
    SZE_OS_VERSION version;
    EXPECT_TRUE(ZE_GetOSVersion(version));
    EXPECT_GT(version.major, 0);
    EXPECT_EQ(version.is64, sizeof(void*) == 8 ? 1 : 0);
}

TEST(SystemInfo, UserAtComputerAndTimeStamp)
{
    CVXWString text;
    ZE_GetUserAtComputer(text);
    EXPECT_NE(Utf8(text).find('@'), std::string::npos);
    // The stamp is now in local wall-clock terms: within a day of UTC.
    EXPECT_LT(std::llabs(ZE_GetLocalTimeStamp() - static_cast<int64_t>(time(nullptr))), 86400);
}

TEST(FileUtil, WriteTestLeavesNothingBehind)
{
    TempDir dir;
    const CVXWString folder = Wide(dir.Path().string());
    EXPECT_TRUE(ZE_CanWriteFolder(folder.GetString()));
    // The second call would meet whatever the first one left in the folder.
    EXPECT_TRUE(ZE_CanWriteFolder(folder.GetString()));
    EXPECT_FALSE(ZE_FileExists(Wide(dir.File("QORVANTELTEMP.temp")).GetString()));
    EXPECT_FALSE(ZE_CanWriteFolder(Wide(dir.File("missing")).GetString()));
    EXPECT_FALSE(ZE_CanWriteFolder(nullptr));
    const std::string locked = dir.File("locked");
    // Mode 0500 lets the owner list and enter the folder but not create files in it.
    mkdir(locked.c_str(), 0500);
    if (geteuid() != 0) { // root writes anywhere
        EXPECT_FALSE(ZE_CanWriteFolder(Wide(locked).GetString()));
    }
}

TEST(FileUtil, ReplaceMovesOntoAnExistingTarget)
{
    TempDir dir;
    std::ofstream(dir.File("a")) << "new";
    std::ofstream(dir.File("b")) << "old";
    const CVXWString a = Wide(dir.File("a"));
    const CVXWString b = Wide(dir.File("b"));
    EXPECT_TRUE(ZE_ReplaceFile(a.GetString(), b.GetString()));
    EXPECT_FALSE(ZE_FileExists(a.GetString()));
    std::string contents;
    std::ifstream(dir.File("b")) >> contents;
    EXPECT_EQ(contents, "new");
    // The first call moved "a" away, so now there is no source and the call has to fail.
    EXPECT_FALSE(ZE_ReplaceFile(a.GetString(), b.GetString()));
    CVXWString module;
    ZE_GetModuleFolder(module);
    // The folder ends with a slash, so a file name can be appended directly.
    EXPECT_EQ(module.GetAt(module.GetLength() - 1), u'/');
}

} // namespace
