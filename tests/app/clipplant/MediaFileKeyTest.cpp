/*
 * Checks that a media file's key changes with its path, modification time or size, and is 0 when
 * there is no file. Tests write small files into a temporary folder named after the process id, so
 * runs in parallel processes do not share it. Write pins a file's time and returns its path as the
 * text the key function takes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>

#include "ZEMediaFileKey.h"
#include "ZEQtText.h"

namespace {

struct MediaFileKey : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("qv-filekey-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    CVXWString Write(const std::string& name, const std::string& bytes, time_t mtime)
    {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        // The stream above is closed at the end of its statement, so no later write can move the
        // time set here.
        utimbuf times{mtime, mtime};
        ::utime(path.c_str(), &times);
        return ZE_FromQString(QString::fromStdString(path.string()));
    }
};

// Two files of the same time and size must not share a proxy or thumbnails,
// while the same file keeps its key until it changes.
TEST_F(MediaFileKey, NamesTheWholePathTheTimeAndTheSize)
{
    const CVXWString a = Write("a.mp4", "1234", 1'000'000);
    const CVXWString b = Write("b.mp4", "5678", 1'000'000);
    const uint32_t keyA = ZE_MediaFileKey(a.GetString());
    EXPECT_NE(keyA, 0u);
    EXPECT_EQ(keyA, ZE_MediaFileKey(a.GetString()));
    EXPECT_NE(keyA, ZE_MediaFileKey(b.GetString()));
    // Same path and time, five bytes instead of four.
    Write("a.mp4", "12345", 1'000'000);
    EXPECT_NE(keyA, ZE_MediaFileKey(a.GetString()));
    const CVXWString again = Write("a.mp4", "1234", 1'000'001);
    EXPECT_NE(keyA, ZE_MediaFileKey(again.GetString()));
}

TEST_F(MediaFileKey, IsZeroWithoutAFile)
{
    EXPECT_EQ(ZE_MediaFileKey(nullptr), 0u);
    EXPECT_EQ(ZE_MediaFileKey(u""), 0u);
    const CVXWString missing = ZE_FromQString(QString::fromStdString((dir / "gone.mp4").string()));
    EXPECT_EQ(ZE_MediaFileKey(missing.GetString()), 0u);
}

} // namespace
