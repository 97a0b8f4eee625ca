// The sample-audio pack built with the program, its streams and extraction.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "ZEChildProcess.h"
#include "ZEFileUtil.h"
#include "ZEQtText.h"
#include "ZEResData.h"

namespace fs = std::filesystem;

namespace {

// The source files the pack is compared with, byte for byte.
const fs::path kAudio = QV_SAMPLE_AUDIO_DIR;

// A file that cannot be opened gives an empty string, not an error.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The pack belongs to the loader and is shared by the tests, so a stream left open by one is still
// there for the next. Callers check for null themselves, because a fatal assertion cannot be used
// in a function that returns a value.
CZEResData* Pack()
{
    CZEResData* pack = ZE_GetResDataLoader()->GetPack();
    EXPECT_NE(pack, nullptr) << "ZESAData.dat is built into <bin>/data";
    return pack;
}

} // namespace

TEST(SamplePack, PathsMatchExactly)
{
    CZEResData* pack = Pack();
    ASSERT_TRUE(pack);
    const int size = pack->OpenStream("bg/Fall.mp3");
    // OpenStream answers the unpacked size, and 0 when it finds nothing.
    EXPECT_EQ(size, int(fs::file_size(kAudio / "bg/Fall.mp3")));
    // Wrong case, extra slashes, a bare file name and folder names must all miss; paths are not
    // normalised.
    for (const char* bad : {"BG/Fall.mp3", "bg/fall.mp3", "/bg/Fall.mp3", "bg//Fall.mp3", "Fall.mp3", "bg/", "bg",
                            "bg/Fall.mp3/", ""}) {
        EXPECT_EQ(pack->OpenStream(bad), 0) << bad;
        EXPECT_EQ(pack->GetStream(), nullptr) << bad; // the previous stream is gone
    }
    EXPECT_EQ(pack->OpenStream(nullptr), 0);
}

TEST(SamplePack, SameStreamAndWholeReads)
{
    CZEResData* pack = Pack();
    ASSERT_TRUE(pack);
    const int size = pack->OpenStream("intro/Sea.mp3");
    ASSERT_GT(size, 0);
    CZEResStream* stream = pack->GetStream();
    // The decode count shows whether opening the same path again did any work; it must not move.
    const uint32_t decodes = pack->GetScratch()->DecodeCount();
    EXPECT_EQ(pack->OpenStream("intro/Sea.mp3"), size);
    EXPECT_EQ(pack->GetStream(), stream); // kept, nothing read
    EXPECT_EQ(pack->GetScratch()->DecodeCount(), decodes);

    std::vector<unsigned char> buffer(size_t(size) + 1, 0);
    // A buffer that is too small gets nothing, not a partial read. The scratch object is required
    // as well, as the next call shows.
    EXPECT_EQ(stream->Read(pack->GetScratch(), buffer.data(), size - 1), 0); // one byte short
    EXPECT_EQ(stream->Read(nullptr, buffer.data(), size), 0);
    ASSERT_EQ(stream->Read(pack->GetScratch(), buffer.data(), size), size);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data()), size_t(size)), Bytes(kAudio / "intro/Sea.mp3"));
    pack->ReleaseStream();
    EXPECT_EQ(pack->GetStream(), nullptr);
}

TEST(SamplePack, NumbersFollowTheSampleList)
{
    // The rows pin the edges of each group: bg is 0 to 15, intro 16 to 33 and effect 34 to 55,
    // which makes 56 samples.
    const struct {
        int number;
        const char* path;
    } cases[] = {{0, "bg/Abstract Reality.mp3"}, {15, "bg/Wind drop.mp3"},        {16, "intro/Attack.mp3"},
                 {33, "intro/Woods.mp3"},        {34, "effect/applause.mp3"},     {55, "effect/transition_03.mp3"},
                 {46, "effect/optical_flares_01.mp3"}};
    for (const auto& c : cases)
        EXPECT_STREQ(ZE_GetSampleMusicPath(c.number), c.path);
    EXPECT_EQ(ZE_GetSampleMusicPath(56), nullptr);
    EXPECT_EQ(ZE_GetSampleMusicPath(-1), nullptr);
    CZEResData* pack = Pack();
    ASSERT_TRUE(pack);
    // Ties the list to the pack: every listed path must open, so renaming a sample in only one of
    // them fails here.
    for (int i = 0; i < 56; ++i)
        EXPECT_GT(pack->OpenStream(ZE_GetSampleMusicPath(i)), 0) << i;
}

