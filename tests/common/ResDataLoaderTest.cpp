// CVXResDataLoader over the tests' own pack VXTestData (tests/packs), opened
// as both the shader pack (with its stream cache) and the image pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "TempDir.h"
#include "VXData.h"
#include "VXPackBlock.h"
#include "VXResData.h"
#include "VXResDataLoader.h"

// Declared outside the unnamed namespace on purpose: inside it the name would have internal
// linkage and not refer to the table defined elsewhere.
extern const ST_RES_FOLDER g_VXTestDataRoot;

namespace {

using namespace std::chrono_literals;

// Reads the file an entry was packed from, as the expected bytes. A file that cannot be opened
// gives "", so a wrong path shows up as a mismatch against a non-empty entry.
std::string SourceOf(const std::string& path)
{
    std::ifstream in(std::string(VX_TEST_PACK_SOURCES) + "/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Text(const CVXData& data) { return std::string(reinterpret_cast<const char*>(data.m_pData), data.m_nLength); }

// Answers null instead of a pack that did not open, which lets a test pass the result straight to
// CVXResDataLoader, where null stands for a pack that is absent. The tests do not delete an open
// pack after handing it over.
CVXResData* OpenPack(const std::string& file, int withCache)
{
    auto* pack = new CVXResData(&g_VXTestDataRoot, file.c_str(), withCache);
    if (pack->IsOpen())
        return pack;
    delete pack;
    return nullptr;
}

// Whether a thread other than the caller finds the lock taken.
bool HeldElsewhere(CVXMutex& lock)
{
    // The attempt has to come from another thread, because the thread that holds the lock can
    // enter it again and would see it as free. A successful attempt is undone at once, so the
    // probe leaves the lock as it found it.
    return std::async(std::launch::async, [&lock] {
               if (!lock.TryEnter())
                   return true;
               lock.Leave();
               return false;
           })
        .get();
}

// Every text entry of the pack: the cache cases need more than 20 of them.
std::vector<std::string> TextEntries()
{
    // Gives 11 + 12 = 23 paths, with numbers padded to two digits, such as art_03 and tr_12. The
    // entry effects/art/halftone.frag is left out, so the cache test can use it as the one entry
    // that is not among the others.
    std::vector<std::string> paths;
    for (int i = 1; i <= 11; ++i)
        paths.push_back("effects/art/art_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".frag");
    for (int i = 1; i <= 12; ++i)
        paths.push_back("transitions/tr_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".frag");
    return paths;
}

class ResDataLoaderTest : public ::testing::Test {
protected:
    // Opens and reads one entry of the shader pack in full; "" on failure.
    std::string OpenAndRead(const std::string& path)
    {
        ST_RES_HANDLE handle;
        if (!m_loader.OpenStream(EVX_RES_TYPE_SHADER, path.c_str(), handle))
            return "";
        std::string bytes(size_t(handle.nSize), '\0');
        const int read = m_loader.GetStream(&handle, reinterpret_cast<unsigned char*>(bytes.data()), handle.nSize);
        // Released before the result is looked at, so a failed read does not leave the pack locked
        // for the rest of the test.
        m_loader.ReleaseStream(handle);
        return read == handle.nSize ? bytes : "";
    }
    // Opens without reading. This counts as a use for the cache order but decodes nothing, which
    // the decode counts in the cache test rely on.
    void OpenOnly(const std::string& path)
    {
        ST_RES_HANDLE handle;
        ASSERT_EQ(m_loader.OpenStream(EVX_RES_TYPE_SHADER, path.c_str(), handle), 1) << path;
        m_loader.ReleaseStream(handle);
    }
    uint32_t ShaderDecodes() const { return m_pShader->m_scratch.DecodeCount(); }

    // Both packs come from the same file and differ only in the cache flag, so a difference in
    // behaviour comes from the cache. They must stay declared above m_loader: members are
    // initialised in declaration order, and the loader takes both pointers.
    CVXResData* m_pShader = OpenPack(VX_TEST_PACK_FILE, 1);
    CVXResData* m_pImage = OpenPack(VX_TEST_PACK_FILE, 0);
    CVXResDataLoader m_loader{m_pShader, m_pImage};
};

struct LookupCase {
    const char* path;
    bool found;
};

// The root's name is never part of a path; names are exact and case-sensitive;
// folders, empty components and entries without a source are not entries.
const LookupCase kLookups[] = {
    {"header.comp", true},
    {"alpha_division.frag", true},
    {"effects/art/halftone.frag", true},
    {"pictures/dot.png", true},
    {"transitions/tr_12.frag", true},
    {"VXTestData/header.comp", false},
    {"Effects/art/halftone.frag", false},
    {"effects/art/Halftone.frag", false},
    {"effects/art/halftone.fra", false},
    {"effects/art/halftone.frag/", false},
    {"effects", false},
    {"effects/art", false},
    {"effects/art/", false},
    {"empty", false},
    {"/header.comp", false},
    {"effects//art/halftone.frag", false},
    {"", false},
    {"missing/absent.frag", false},
};

TEST_F(ResDataLoaderTest, FindsEntriesByExactPathInBothPacks)
{
    ASSERT_TRUE(m_pShader && m_pImage) << VX_TEST_PACK_FILE;
    // The same table runs against both packs, since a lookup must not depend on whether the pack
    // has a cache.
    for (const EVX_RES_TYPE type : {EVX_RES_TYPE_SHADER, EVX_RES_TYPE_IMAGE}) {
        for (const LookupCase& c : kLookups) {
            SCOPED_TRACE(std::string(c.path) + " in pack " + std::to_string(type));
            CVXData out;
            ASSERT_EQ(m_loader.LoadStream(type, c.path, &out), c.found ? 1 : 0);
            if (c.found) {
                EXPECT_EQ(Text(out), SourceOf(c.path));
            } else {
                EXPECT_EQ(out.m_nLength, 0);
            }

            // Filled with a made-up size and a real pack so that a failed open has to clear both
            // fields; a handle left as it was would fail the checks below.
            ST_RES_HANDLE handle{77, m_pShader};
            ASSERT_EQ(m_loader.OpenStream(type, c.path, handle), c.found ? 1 : 0);
            if (!c.found) {
                EXPECT_EQ(handle.nSize, 0);
                EXPECT_EQ(handle.pResData, nullptr);
                continue;
            }
            std::vector<unsigned char> bytes(size_t(handle.nSize));
            ASSERT_EQ(m_loader.GetStream(&handle, bytes.data(), handle.nSize), handle.nSize);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), SourceOf(c.path));
            m_loader.ReleaseStream(handle);
            // The release clears the handle's pack, so the handle cannot reach the stream any
            // more.
            EXPECT_EQ(handle.pResData, nullptr);
        }
    }
}

TEST_F(ResDataLoaderTest, RefusesOtherTypesAndNullArguments)
{
    CVXData out;
    ST_RES_HANDLE handle;
    // None of these values selects a pack, so both calls must refuse them even though the path
    // exists in both packs.
    for (const int type : {0, 3, -1}) {
        EXPECT_EQ(m_loader.LoadStream(EVX_RES_TYPE(type), "header.comp", &out), 0);
        EXPECT_EQ(m_loader.OpenStream(EVX_RES_TYPE(type), "header.comp", handle), 0);
    }
    EXPECT_EQ(m_loader.LoadStream(EVX_RES_TYPE_SHADER, nullptr, &out), 0);
    EXPECT_EQ(m_loader.LoadStream(EVX_RES_TYPE_SHADER, "header.comp", nullptr), 0);
    EXPECT_EQ(m_loader.OpenStream(EVX_RES_TYPE_SHADER, nullptr, handle), 0);
    // A failed open hands out no stream to release, so a lock kept here would block other threads
    // for good.
    EXPECT_FALSE(HeldElsewhere(m_pShader->m_lock)) << "a failed open leaves the lock";

    unsigned char byte = 0;
    EXPECT_EQ(m_loader.GetStream(nullptr, &byte, 1), 0);
    // The opens above failed and left the handle without a pack, so there is nothing to read from.
    EXPECT_EQ(m_loader.GetStream(&handle, &byte, 1), 0);
    m_loader.ReleaseStream(handle); // no pack: nothing happens
}

TEST_F(ResDataLoaderTest, GetStreamNeedsRoomForTheWholeEntry)
{
    const std::string source = SourceOf("effects/art/halftone.frag");
    // Runs with and without the cache, because a cached stream and a direct read must treat the
    // caller's buffer alike.
    for (const int withCache : {1, 0}) {
        const EVX_RES_TYPE type = withCache ? EVX_RES_TYPE_SHADER : EVX_RES_TYPE_IMAGE;
        ST_RES_HANDLE handle;
        ASSERT_EQ(m_loader.OpenStream(type, "effects/art/halftone.frag", handle), 1);
        ASSERT_EQ(handle.nSize, int(source.size()));

        // Eight bytes more than the entry, filled with a marker, so that a write past the end
        // shows.
        std::vector<unsigned char> buffer(source.size() + 8, 0xA5);
        // One byte too few is refused as a whole: the answer is 0 and no partial data is copied,
        // which the marker count then confirms.
        EXPECT_EQ(m_loader.GetStream(&handle, buffer.data(), handle.nSize - 1), 0);
        EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xA5), std::ptrdiff_t(buffer.size())) << "nothing written";
        // With room to spare the answer is still the entry's size, not the buffer's, and the byte
        // just after the entry keeps its marker.
        EXPECT_EQ(m_loader.GetStream(&handle, buffer.data(), int(buffer.size())), handle.nSize);
        EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + handle.nSize), source);
        EXPECT_EQ(buffer[source.size()], 0xA5);
        // Reading again gives the same bytes.
        EXPECT_EQ(m_loader.GetStream(&handle, buffer.data(), handle.nSize), handle.nSize);
        m_loader.ReleaseStream(handle);
    }
}

