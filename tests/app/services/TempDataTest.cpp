// Temporary files, the received-data record and the package path map.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "QFTempData.h"
#include "ZEQtText.h"

namespace fs = std::filesystem;

namespace {

// Works out the expected number by itself: year, month, day, hour, minute and second are folded in
// base 34, then a constant is added. Minute 2 and second 5, for example, contribute 2 * 34 + 5 =
// 73. The year is multiplied by 34 five times and passes 32 bits, so the result depends on
// unsigned wrap-around.
uint32_t NumberAt(time_t t)
{
    tm utc {};
    // The number is built from UTC, so it doesn't depend on the machine's time zone.
    gmtime_r(&t, &utc);
    uint32_t n = uint32_t(utc.tm_year + 1900);
    for (int part : {utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec})
        n = n * 34u + uint32_t(part);
    return n + 1830844736u;
}

std::string Utf8(const CVXWString& text) { return ZE_ToUtf8(text); }

} // namespace

TEST(TempFiles, NumberFolderAndDistinctNames)
{
    // The second may change during the call, so the number for either side of it is accepted.
    const time_t before = time(nullptr);
    const uint32_t number = ZE_MakeTempFileNumber();
    const time_t after = time(nullptr);
    EXPECT_TRUE(number == NumberAt(before) || number == NumberAt(after));

    CVXWString folder;
    ASSERT_TRUE(ZE_GetTempFolder(folder));
    struct stat st {};
    ASSERT_EQ(stat(Utf8(folder).c_str(), &st), 0);
    // Just the owner may enter, read or write the folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Files made in one second keep their own contents.
    CVXWString first, second;
    ASSERT_EQ(ZE_WriteTempFile("first", 5, first), 1);
    ASSERT_EQ(ZE_WriteTempFile("second!", 7, second), 1);
    EXPECT_NE(Utf8(first), Utf8(second));
    EXPECT_EQ(fs::file_size(Utf8(first)), 5u);
    EXPECT_EQ(fs::file_size(Utf8(second)), 7u);
    EXPECT_EQ(fs::path(Utf8(first)).extension(), ".dat");
    fs::remove(Utf8(first));
    fs::remove(Utf8(second));

    // A failed write must also clear the caller's old path. Both no bytes and no data pointer
    // count as failure.
    CVXWString none(u"stale");
    EXPECT_EQ(ZE_WriteTempFile("", 0, none), 0);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(ZE_WriteTempFile(nullptr, 5, none), 0);
}

