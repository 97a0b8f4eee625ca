// The export settings store, the encoder properties it maps to and the
// preset folders.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "TempDir.h"
#include "VXExportEncoder.h"
#include "VXExportPresets.h"
#include "VXExportStore.h"
#include "VXMIProperty.h"
#include "VXMltTest.h"

namespace {

// --- Store ---

TEST(ExportStore, RecordsRoundTripAndMissingValuesTakeTheirDefaults)
{
    // A fresh store per test: only the video record is written below, so the audio and extra reads
    // further down show what an unset record answers.
    CVXExportStore store;
    SVX_EXPORT_VIDEO video;
    video.rateControl = 3;
    video.profile = 1;
    video.bitRate = 4000;
    video.bufferSize = 8000;
    video.quality = 23;
    video.gop = 50;
    video.bFrames = 2;
    video.frameRate = 29.97;
    // An odd width would expose rounding inside the store. Rounding to even sizes belongs to
    // VXExport_OutputSize, which turns the same 1281 into 1282.
    video.width = 1281;
    video.height = 720;
    video.encoder = 1;
    store.SetSettings(EVX_EXPORT_VIDEO, &video);
    const SVX_EXPORT_VIDEO back = store.GetVideo();
    EXPECT_EQ(back.rateControl, 3);
    EXPECT_EQ(back.profile, 1);
    EXPECT_EQ(back.bitRate, 4000);
    EXPECT_EQ(back.bufferSize, 8000);
    EXPECT_EQ(back.quality, 23);
    EXPECT_EQ(back.gop, 50);
    EXPECT_EQ(back.bFrames, 2);
    // Exact equality works only against the widened float: 29.97f becomes about 29.9699993 as a
    // double, so comparing with the literal 29.97 would fail.
    EXPECT_EQ(back.frameRate, double(29.97f)); // kept as a float
    EXPECT_EQ(back.width, 1281);                // the store keeps the odd width
    EXPECT_EQ(back.encoder, 1);

    SVX_EXPORT_AUDIO audio = store.GetAudio();
    EXPECT_EQ(audio.codec, 0);
    EXPECT_EQ(audio.bitRate, 0);
    SVX_EXPORT_EXTRA extra;
    // The -1 is no default of the store, so finding 4 at index 0 shows that GetSettings wrote the
    // record.
    extra.values[0] = -1;
    ASSERT_EQ(store.GetSettings(EVX_EXPORT_EXTRA, &extra), 1);
    // Index i stands for id 16 + i, so ids 16 to 20 default to 4 and ids 21 and 22 to 2. The
    // single-value reads of kind 4 in the next test must agree with this table.
    const int defaults[7] = {4, 4, 4, 4, 4, 2, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(extra.values[i], defaults[i]) << "id " << 16 + i;

    // A kind without a record is refused with 0, at both ends of the range. A null destination for
    // a known kind gets the same answer below.
    EXPECT_EQ(store.GetSettings(5, &extra), 0);
    EXPECT_EQ(store.GetSettings(0, &extra), 0);
    store.SetSettings(5, &video); // stores nothing, answers nothing
    EXPECT_EQ(store.GetSettings(EVX_EXPORT_VIDEO, nullptr), 0);
}

// SetValue and GetValue take plain pointers, so the caller's variable must have the width that the
// kind and id imply. A wrong type compiles and then reads or writes the wrong number of bytes.
TEST(ExportStore, SingleValuesUseTheWidthOfTheirKindAndId)
{
    CVXExportStore store;
    const float rate = 12.5f;
    store.SetValue(1, 1, &rate);
    const uint8_t encoder = 2;
    store.SetValue(1, 2, &encoder);
    const int32_t bitRate = 3000;
    store.SetValue(1, 10, &bitRate);
    const uint8_t format = 2;
    store.SetValue(3, 3, &format);
    store.SetValue(3, 4, &bitRate); // kind 3 keeps only id 3

    // The rate goes in as a float but comes out as a double, so the destination here needs eight
    // bytes. 12.5 is exact in both types, which allows a plain comparison.
    double rateOut = 0;
    EXPECT_EQ(store.GetValue(1, 1, &rateOut), 1);
    EXPECT_EQ(rateOut, 12.5);
    uint8_t byte = 0;
    EXPECT_EQ(store.GetValue(1, 2, &byte), 1);
    EXPECT_EQ(byte, 2);
    EXPECT_EQ(store.GetVideo().bitRate, 3000);
    EXPECT_EQ(store.GetFormat().format, 2);
    // Return value 1 says that the kind is known, not that a value was written: id 4 of kind 3
    // answers 1 and leaves the 77 alone. Callers must therefore initialise their variable.
    int32_t untouched = 77;
    EXPECT_EQ(store.GetValue(3, 4, &untouched), 1);
    EXPECT_EQ(untouched, 77);

    struct Extra {
        int id;
        int expected;
    };
    // Id 5 lies outside the ids 16 to 22 of the record and still answers 4, the same as id 16;
    // only 21 and 22 differ here.
    for (const Extra& row : {Extra{21, 2}, Extra{22, 2}, Extra{5, 4}, Extra{16, 4}}) {
        int32_t value = -1;
        EXPECT_EQ(store.GetValue(4, row.id, &value), 1);
        EXPECT_EQ(value, row.expected) << "id " << row.id;
    }
    int32_t value = 0;
    EXPECT_EQ(store.GetValue(6, 1, &value), 0);
}

// --- Encoder properties ---

// The properties the mapping wrote, as texts.
using Props = std::map<std::string, std::string>;

// Keeps the property list that the mapping functions write into. A test that maps several records
// calls SetUp again before each one, because properties from an earlier call would otherwise
// satisfy or break the later checks.
class ExportEncoderTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        MltTest::SetUp();
        m_props = std::make_unique<CVXMIProperty>(mlt_properties_new(), 0);
    }
    Props Written() const
    {
        Props written;
        // Get can answer null for an entry without a text, and a std::string must not be built
        // from null, so such an entry is recorded as an empty text.
        for (int i = 0; i < m_props->GetCount(); ++i)
            written[m_props->GetName(i)] = m_props->Get(i) ? m_props->Get(i) : "";
        return written;
    }
    // Whether every expected property holds its value.
    ::testing::AssertionResult Holds(const Props& expected) const
    {
        // Compares one way only: properties that were written but not expected are ignored. A test
        // that needs a property to be missing has to check for null itself. The failure text names
        // the first mismatch in name order.
        const Props written = Written();
        for (const auto& [name, value] : expected) {
            const auto found = written.find(name);
            if (found == written.end())
                return ::testing::AssertionFailure() << name << " is missing";
            if (found->second != value)
                return ::testing::AssertionFailure() << name << " = " << found->second << ", not " << value;
        }
        return ::testing::AssertionSuccess();
    }
    std::unique_ptr<CVXMIProperty> m_props;
};