TEST_F(ResDataLoaderTest, CacheKeepsTheTwentyMostRecentlyOpenedShaderEntries)
{
    const std::vector<std::string> others = TextEntries();
    // The eviction cases need 20 different other entries, and the loop below opens 21.
    ASSERT_GE(others.size(), 21u);
    const std::string first = "effects/art/halftone.frag";

    // The same entry read 21 times with another opened in between: one decode.
    const uint32_t before = ShaderDecodes();
    // Twenty-one different others pass through, more than the cache holds, yet the first entry is
    // opened again after each one and so stays among the most recent. Only its first read decodes.
    for (int i = 0; i < 21; ++i) {
        ASSERT_EQ(OpenAndRead(first), SourceOf(first));
        OpenOnly(others[size_t(i) % others.size()]);
    }
    EXPECT_EQ(ShaderDecodes() - before, 1u);

    // Evicted once 20 other entries were opened after it, not before.
    for (const int between : {19, 20}) {
        SCOPED_TRACE(std::to_string(between) + " others opened in between");
        // Makes this entry the most recent before the others are opened. With 19 others the cache
        // holds 19 + 1 = 20 streams and it stays; the 20th other pushes it out, and the next read
        // must decode again.
        ASSERT_EQ(OpenAndRead(first), SourceOf(first));
        for (int i = 0; i < between; ++i)
            ASSERT_FALSE(OpenAndRead(others[size_t(i)]).empty());
        // Taken after the others were read, because their own decodes must not be counted.
        const uint32_t mark = ShaderDecodes();
        ASSERT_EQ(OpenAndRead(first), SourceOf(first));
        EXPECT_EQ(ShaderDecodes() - mark, between == 20 ? 1u : 0u);
    }
}