TEST(TempData, ChunkSizesMemoryAndFile)
{
    const struct {
        // The wanted size is held between 4096 and 4 MiB (4194304): 8 MiB comes down, 100 and -5
        // go up, and 5000 passes unchanged.
        int wanted, size;
    } sizes[] = {{100, 4096}, {-5, 4096}, {8 << 20, 4 << 20}, {5000, 5000}, {0x400000, 0x400000}};
    for (const auto& c : sizes) {
        CQFTempData data;
        int size = -1;
        EXPECT_NE(data.Begin(7, c.wanted, size), nullptr);
        EXPECT_EQ(size, c.size) << c.wanted;
        EXPECT_EQ(data.m_nTag, 7);
    }

    CQFTempData memory;
    int size = 0;
    // Begin hands out one buffer that the caller refills before each AppendChunk. The append must
    // copy, since "de" overwrites the start of "abc" and the result is still "abcde".
    uint8_t* chunk = memory.Begin(1, 100, size);
    ASSERT_TRUE(chunk);
    memcpy(chunk, "abc", 3);
    ASSERT_TRUE(memory.AppendChunk(3));
    memcpy(chunk, "de", 2);
    ASSERT_TRUE(memory.AppendChunk(2));
    // More bytes than the buffer holds are refused, and the total stays 5.
    EXPECT_FALSE(memory.AppendChunk(size + 1));
    memory.End();
    EXPECT_EQ(memory.GetSize(), 5);
    // The string comparison needs a zero byte after the data, one that GetSize doesn't count.
    EXPECT_STREQ(reinterpret_cast<const char*>(memory.m_pData), "abcde");

    CQFTempData file;
    // The mode is set before Begin, which is where the file is made.
    file.m_nMode = CQFTempData::MODE_FILE;
    chunk = file.Begin(2, 100, size);
    ASSERT_TRUE(chunk);
    memset(chunk, 'x', size_t(size));
    ASSERT_TRUE(file.AppendChunk(size));
    ASSERT_TRUE(file.AppendChunk(10));
    file.End();
    // One full chunk of 4096 and one of 10.
    EXPECT_EQ(file.GetSize(), 4106);
    const std::string path = Utf8(file.m_strPath);
    ASSERT_TRUE(fs::exists(path));
    // A second Begin drops the old file (its name may come back empty).
    chunk = file.Begin(3, 100, size);
    ASSERT_TRUE(chunk);
    const std::string next = Utf8(file.m_strPath);
    EXPECT_TRUE(next != path || fs::file_size(path) == 0);
    memset(chunk, 'y', 10);
    ASSERT_TRUE(file.AppendChunk(10));
    file.End();
    EXPECT_EQ(file.GetSize(), 10);
    ASSERT_TRUE(fs::remove(next)); // deleted from outside
    // In file mode the size comes from the file on disk, so it drops to 0 once the file is gone.
    EXPECT_EQ(file.GetSize(), 0);
    file.Clear(true);
    EXPECT_TRUE(file.m_strPath.IsEmpty());
    EXPECT_EQ(file.m_nTag, 0);

    {
        CQFTempData kept;
        kept.m_nMode = CQFTempData::MODE_FILE;
        ASSERT_TRUE(kept.Begin(4, 100, size));
        kept.End();
        ASSERT_TRUE(fs::exists(Utf8(kept.m_strPath)));
        const std::string keptPath = Utf8(kept.m_strPath);
        // Clear(false) leaves the file on disk, while the object can still remove it later.
        kept.Clear(false);
        EXPECT_TRUE(fs::exists(keptPath));
        // The destructor is run by hand to look at its effect on the file. The object is then
        // built again in place, because the end of the block destroys it once more.
        kept.~CQFTempData();
        new (&kept) CQFTempData;
        EXPECT_FALSE(fs::exists(keptPath)); // the destructor removed it
    }
}

TEST(FilePathMap, OneNamePerSourceAndNoSharedDestination)
{
    CQFFilePathMapArray map(u"/proj");
    CVXWString name;
    // Checks that each mapping succeeds and returns the name given, without the folder.
    auto Map = [&](const char16_t* source, const char16_t* sub = nullptr) {
        EXPECT_EQ(map.MapPath(source, sub, name), 1);
        return ZE_ToQString(name);
    };
    EXPECT_EQ(Map(u"/a/clip.mp4"), "clip.mp4");
    EXPECT_EQ(Map(u"/b/clip.mp4"), "clip_01.mp4");
    EXPECT_EQ(Map(u"/c/clip.mp4"), "clip_02.mp4");
    EXPECT_EQ(Map(u"/b/clip.mp4"), "clip_01.mp4"); // mapped once
    EXPECT_EQ(map.m_entries.GetCount(), 3);
    EXPECT_EQ(ZE_ToQString(map.m_entries[1]->m_strDest), "/proj/clip_01.mp4");

    // A destination that is another entry's source is taken too.
    EXPECT_EQ(Map(u"/proj/w.png", u"media"), "w.png");
    EXPECT_EQ(ZE_ToQString(map.m_entries[3]->m_strDest), "/proj/media/w.png");
    // The plain name would lead to /proj/w.png, which is the source of the entry just added.
    // Copying there would overwrite a file still to be read, so the name gets a suffix.
    EXPECT_EQ(Map(u"/other/w.png"), "w_01.png");
    EXPECT_EQ(Map(u"/x/noext"), "noext");
    EXPECT_EQ(Map(u"/y/noext"), "noext_01");

    EXPECT_EQ(map.MapPath(nullptr, nullptr, name), 0);
    EXPECT_TRUE(name.IsEmpty());

    // From 100 entries on the suffix has three digits.
    CQFFilePathMapArray big(u"/p");
    // A hundred different names need no suffix themselves but bring the map to 100 entries. The
    // next clash, on f5.png, then gets _001 instead of _01.
    for (int i = 0; i < 100; ++i)
        big.MapPath(ZE_FromQString(QString("/s/f%1.png").arg(i)).GetString(), nullptr, name);
    big.MapPath(u"/t/f5.png", nullptr, name);
    EXPECT_EQ(ZE_ToQString(name), "f5_001.png");
}