struct RateRow {
    uint8_t encoder;
    int rateControl;
    Props expected;
    std::vector<std::string> absent;
};

// Rates are scaled by 1000, so 2000 becomes 2000000. The quality of 20 lands in crf, qscale, vq or
// qmin depending on encoder and mode. Encoder 2 gets 4 B-frames where 6 were asked for, and in
// mode 3 a vb of 400000, a fifth of the maximum rate.
TEST_F(ExportEncoderTest, RateControlFollowsTheEncoderTable)
{
    // bit rate 2000 kbit/s, buffer 4000 kbit, quality 20, 6 B-frames.
    const RateRow rows[] = {
        {1, 0, {{"vcodec", "libx264"}, {"vb", "2000000"}, {"bf", "6"}}, {"vmaxrate", "crf"}},
        {1, 1, {{"vb", "2000000"}, {"vminrate", "2000000"}, {"vmaxrate", "2000000"}, {"vbufsize", "4000000"}},
         {"cbr"}},
        {1, 2, {{"crf", "20"}}, {"vb", "qscale"}},
        {1, 3, {{"crf", "20"}, {"vmaxrate", "2000000"}, {"vbufsize", "4000000"}}, {"vb"}},
        {0, 2, {{"vcodec", "mpeg4"}, {"qscale", "20"}}, {"crf"}},
        {2, 0, {{"vcodec", "h264_nvenc"}, {"vb", "2000000"}, {"bf", "4"}}, {}},
        {2, 1, {{"cbr", "1"}, {"vb", "2000000"}, {"vminrate", "2000000"}, {"vmaxrate", "2000000"},
                {"vbufsize", "4000000"}}, {}},
        {2, 2, {{"rc", "constqp"}, {"vglobal_quality", "20"}, {"vq", "20"}}, {"vb"}},
        {2, 3, {{"qmin", "20"}, {"vb", "400000"}, {"vmaxrate", "2000000"}, {"vbufsize", "4000000"}}, {}},
        {3, 2, {{"vcodec", "h264_qsv"}, {"qscale", "20"}, {"bf", "6"}}, {}},
    };
    for (const RateRow& row : rows) {
        SCOPED_TRACE("encoder " + std::to_string(row.encoder) + " rate control " + std::to_string(row.rateControl));
        // Without a fresh list the row for encoder 1, mode 2 would fail: it expects no vb, but the
        // row before it wrote one.
        SetUp();
        SVX_EXPORT_VIDEO video;
        video.encoder = row.encoder;
        video.rateControl = row.rateControl;
        video.bitRate = 2000;
        video.bufferSize = 4000;
        video.quality = 20;
        video.bFrames = 6;
        VXExport_SetVideoProperties(*m_props, video, {160, 90});
        EXPECT_TRUE(Holds(row.expected));
        for (const std::string& name : row.absent)
            EXPECT_EQ(m_props->Get(name.c_str()), nullptr) << name;
    }
}