TEST_F(ResDataLoaderTest, LoadStreamAndTheImagePackNeverCache)
{
    const char* path = "pictures/dot.png";
    for (const EVX_RES_TYPE type : {EVX_RES_TYPE_SHADER, EVX_RES_TYPE_IMAGE}) {
        CVXResData* pack = type == EVX_RES_TYPE_SHADER ? m_pShader : m_pImage;
        const uint32_t before = pack->m_scratch.DecodeCount();
        // No stream is open in this loop, so the three loads cost three decodes, even on the pack
        // that has a cache.
        for (int i = 0; i < 3; ++i) {
            CVXData out;
            ASSERT_EQ(m_loader.LoadStream(type, path, &out), 1);
        }
        EXPECT_EQ(pack->m_scratch.DecodeCount() - before, 3u);
    }
    ST_RES_HANDLE handle;
    const uint32_t before = m_pImage->m_scratch.DecodeCount();
    // Opening the same entry twice in the image pack decodes twice, where the shader pack would
    // serve the second read from its cache.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(m_loader.OpenStream(EVX_RES_TYPE_IMAGE, path, handle), 1);
        std::vector<unsigned char> bytes(size_t(handle.nSize));
        ASSERT_EQ(m_loader.GetStream(&handle, bytes.data(), handle.nSize), handle.nSize);
        m_loader.ReleaseStream(handle);
    }
    EXPECT_EQ(m_pImage->m_scratch.DecodeCount() - before, 2u);
}