TEST(SamplePack, ExtractWritesAnMp3FfprobeReads)
{
    CVXWString path;
    EXPECT_FALSE(ZE_ExtractSampleMusic(56, path));
    // The path is filled in even though extraction failed, so a caller must go by the return
    // value.
    EXPECT_TRUE(ZE_ToQString(path).endsWith("/Sample_56.mp3"));
    EXPECT_FALSE(ZE_ExtractSampleMusic(-3, path));

    ASSERT_TRUE(ZE_ExtractSampleMusic(8, path)); // bg/Fall.mp3, 03:29
    EXPECT_TRUE(ZE_ToQString(path).endsWith("/Sample_8.mp3"));
    const std::string file = ZE_ToUtf8(path);
    EXPECT_EQ(Bytes(file), Bytes(kAudio / "bg/Fall.mp3"));
    std::unique_ptr<SZE_CHILD_PROCESS> probe;
    // These options make ffprobe print bare values, the codec name on one line and the duration in
    // seconds on the next.
    ASSERT_TRUE(ZE_RunChildProcess(probe, {"ffprobe", "-v", "error", "-show_entries", "format=duration:stream=codec_name",
                                           "-of", "default=nw=1:nk=1", file}));
    std::string out;
    char buffer[64];
    // The output is drained before the wait, since a child blocked on a full pipe would never
    // exit.
    while (probe->output->IsGood())
        out.append(buffer, size_t(probe->output->Read(buffer, sizeof buffer)));
    int code = -1;
    ASSERT_TRUE(probe->Wait(-1, &code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out.substr(0, 4), "mp3\n");
    // 03:29 is 3 × 60 + 29 = 209 seconds; the text after the four characters "mp3\n" is the
    // duration.
    EXPECT_NEAR(std::stod(out.substr(4)), 209.0, 1.0);
    // The file is extracted outside any TempDir, so it is removed by hand.
    fs::remove(file);
}

TEST(SamplePack, MissingAndTruncatedPacks)
{
    TempDir dir;
    CZEResData missing;
    EXPECT_FALSE(missing.Open(dir.File("ZESAData.dat"), &g_ZESADataRoot));
    // A pack that failed to open can still be asked for a stream and answers 0.
    EXPECT_EQ(missing.OpenStream("bg/Fall.mp3"), 0);

    CVXWString module;
    ZE_GetModuleFolder(module);
    const std::string whole = Bytes(fs::path(ZE_ToUtf8(module)) / "data/ZESAData.dat");
    ASSERT_GT(whole.size(), 1000u);
    // The unnamed stream closes at the end of this statement, so the half file is fully on disk
    // before it is opened.
    std::ofstream(dir.File("cut.dat"), std::ios::binary) << whole.substr(0, whole.size() / 2);
    CZEResData cut;
    ASSERT_TRUE(cut.Open(dir.File("cut.dat"), &g_ZESADataRoot));
    const int size = cut.OpenStream("intro/Woods.mp3"); // the last block
    // Open and OpenStream both succeed on the truncated pack and report a size. The damage appears
    // only in Read, which answers 0, so callers must check that result too.
    ASSERT_GT(size, 0);
    std::vector<unsigned char> buffer(static_cast<size_t>(size), 0);
    EXPECT_EQ(cut.GetStream()->Read(cut.GetScratch(), buffer.data(), size), 0);
    cut.Close();
    EXPECT_FALSE(cut.IsOpen());
    EXPECT_EQ(cut.OpenStream("intro/Woods.mp3"), 0);
}