TEST_F(ExportEncoderTest, QscaleIsLimitedToOneThroughThirtyOne)
{
    // Naming std::pair in the first element lets the type of the list be deduced; the other
    // elements convert to it. The encoder stays at the record's default, which is one that writes
    // qscale.
    for (const auto& [quality, expected] : {std::pair{0, "1"}, {31, "31"}, {40, "31"}}) {
        SetUp();
        SVX_EXPORT_VIDEO video;
        video.rateControl = 2;
        video.quality = quality;
        VXExport_SetVideoProperties(*m_props, video, {160, 90});
        EXPECT_TRUE(Holds({{"qscale", expected}})) << quality;
    }
}

TEST_F(ExportEncoderTest, FrameRatesBecomeNtscFractionsOrPlainRates)
{
    struct Row {
        double rate;
        int num; // 0: "r" = rate
    };
    // Rates a thousandth below a whole number become a fraction over 1001, such as 30000 / 1001 =
    // 29.97. The exact 30.0 sits close to that and must still stay plain. Just one of the two
    // forms is written, never both.
    for (const Row& row : {Row{29.97, 30000}, Row{23.976, 24000}, Row{47.952, 48000}, Row{59.94, 60000},
                           Row{12.5, 0}, Row{25.0, 0}, Row{30.0, 0}}) {
        SetUp();
        SVX_EXPORT_VIDEO video;
        video.frameRate = row.rate;
        VXExport_SetVideoProperties(*m_props, video, {160, 90});
        if (row.num) {
            EXPECT_EQ(m_props->GetInt("frame_rate_num"), row.num) << row.rate;
            EXPECT_EQ(m_props->GetInt("frame_rate_den"), 1001) << row.rate;
            EXPECT_EQ(m_props->Get("r"), nullptr) << row.rate;
        } else {
            EXPECT_EQ(m_props->GetDouble("r"), row.rate);
            EXPECT_EQ(m_props->Get("frame_rate_num"), nullptr) << row.rate;
        }
    }
    SetUp();
    VXExport_SetVideoProperties(*m_props, SVX_EXPORT_VIDEO{}, {160, 90}); // 0 keeps the profile's rate
    EXPECT_EQ(m_props->Get("r"), nullptr);
    EXPECT_EQ(m_props->Get("frame_rate_num"), nullptr);
}

TEST_F(ExportEncoderTest, FixedOptionsSizeAndProfiles)
{
    SVX_EXPORT_VIDEO video;
    video.gop = 25;
    video.profile = 0;
    video.width = 1281;
    video.height = 719;
    // The record's own size wins over the fallback of 576 x 324, and each odd side is rounded up
    // to the next even number.
    const ST_SIZE size = VXExport_OutputSize(video, {576, 324});
    EXPECT_EQ(size.width, 1282);
    EXPECT_EQ(size.height, 720);
    VXExport_SetVideoProperties(*m_props, video, size);
    // Baseline H.264 has neither B-frames nor the 8x8 transform, hence the zeros for weightb and
    // 8x8dct. Main allows weighted B-frames but still lacks the 8x8 transform, so below only
    // 8x8dct remains.
    EXPECT_TRUE(Holds({{"width", "1282"}, {"height", "720"}, {"real_time", "-1"}, {"buffer", "1"}, {"threads", "0"},
                       {"deinterlace_method", "yadif"}, {"rescale", "bilinear"}, {"progressive", "1"},
                       {"movflags", "+faststart"}, {"preset", "fast"}, {"vpre", "medium"}, {"g", "25"},
                       {"vprofile", "baseline"}, {"weightb", "0"}, {"8x8dct", "0"}}));
    EXPECT_EQ(m_props->Get("flags2"), nullptr);
    // The aspect follows the rounded size, not the 1281 x 719 that was asked for.
    EXPECT_DOUBLE_EQ(m_props->GetDouble("aspect"), 1282.0 / 720.0);

    SetUp();
    video.profile = 1;
    VXExport_SetVideoProperties(*m_props, video, size);
    EXPECT_TRUE(Holds({{"vprofile", "main"}, {"8x8dct", "0"}}));
    EXPECT_EQ(m_props->Get("weightb"), nullptr);
    SetUp();
    video.profile = 2;
    video.encoder = 9; // names no encoder: the container's default encodes
    VXExport_SetVideoProperties(*m_props, video, size);
    EXPECT_EQ(m_props->Get("vprofile"), nullptr);
    EXPECT_EQ(m_props->Get("vcodec"), nullptr);

    // A record without a size takes the fallback, which is rounded in the same way: 575 becomes
    // 576.
    const ST_SIZE fallback = VXExport_OutputSize(SVX_EXPORT_VIDEO{}, {575, 324});
    EXPECT_EQ(fallback.width, 576);
    EXPECT_EQ(fallback.height, 324);
}