TEST_F(ResDataLoaderTest, LoadStreamReadsThroughTheOpenStreamOfTheSamePath)
{
    ST_RES_HANDLE handle;
    ASSERT_EQ(m_loader.OpenStream(EVX_RES_TYPE_SHADER, "header.comp", handle), 1);
    std::vector<unsigned char> bytes(size_t(handle.nSize));
    ASSERT_EQ(m_loader.GetStream(&handle, bytes.data(), handle.nSize), handle.nSize);
    // Taken once the open stream has been decoded, so that the load of the same path can be
    // checked to add nothing.
    const uint32_t decoded = ShaderDecodes();
    CVXData out;
    ASSERT_EQ(m_loader.LoadStream(EVX_RES_TYPE_SHADER, "header.comp", &out), 1);
    EXPECT_EQ(Text(out), SourceOf("header.comp"));
    EXPECT_EQ(ShaderDecodes(), decoded) << "served from the open cache stream";
    // A different path cannot use the open stream, but must still load on this thread while the
    // stream is held. The same output object is reused, so the new data has to replace the old.
    ASSERT_EQ(m_loader.LoadStream(EVX_RES_TYPE_SHADER, "alpha_division.frag", &out), 1);
    EXPECT_EQ(Text(out), SourceOf("alpha_division.frag"));
    m_loader.ReleaseStream(handle);
}

