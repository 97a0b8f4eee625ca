// Stickers: QVER_GetResData by type and index over the sticker pack.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QImage>

#include "ExtResTestSupport.h"
#include "QVExtRes.h"
#include "TempDir.h"

namespace fs = std::filesystem;
using namespace extres_test;

namespace {

// Copies the bytes out, so the result outlives data. The length starts at -1, so a call that
// leaves it unset gives the empty string, as null and zero length do.
std::string Bytes(const CQVERIFResUnitData& data)
{
    int length = -1;
    const char* bytes = data.GetData(length);
    return bytes && length > 0 ? std::string(bytes, static_cast<size_t>(length)) : std::string();
}

// Owns the returned object just long enough to copy it. A null result and an entry without bytes
// both come back empty, so tests that must tell them apart call QVER_GetResData themselves.
std::string Sticker(int index)
{
    std::unique_ptr<CQVERIFResUnitData> data(QVER_GetResData(EQV_RES_TYPE_STICKER, index));
    return data ? Bytes(*data) : std::string();
}

std::string DrawnFile(const char* path) { return ReadFile(fs::path(QVER_TEST_STICKER_DIR) / path); }

// Stickers need no QGuiApplication.
class ExtResStickerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(QVER_Load(), 1); }
    void TearDown() override { QVER_UnLoad(); }
};

TEST_F(ExtResStickerTest, IndexNamesTheStickerOfTheTable)
{
    // The rows are the first and last index of each folder, so a folder of another size shifts a
    // row. A file's number is the index less the folder's first, plus one: 22 - 15 + 1 gives
    // 08.png.
    const struct {
        int index;
        const char* path;
    } cases[] = {
        {0, "ravito/emoji/01.png"},          {9, "ravito/emoji/10.png"},
        {10, "ravito/arrow/01.png"},         {14, "ravito/arrow/05.png"},
        {15, "ravito/lifestyle/01.png"},     {22, "ravito/lifestyle/08.png"},
        {23, "ravito/specialeffect/01.png"}, {26, "ravito/specialeffect/04.png"},
        {27, "ravito/travel/01.png"},        {34, "ravito/travel/08.png"},
        {35, "ravito/kpop/01.png"},          {44, "ravito/kpop/10.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string expected = DrawnFile(c.path);
        // ReadFile gives an empty string for a file it cannot open, which would match an empty
        // entry.
        ASSERT_FALSE(expected.empty());
        std::unique_ptr<CQVERIFResUnitData> data(QVER_GetResData(EQV_RES_TYPE_STICKER, c.index));
        ASSERT_NE(data, nullptr);
        int length = 0;
        ASSERT_NE(data->GetData(length), nullptr);
        EXPECT_EQ(length, static_cast<int>(expected.size())); // the entry's unpacked size
        EXPECT_EQ(Bytes(*data), expected);
    }
}

TEST_F(ExtResStickerTest, OtherTypesAndIndicesAnswerNull)
{
    // 45 is one past the last sticker, 44. The rows with index 0 vary the type alone.
    const struct {
        int type, index;
    } cases[] = {{3, 45}, {3, -1}, {3, INT_MIN}, {3, INT_MAX}, {4, 0}, {2, 0}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ", " + std::to_string(c.index));
        EXPECT_EQ(QVER_GetResData(static_cast<EQV_RES_TYPE>(c.type), c.index), nullptr);
    }
}

TEST_F(ExtResStickerTest, EveryStickerIsItsOwnPictureOnAClearBackground)
{
    std::set<QByteArray> seen;
    for (int i = 0; i < 45; ++i) {
        SCOPED_TRACE(i);
        const std::string bytes = Sticker(i);
        // One fixed pixel format makes the raw bytes comparable between pictures. Empty bytes give
        // a null image, which stays null through the conversion.
        const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                              static_cast<int>(bytes.size()), "PNG")
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(256, 256));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(255, 255)), 0);
        std::set<QRgb> colours;
        // A 64 by 64 grid of samples. Blended edge pixels are left out, since they would add
        // colours even to a flat shape.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y));
        EXPECT_GE(colours.size(), 8u) << "a drawing, not a flat shape";
        // Compares decoded pixels, not file bytes, so one picture compressed in two ways still
        // counts as a repeat.
        EXPECT_TRUE(seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())).second)
            << "same picture as an earlier sticker";
    }
}

TEST_F(ExtResStickerTest, ReadsFromSeveralThreadsAllSucceed)
{
    std::vector<size_t> sizes;
    for (int i = 0; i < 45; ++i)
        sizes.push_back(Sticker(i).size());
    // Each thread writes its own element, so the counters need no lock.
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // The threads start at entries 0, 11, 22 and 33, so they do not begin on the same one.
            for (int round = 0; round < 3; ++round)
                for (int i = 0; i < 45; ++i)
                    if (Sticker((i + t * 11) % 45).size() != sizes[(i + t * 11) % 45])
                        ++failures[t];
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

// Without the fixture's QVER_Load: each case points at its own pack.
TEST(ExtResStickerPackTest, DamagedPackFailsOnlyTheDamagedEntries)
{
    const std::string pack = ReadFile(ShippedPack("QVECSTKData"));
    const struct {
        const char* name;
        std::string bytes;
        bool someRead, someFail;
    } cases[] = {
        {"first half", pack.substr(0, pack.size() / 2), true, true},
        {"zeros", std::string(pack.size(), '\0'), false, true},
        {"missing", std::string(), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        // An empty string means no file at all, not an empty file.
        if (!c.bytes.empty())
            WriteFile(data.Path() / "QVECSTKData.dat", c.bytes);
        // Must be set before QVER_Load. Declared after data, it is destroyed first, so the
        // variable is unset before the folder object goes.
        ScopedDataPath path(data.Path());
        // The load reports 1 even for a damaged or absent pack; the damage shows entry by entry.
        ASSERT_EQ(QVER_Load(), 1);
        int read = 0, failed = 0;
        for (int i = 0; i < 45; ++i) {
            const std::string bytes = Sticker(i);
            if (bytes.empty())
                ++failed;
            else if (!QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                                       "PNG")
                          .isNull())
                ++read; // an entry that reads is whole
        }
        QVER_UnLoad();
        EXPECT_EQ(read > 0, c.someRead);
        EXPECT_EQ(failed > 0, c.someFail);
        // An entry whose bytes do not decode counts as neither, so a single one makes the sum 44.
        EXPECT_EQ(read + failed, 45);
    }
}

} // namespace