// Codec 1 maps to MP3 and the default to AAC, and format 2 switches the picture off. The second
// half sets a bit rate together with rate control 2: the quality then replaces it, so ab stays
// unwritten despite the 128.
TEST_F(ExportEncoderTest, AudioAndFormatRecords)
{
    SVX_EXPORT_AUDIO audio;
    audio.codec = 1;
    audio.channels = 1;
    audio.sampleRate = 44100;
    audio.bitRate = 128;
    SVX_EXPORT_FORMAT audioOnly;
    audioOnly.format = 2;
    VXExport_SetAudioProperties(*m_props, audio, audioOnly);
    EXPECT_TRUE(Holds({{"acodec", "libmp3lame"}, {"channels", "1"}, {"ar", "44100"}, {"ab", "128000"},
                       {"vn", "1"}, {"video_off", "1"}}));
    EXPECT_EQ(m_props->Get("aq"), nullptr);

    SetUp();
    SVX_EXPORT_AUDIO quality;
    quality.rateControl = 2;
    quality.quality = 3;
    quality.bitRate = 128;
    VXExport_SetAudioProperties(*m_props, quality, SVX_EXPORT_FORMAT{});
    EXPECT_TRUE(Holds({{"acodec", "aac"}, {"aq", "3"}}));
    for (const char* name : {"ab", "channels", "ar", "vn", "video_off"})
        EXPECT_EQ(m_props->Get(name), nullptr) << name;
}

// --- Presets ---

TEST_F(ExportEncoderTest, PresetFilesAreKeyedByTheirPathInTheFolder)
{
    TempDir dir;
    auto write = [&](const std::string& name, const std::string& text) {
        // An output stream creates no folders, so the parent path has to exist first. The
        // temporary stream closes at the end of its statement, so the file is complete before the
        // folder is loaded.
        std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
        std::ofstream(dir.File(name)) << text;
    };
    write("web", "vcodec=libx264\nacodec=aac\n");
    write("consumer/avformat/custom", "f=flv\n");
    write(".hidden", "a=1\n");
    write("backup~", "a=1\n");
    write("empty", "");

    VXExport_LoadPresetFolder(m_props->GetPropertyHandle(), nullptr, dir.Path().c_str());
    // Five files were written but two count: the hidden one, the backup ending in a tilde and the
    // empty one are left out.
    EXPECT_EQ(m_props->GetCount(), 2);
    auto preset = [&](const char* key) { return static_cast<mlt_properties>(m_props->GetData(key)); };
    ASSERT_NE(preset("web"), nullptr);
    EXPECT_STREQ(mlt_properties_get(preset("web"), "vcodec"), "libx264");
    ASSERT_NE(preset("consumer/avformat/custom"), nullptr);
    EXPECT_STREQ(mlt_properties_get(preset("consumer/avformat/custom"), "f"), "flv");

    // The key is the prefix, a slash and the path below the given folder: consumer/avformat/custom
    // read from consumer becomes lead/avformat/custom. Loading adds to the list, so the count
    // rises from 2 to 3, and a missing folder adds nothing.
    VXExport_LoadPresetFolder(m_props->GetPropertyHandle(), "lead", (dir.Path() / "consumer").c_str());
    EXPECT_NE(preset("lead/avformat/custom"), nullptr);
    VXExport_LoadPresetFolder(m_props->GetPropertyHandle(), nullptr, dir.File("missing").c_str());
    EXPECT_EQ(m_props->GetCount(), 3);
}

TEST_F(ExportEncoderTest, PresetFilesAreListedInByteOrderOfTheirNames)
{
    TempDir dir;
    // Created out of order: the list must not follow the file system's order.
    const std::vector<std::string> names = {"20250102000000-b", "20240101000000-a", "B", "20251231235959-c", "a"};
    for (const std::string& name : names)
        std::ofstream(dir.File(name)) << "f=mp4\n";
    VXExport_LoadPresetFolder(m_props->GetPropertyHandle(), nullptr, dir.Path().c_str());
    std::vector<std::string> listed;
    // Names are read by index because the list's own order is under test; Written would sort them
    // in its map and hide a wrong order.
    for (int i = 0; i < m_props->GetCount(); ++i)
        listed.emplace_back(m_props->GetName(i));
    // In byte order digits come before capitals and capitals before small letters, so B precedes
    // a. A comparison by language rules would swap those two.
    EXPECT_EQ(listed, (std::vector<std::string>{"20240101000000-a", "20250102000000-b", "20251231235959-c", "B", "a"}));
}

} // namespace