TEST_F(ResDataLoaderTest, OpenStreamHoldsThePackUntilReleased)
{
    ST_RES_HANDLE handle;
    ASSERT_EQ(m_loader.OpenStream(EVX_RES_TYPE_SHADER, "header.comp", handle), 1);

    // Asks for a different entry, so what makes it wait is the lock on the whole pack and not a
    // stream shared with the open handle.
    auto shaderRead = std::async(std::launch::async, [this] {
        CVXData out;
        return m_loader.LoadStream(EVX_RES_TYPE_SHADER, "alpha_division.frag", &out);
    });
    // The other pack has its own lock.
    auto imageRead = std::async(std::launch::async, [this] {
        CVXData out;
        return m_loader.LoadStream(EVX_RES_TYPE_IMAGE, "alpha_division.frag", &out);
    });
    // This must finish while the shader stream is still open. The 30 seconds are only an upper
    // limit; the wait ends as soon as the read is done.
    ASSERT_EQ(imageRead.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(imageRead.get(), 1);
    // Kept short because this time passes in full in each successful run.
    EXPECT_EQ(shaderRead.wait_for(200ms), std::future_status::timeout) << "must wait for ReleaseStream";

    // The opening thread releases the stream, and only then can the waiting read enter the pack
    // and finish.
    m_loader.ReleaseStream(handle);
    ASSERT_EQ(shaderRead.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(shaderRead.get(), 1);
}

TEST_F(ResDataLoaderTest, NestedOpensNeedOneReleaseEach)
{
    ST_RES_HANDLE outer;
    ST_RES_HANDLE inner;
    ASSERT_EQ(m_loader.OpenStream(EVX_RES_TYPE_SHADER, "header.comp", outer), 1);
    ASSERT_EQ(m_loader.OpenStream(EVX_RES_TYPE_SHADER, "alpha_division.frag", inner), 1);
    std::vector<unsigned char> bytes(size_t(inner.nSize));
    EXPECT_EQ(m_loader.GetStream(&inner, bytes.data(), inner.nSize), inner.nSize);

    // ReleaseStream clears the handle it is given, so a copy made beforehand is the way to release
    // the same stream twice further down.
    const ST_RES_HANDLE copy = inner;
    m_loader.ReleaseStream(inner);
    // Two opens took the lock twice on this thread; after one release the outer stream still holds
    // it.
    EXPECT_TRUE(HeldElsewhere(m_pShader->m_lock));
    m_loader.ReleaseStream(outer);
    EXPECT_FALSE(HeldElsewhere(m_pShader->m_lock));

    // A release more than there were opens leaves no lock it does not hold.
    ST_RES_HANDLE stray = copy;
    // The copy still names the pack, but this thread no longer holds its lock. The handle is
    // cleared all the same, the lock stays free, and a later read answers 0.
    m_loader.ReleaseStream(stray);
    EXPECT_EQ(stray.pResData, nullptr);
    EXPECT_FALSE(HeldElsewhere(m_pShader->m_lock));
    EXPECT_EQ(m_loader.GetStream(&stray, bytes.data(), int(bytes.size())), 0);
}

TEST(ResDataLoaderPackTest, AMissingPackLeavesTheOtherWorking)
{
    TempDir dir;
    EXPECT_EQ(OpenPack(dir.File("absent.dat"), 0), nullptr);
    EXPECT_EQ(OpenPack("", 1), nullptr);

    // Null in place of the image pack: requests for it answer 0, while the shader pack goes on
    // serving, even for a picture's path.
    CVXResDataLoader loader(OpenPack(VX_TEST_PACK_FILE, 1), nullptr);
    CVXData out;
    ST_RES_HANDLE handle;
    EXPECT_EQ(loader.LoadStream(EVX_RES_TYPE_IMAGE, "pictures/dot.png", &out), 0);
    EXPECT_EQ(loader.OpenStream(EVX_RES_TYPE_IMAGE, "pictures/dot.png", handle), 0);
    EXPECT_EQ(loader.LoadStream(EVX_RES_TYPE_SHADER, "pictures/dot.png", &out), 1);
    EXPECT_EQ(Text(out), SourceOf("pictures/dot.png"));
}

// A copy of the test pack damaged by the test; the loader reads it as both packs.
class DamagedPackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Works on a copy in the test's own folder, as the other tests read the shared pack file.
        std::filesystem::copy_file(VX_TEST_PACK_FILE, m_file);
        ASSERT_TRUE(std::filesystem::file_size(m_file) > 0);
    }
    // Looks the entry up in the compiled table, not in the file, so offset and size stay known
    // after the file is damaged. An unknown path is reported and answered with an empty entry,
    // which gives the caller something valid to refer to.
    static const ST_RES_ENTRY& Entry(const char* path)
    {
        const ST_RES_ENTRY* entry = vx::pack::FindEntry(&g_VXTestDataRoot, path);
        EXPECT_NE(entry, nullptr) << path;
        static const ST_RES_ENTRY kNone{};
        return entry ? *entry : kNone;
    }
    // Overwrites the entry's block with 0xFF: a literal length running far
    // past the block, which the decoder refuses.
    void Corrupt(const char* path)
    {
        const ST_RES_ENTRY& hit = Entry(path);
        // Opened for reading as well as writing, because output mode alone would cut the file to
        // nothing before the block is replaced.
        std::fstream io(m_file, std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(std::streamoff(hit.nOffset));
        // Exactly as long as the packed block, so the neighbouring entries keep their bytes.
        const std::string garbage(hit.nPackedSize, '\xff');
        io.write(garbage.data(), std::streamsize(garbage.size()));
        ASSERT_TRUE(io.good());
    }
    // Reads every entry through both packs: only the damaged ones fail.
    void ExpectOnlyDamagedFail(const std::vector<std::string>& damaged)
    {
        // The packs are opened here, after the damage was done, so a test must cut or corrupt the
        // file before calling this.
        CVXResDataLoader loader(OpenPack(m_file, 1), OpenPack(m_file, 0));
        std::vector<std::string> paths = TextEntries();
        paths.insert(paths.end(), {"header.comp", "alpha_division.frag", "effects/art/halftone.frag", "pictures/dot.png"});
        for (const EVX_RES_TYPE type : {EVX_RES_TYPE_SHADER, EVX_RES_TYPE_IMAGE}) {
            for (const std::string& path : paths) {
                const bool bad = std::find(damaged.begin(), damaged.end(), path) != damaged.end();
                SCOPED_TRACE(path + " in pack " + std::to_string(type));
                CVXData out;
                EXPECT_EQ(loader.LoadStream(type, path.c_str(), &out), bad ? 0 : 1);
                EXPECT_EQ(out.m_pData == nullptr, bad) << "a failed read frees the buffer";

                ST_RES_HANDLE handle;
                // Opening takes the size from the table and does not decode, so it succeeds for a
                // damaged entry too; the damage shows only in GetStream.
                ASSERT_EQ(loader.OpenStream(type, path.c_str(), handle), 1) << "the table still names it";
                std::vector<unsigned char> bytes(size_t(handle.nSize));
                EXPECT_EQ(loader.GetStream(&handle, bytes.data(), handle.nSize), bad ? 0 : handle.nSize);
                if (!bad) {
                    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), SourceOf(path));
                }
                // Needed after a failed read as well: the open took the lock, and GetStream does
                // not give it back.
                loader.ReleaseStream(handle);
            }
        }
    }

    // Must stay above m_file, whose initialiser asks this folder for a path.
    TempDir m_dir;
    std::string m_file = m_dir.File("VXTestData.dat");
};

