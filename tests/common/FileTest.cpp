/*
 * Runs CVXFile against real files in a temporary folder and compares its return values with the
 * bytes found on disk. Writing tests close the file before reading it back, so that buffered data
 * has reached it. Calls on a closed file are expected to give failure values rather than crash.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <fstream>
#include <iterator>
#include <string>

#include "FileText.h"
#include "TempDir.h"
#include "VXFile.h"

namespace {

// The numbers name the format as parameter 2 and the first variable argument as parameter 3.
void Print(CVXFile& file, const char* format, ...) VX_PRINTF(2, 3);
// VFWrite takes a va_list, so this wraps the variable arguments for the tests and ends the list
// after the call.
void Print(CVXFile& file, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    file.VFWrite(format, arguments);
    va_end(arguments);
}

int WriteText(CVXFile& file, const std::string& text)
{
    return file.Write(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

// Each test starts with a ten-byte file in which the digit at an offset equals that offset, so
// read results show the position directly.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.File("data.bin");
        std::ofstream(m_path, std::ios::binary) << "0123456789";
    }

    TempDir m_dir;
    std::string m_path;
};

} // namespace

TEST_F(FileTest, WriteAloneAppendsAndWithCreateTruncates)
{
    CVXFile file;
    ASSERT_EQ(file.Open(m_path.c_str(), EVX_FILE_MODE_WRITE), 1);
    EXPECT_EQ(WriteText(file, "ab"), 2);
    file.Close();
    // Opening for writing kept the ten old bytes and put the new ones after them; adding the
    // create flag below empties the file first.
    EXPECT_EQ(ReadAll(m_path), "0123456789ab");

    ASSERT_EQ(file.Open(m_path.c_str(), EVX_FILE_MODE_WRITE | EVX_FILE_MODE_CREATE), 1);
    EXPECT_EQ(WriteText(file, "xyz"), 3);
    file.Close();
    EXPECT_EQ(ReadAll(m_path), "xyz");
}

TEST_F(FileTest, ReadsSeeksAndMeasures)
{
    CVXFile file;
    ASSERT_EQ(file.Open(m_path.c_str(), EVX_FILE_MODE_READ), 1);
    EXPECT_EQ(file.Length(), 10);
    EXPECT_EQ(file.Tell(), 0); // measuring put the position back

    struct Step {
        int offset;
        EVX_SEEK_TYPE type;
        int position;
    };
    // The steps build on each other: 4 from the start, 10 - 3 = 7 from the end, 7 - 2 = 5 from
    // there. The unknown type 7 acts like a move from the current position, giving 5 + 1 = 6.
    const Step steps[] = {{4, EVX_SEEK_BEGIN, 4}, {-3, EVX_SEEK_END, 7}, {-2, EVX_SEEK_CURRENT, 5},
                          {1, EVX_SEEK_TYPE(7), 6}};
    for (const Step& s : steps) {
        EXPECT_EQ(file.Seek(s.offset, s.type), 1);
        EXPECT_EQ(file.Tell(), s.position);
    }
    // The refused seek leaves the position at 6, which the read below depends on: only four bytes
    // remain, "6789".
    EXPECT_EQ(file.Seek(-100, EVX_SEEK_BEGIN), 0);

    unsigned char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 16), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "6789");
    // Set because the read asked for 16 bytes and ran into the end.
    EXPECT_EQ(file.IsEOF(), 1);
    EXPECT_EQ(file.Read(nullptr, 4), 0);
    EXPECT_EQ(file.Read(buffer, -1), 0);
}

TEST_F(FileTest, WidePathsAreUtf8)
{
    // The literal is split before "de" because both letters are hex digits and would otherwise be
    // taken into the \xB6 escape.
    const std::string narrow = m_dir.File("\xC3\xBCnic\xC3\xB6" "de.bin");
    std::ofstream(narrow, std::ios::binary) << "wide";
    std::u16string wide;
    // Widens byte by byte, which is right for a folder path in ASCII, where one byte is one
    // character.
    for (char c : m_dir.Path().string())
        wide += char16_t(static_cast<unsigned char>(c));
    wide += u"/\u00FCnic\u00F6de.bin";

    CVXFile file;
    ASSERT_EQ(file.Open(wide.c_str(), EVX_FILE_MODE_READ), 1);
    EXPECT_EQ(file.Length(), 4);
    // The cast picks the wide overload; a bare nullptr would fit both.
    EXPECT_EQ(file.Open(static_cast<const VXWChar*>(nullptr), EVX_FILE_MODE_READ), 0);
    EXPECT_EQ(file.IsOpen(), 0); // the failed open closed the file first
}

TEST_F(FileTest, ClosedFileAnswersFailureValues)
{
    CVXFile file;
    EXPECT_EQ(file.Open(static_cast<const char*>(nullptr), EVX_FILE_MODE_READ), 0);
    EXPECT_EQ(file.Open(m_dir.File("missing").c_str(), EVX_FILE_MODE_READ), 0);
    unsigned char buffer[4];
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(file.Seek(0, EVX_SEEK_BEGIN), 0);
    EXPECT_EQ(file.Length(), -1);
    EXPECT_EQ(file.Read(buffer, 4), 0);
    EXPECT_EQ(file.Write(buffer, 4), 0);
    EXPECT_EQ(file.IsEOF(), 0);
    Print(file, "%d", 1);
    file.Close();
}

TEST_F(FileTest, FormattedNumbersIgnoreTheUsersLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale leaves the locale as it was, so skipping here needs no restoring.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no decimal-comma locale installed";
    CVXFile file;
    const std::string path = m_dir.File("text.txt");
    ASSERT_EQ(file.Open(path.c_str(), EVX_FILE_MODE_WRITE | EVX_FILE_MODE_CREATE), 1);
    Print(file, "%.2f:%d", 1.5, 7);
    file.Close();
    std::setlocale(LC_NUMERIC, previous.c_str());
    // With the decimal comma in effect the text would have been "1,50:7".
    EXPECT_EQ(ReadAll(path), "1.50:7");
}