TEST_F(DamagedPackTest, TruncatedPackFailsOnlyTheCutEntries)
{
    // The blocks lie in sorted full-path order: the transitions come last.
    const ST_RES_ENTRY& cut = Entry("transitions/tr_11.frag");
    // Ends the file in the middle of this block. With an offset of 4000 and a packed size of 100,
    // for example, 4050 bytes would remain: half of tr_11 and nothing of tr_12 after it, while the
    // earlier blocks stay whole.
    std::filesystem::resize_file(m_file, cut.nOffset + cut.nPackedSize / 2);
    ExpectOnlyDamagedFail({"transitions/tr_11.frag", "transitions/tr_12.frag"});
}

TEST_F(DamagedPackTest, CorruptedBlockFailsOnlyItsEntry)
{
    Corrupt("effects/art/halftone.frag");
    ExpectOnlyDamagedFail({"effects/art/halftone.frag"});
}

TEST_F(DamagedPackTest, CacheStreamKeepsNothingAfterAFailedDecode)
{
    Corrupt("header.comp");
    CVXResData* pack = OpenPack(m_file, 1);
    CVXResDataLoader loader(pack, nullptr);
    ST_RES_HANDLE handle;
    ASSERT_EQ(loader.OpenStream(EVX_RES_TYPE_SHADER, "header.comp", handle), 1);
    std::vector<unsigned char> bytes(size_t(handle.nSize));
    EXPECT_EQ(loader.GetStream(&handle, bytes.data(), handle.nSize), 0);
    // The second read must fail too. A stream that kept the result of the first attempt could hand
    // out a buffer that was never properly filled.
    EXPECT_EQ(loader.GetStream(&handle, bytes.data(), handle.nSize), 0);
    loader.ReleaseStream(handle);
    EXPECT_EQ(pack->m_scratch.DecodeCount(), 2u) << "each read tries again";
}

TEST(ResDataLoaderProcessTest, OneLoaderFromCreateToRelease)
{
    // Relies on no earlier test in the process having left a loader behind.
    ASSERT_EQ(VXI_GetResLoader(), nullptr);
    CVXResDataLoader* loader = VXI_CreateResLoader();
    ASSERT_NE(loader, nullptr);
    // A second create gives the same object and does not count: the single release below is enough
    // to remove it, and releasing again does nothing.
    EXPECT_EQ(VXI_CreateResLoader(), loader);
    EXPECT_EQ(VXI_GetResLoader(), loader);
    CVXData out;
    EXPECT_EQ(loader->LoadStream(EVX_RES_TYPE_SHADER, "VXESCData", &out), 0);
    VXI_ReleaseResLoader();
    EXPECT_EQ(VXI_GetResLoader(), nullptr);
    VXI_ReleaseResLoader();
}

} // namespace
