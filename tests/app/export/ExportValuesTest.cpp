// The export rate fraction, the copy of encoder settings and the values the
// video and audio pages load from and save to a set and the settings store.
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "ZEExportRate.h"
#include "ZEExportValues.h"

using namespace exporttest;

namespace {

// Pins down how export rates, CRF values, output paths and page values are converted, in small
// tables of input and expected result. The first three tests call plain functions and need no
// engine. The others build property sets through the engine plant, load them into video or audio
// page values, save those to a set and the settings store, and read both back. Sets are made fresh
// in each test or table row, but m_store lasts for a whole test, so a looping test has to reset it
// where leftovers could hide a missing write.
TEST(ExportRate, NtscRatesAreOverThousandOneAndOthersKeepTheirFraction)
{
    struct Case {
        double rate;
        int numerator, denominator;
    };
    // 29.97 and 29.97002997 must give the same 30000/1001, so the NTSC match has to tolerate a
    // rounded spelling. Any other rate is scaled by a million: 12.5 becomes 12500000/1000000. Zero
    // and negative rates give numerator 0 but keep a non-zero denominator, so dividing the pair
    // stays defined.
    const Case cases[] = {
        {29.97, 30000, 1001},       {29.97002997, 30000, 1001}, {23.976, 24000, 1001},   {59.94, 60000, 1001},
        {47.952, 48000, 1001},      {25, 25000000, 1000000},    {24, 24000000, 1000000}, {12.5, 12500000, 1000000},
        {23.5, 23500000, 1000000},  {60, 60000000, 1000000},    {0, 0, 1000000},         {-5, 0, 1000000},
    };
    for (const Case& c : cases) {
        // Starting from -1, a value no row expects, makes an output the function fails to write
        // show up as a mismatch.
        int numerator = -1, denominator = -1;
        ZE_ExportRateFraction(c.rate, numerator, denominator);
        EXPECT_EQ(numerator, c.numerator) << c.rate;
        EXPECT_EQ(denominator, c.denominator) << c.rate;
    }
}

TEST(ExportQuality, CrfAndQualityConvertBothWays)
{
    // The scales run in opposite directions, 51 CRF steps against 100 quality steps. Quality 64
    // takes 32.64 off 51, which leaves 18.36 and so CRF 18. Quality 100 stops at CRF 1, not 0.
    const std::pair<int, int> qualityToCrf[] = {{100, 1}, {0, 51}, {54, 23}, {64, 18}};
    for (auto [quality, crf] : qualityToCrf)
        EXPECT_EQ(ZE_CrfOfQuality(quality), crf) << quality;
    // The way back drops the fraction: CRF 18 gives 33 * 100 / 51 = 64.7, so 64. CRF 1 would come
    // to 98 by that sum but must read as 100, otherwise the top quality would slip each time it
    // was saved and loaded.
    const std::pair<int, int> crfToQuality[] = {{18, 64}, {23, 54}, {1, 100}, {0, 100}, {51, 0}};
    for (auto [crf, quality] : crfToQuality)
        EXPECT_EQ(ZE_QualityOfCrf(crf), quality) << crf;
}

TEST(ExportOutputPath, JoinsFolderNameAndTheContainersExtension)
{
    struct Case {
        const char16_t* folder;
        int container;
        const char16_t* path;
    };
    // A separator is added only when the folder is not empty and does not already end in one: the
    // second row must not get a double slash, the root must stay "/Trip.mp3", and an empty folder
    // must give a bare file name, not one placed in the root.
    const Case cases[] = {
        {u"/home/me/Videos", ZE_CONTAINER_MP4, u"/home/me/Videos/Trip.mp4"},
        {u"/home/me/Videos/", ZE_CONTAINER_FLV, u"/home/me/Videos/Trip.flv"},
        {u"/", ZE_CONTAINER_MP3, u"/Trip.mp3"},
        {u"", ZE_CONTAINER_MP4, u"Trip.mp4"},
    };
    // The failure message narrows the folder one char16_t at a time, which is enough because the
    // folders in this table are ASCII.
    for (const Case& c : cases)
        EXPECT_EQ(std::u16string(ZE_ExportOutputPath(c.folder, u"Trip", c.container).GetString()), c.path)
            << std::string(c.folder, c.folder + std::char_traits<char16_t>::length(c.folder));
}

class ExportValues : public ExportSuite {};

TEST_F(ExportValues, CopyTakesTheEncoderNamesAndTheDenominatorOnlyWithItsNumerator)
{
    auto target = NewSet(), source = NewSet();
    ZE_PropSetInt(target.get(), "frame_rate_num", 25);
    ZE_PropSetInt(target.get(), "frame_rate_den", 1);
    ZE_PropSetText(target.get(), "vb", "5000");
    ZE_PropSetText(target.get(), "vmaxrate", "5000");
    ZE_PropSetInt(target.get(), "vbufsize", 9000);
    // A denominator without its numerator. Copied alone it would turn the target's 25/1 into
    // 25/1001, about one frame in 40 seconds, so the pair has to move together or not at all.
    ZE_PropSetInt(source.get(), "frame_rate_den", 1001);
    ZE_PropSetInt(source.get(), "crf", 30);
    ZE_PropSetText(source.get(), "vprofile", "main");
    ZE_PropSetText(source.get(), "f", "flv");

    ZE_CopyEncoderSettings(target.get(), source.get(), true);
    EXPECT_EQ(ZE_PropGetInt(target.get(), "frame_rate_num"), 25);
    EXPECT_EQ(ZE_PropGetInt(target.get(), "frame_rate_den"), 1);
    // The source holds none of these four, so the copy with true must clear the target's own bit
    // rate values; left behind, they would compete with the copied crf. vminrate was never set and
    // only shows that the copy adds nothing.
    for (const char* gone : {"vb", "vminrate", "vmaxrate", "vbufsize"})
        EXPECT_FALSE(ZE_PropertyHasValue(target.get(), gone)) << gone;
    EXPECT_EQ(ZE_PropGetInt(target.get(), "crf"), 30);
    EXPECT_EQ(ZE_PropGetText(target.get(), "f"), "flv");
    // The source does have a vprofile, so its absence here shows that the copy works from a choice
    // of names and does not take over whatever it finds.
    EXPECT_FALSE(ZE_PropertyHasValue(target.get(), "vprofile"));

    // With a numerator present the waiting 1001 is copied too, giving 30000/1001.
    ZE_PropSetInt(source.get(), "frame_rate_num", 30000);
    ZE_CopyEncoderSettings(target.get(), source.get(), false);
    EXPECT_EQ(ZE_PropGetInt(target.get(), "frame_rate_num"), 30000);
    EXPECT_EQ(ZE_PropGetInt(target.get(), "frame_rate_den"), 1001);
    ZE_CopyEncoderSettings(target.get(), nullptr, true); // nothing happens
    EXPECT_EQ(ZE_PropGetInt(target.get(), "crf"), 30);
}

// Availability flags indexed by codec entry: 0 is MPEG-4 and 1 the software H.264 encoder. The
// three after them are switched off, so the results do not depend on the graphics hardware of the
// machine running the tests.
const bool kSoftwareOnly[5] = {true, true, false, false, false};

TEST_F(ExportValues, TheVideoPageReadsItsRateControlFromTheSet)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> values;
        int mode, bitRateIndex, bitRate, quality;
    };
    // The mode is not stored in the set but follows from which values are there: crf means
    // quality, vb means bit rate, and an added vbufsize turns these into capped quality and
    // constant rate. The capped row takes its bit rate from vmaxrate. 4000 and 8000 are list
    // entries 1 and 2, while 5000 is not listed and becomes custom. An empty set gives quality 54,
    // which is CRF 23.
    const Case cases[] = {
        {{{"vb", "5000"}}, ZE_RATE_BITRATE, ZE_BITRATE_CUSTOM, 5000, 54},
        {{{"vb", "8000"}, {"vbufsize", "16000"}}, ZE_RATE_CONSTANT, 2, 8000, 54},
        {{{"crf", "18"}}, ZE_RATE_QUALITY, 2, 8000, 64},
        {{{"crf", "20"}, {"vbufsize", "12000"}, {"vmaxrate", "4000"}}, ZE_RATE_QUALITY_CAPPED, 1, 4000, 60},
        {{}, ZE_RATE_QUALITY, 2, 8000, 54},
    };
    for (const Case& c : cases) {
        auto set = NewSet();
        for (auto [name, value] : c.values)
            ZE_PropSetText(set.get(), name, value);
        const SZE_VIDEO_PAGE_VALUES v = ZE_LoadVideoValues(set.get(), 25.0, false, kSoftwareOnly);
        EXPECT_EQ(v.mode, c.mode) << c.values.size();
        EXPECT_EQ(v.bitRateIndex, c.bitRateIndex) << c.values.size();
        EXPECT_EQ(v.bitRate, c.bitRate) << c.values.size();
        EXPECT_EQ(v.quality, c.quality) << c.values.size();
    }
}

TEST_F(ExportValues, TheVideoPageFallsBackToTheSoftwareEncoderAndClampsBadNumbers)
{
    struct Case {
        const char* codec;
        int index;
    };
    // The two hardware names are known but switched off in kSoftwareOnly, and the third is no
    // encoder at all; all three must end at entry 1. MPEG-4 is available and shows that the
    // fallback leaves a usable choice alone.
    for (const Case c : {Case{"H264(Amd)", 1}, Case{"H264(NVIDIA)", 1}, Case{"nonsense", 1}, Case{"MPEG-4", 0}}) {
        auto set = NewSet();
        ZE_PropSetText(set.get(), "vcodec", c.codec);
        // Text that is no number ends at the lower limit, a number too large at the upper one, and
        // a negative g at 0. The clamped pair matches no listed resolution, hence the custom entry
        // below.
        ZE_PropSetText(set.get(), "width", "abc");
        ZE_PropSetText(set.get(), "height", "99999");
        ZE_PropSetText(set.get(), "g", "-4");
        const SZE_VIDEO_PAGE_VALUES v = ZE_LoadVideoValues(set.get(), 25.0, false, kSoftwareOnly);
        EXPECT_EQ(v.codec, c.index) << c.codec;
        EXPECT_EQ(v.width, ZE_SIDE_MIN);
        EXPECT_EQ(v.height, ZE_SIDE_MAX);
        EXPECT_EQ(v.resolutionIndex, ZE_RESOLUTION_CUSTOM);
        EXPECT_EQ(v.gop, 0);
    }
}

TEST_F(ExportValues, TheVideoPageShowsTheSetsRateOrTheEnginesAndWritesItExactly)
{
    struct Case {
        int numerator, denominator; // 0: none in the set
        double engineFps;
        int entry;
        const char* text;
        int savedNumerator, savedDenominator;
    };
    // The set's rate wins over the engine's, which only fills in when the set has none. The text
    // is cut, not rounded: 24000/1001 is 23.976 and shows as "23.97". Saving must still write
    // 24000/1001 and not 23970000/1000000, or opening and saving the page would shift the rate.
    const Case cases[] = {
        {30000, 1001, 25, 4, "29.97", 30000, 1001},        {24000, 1001, 25, 1, "23.97", 24000, 1001},
        {0, 0, 25, 3, "25.00", 25000000, 1000000},         {0, 0, 12.5, ZE_FRAMERATE_CUSTOM, "12.50", 12500000, 1000000},
        {23500000, 1000000, 25, ZE_FRAMERATE_CUSTOM, "23.50", 23500000, 1000000},
    };
    for (const Case& c : cases) {
        auto set = NewSet();
        if (c.numerator) {
            ZE_PropSetInt(set.get(), "frame_rate_num", c.numerator);
            ZE_PropSetInt(set.get(), "frame_rate_den", c.denominator);
        }
        const SZE_VIDEO_PAGE_VALUES v = ZE_LoadVideoValues(set.get(), c.engineFps, false, kSoftwareOnly);
        EXPECT_EQ(v.frameRateIndex, c.entry) << c.text;
        EXPECT_EQ(v.frameRateText, c.text);
        ASSERT_TRUE(ZE_SaveVideoValues(v, set.get(), *m_store, ZE_CONTAINER_MP4));
        EXPECT_EQ(ZE_PropGetInt(set.get(), "frame_rate_num"), c.savedNumerator) << c.text;
        EXPECT_EQ(ZE_PropGetInt(set.get(), "frame_rate_den"), c.savedDenominator) << c.text;
    }
}

TEST_F(ExportValues, SavingTheVideoPageStoresItsRateControlMode)
{
    struct Case {
        int mode;
        std::vector<std::pair<const char*, const char*>> written;
        std::vector<const char*> absent;
        std::vector<std::pair<int, int>> stored; // (key, value) of section 1
    };
    const Case cases[] = {
        {ZE_RATE_BITRATE, {{"vb", "6000"}}, {"vmaxrate", "vbufsize", "crf"}, {{5, 0}, {10, 6000}}},
        {ZE_RATE_CONSTANT,
         {{"vb", "6000"}, {"vminrate", "6000"}, {"vmaxrate", "6000"}, {"vbufsize", "12000"}},
         {"crf"},
         {{5, 1}, {10, 6000}, {11, 12000}}},
        {ZE_RATE_QUALITY, {{"crf", "18"}}, {"vb", "vmaxrate", "vbufsize"}, {{5, 2}, {8, 18}, {9, 64}}},
        {ZE_RATE_QUALITY_CAPPED,
         {{"crf", "18"}, {"vmaxrate", "6000"}, {"vbufsize", "12000"}},
         {"vb"},
         {{5, 3}, {8, 18}, {10, 6000}, {11, 12000}}},
    };
    for (const Case& c : cases) {
        // The store outlives the loop's rows. Without the reset, the 6000 saved by one mode could
        // satisfy the check of the next even if that mode wrote nothing.
        m_store->ResetEncoders();
        auto set = NewSet();
        ZE_PropSetText(set.get(), "vb", "1"); // a stale value the save removes
        SZE_VIDEO_PAGE_VALUES v;
        // Bit rate, buffer and quality are filled in for every mode, so the mode alone decides
        // what is written and what must stay absent. Quality 64 is written as crf 18.
        v.mode = c.mode;
        v.bitRate = 6000;
        v.buffer = 12000;
        v.quality = 64;
        v.frameRateText = "25.00";
        ASSERT_TRUE(ZE_SaveVideoValues(v, set.get(), *m_store, ZE_CONTAINER_MP4));
        for (auto [name, value] : c.written)
            EXPECT_EQ(ZE_PropGetText(set.get(), name), value) << c.mode << " " << name;
        for (const char* name : c.absent)
            EXPECT_FALSE(ZE_PropertyHasValue(set.get(), name)) << c.mode << " " << name;
        for (auto [key, value] : c.stored)
            EXPECT_EQ(StoreInt<int32_t>(1, key), value) << c.mode << " key " << key;
        // Loading the saved set gives the mode back.
        EXPECT_EQ(ZE_LoadVideoValues(set.get(), 25.0, false, kSoftwareOnly).mode, c.mode);
    }
}

TEST_F(ExportValues, SavingTheVideoPageWritesCodecSizeAndFlvFallback)
{
    // The Intel entry has to be available here, or loading the saved set would fall back to
    // software H.264 and the round trip at the end of the loop would fail.
    const bool all[5] = {true, true, true, true, false};
    struct Case {
        int codec, container;
        const char* name;
        int stored;
    };
    // MPEG-4 in an FLV file is the odd row: the set keeps the name "MPEG-4" while the store gets
    // entry 1, software H.264. With MP4 both agree.
    for (const Case c : {Case{ZE_CODEC_MPEG4, ZE_CONTAINER_FLV, "MPEG-4", 1}, Case{ZE_CODEC_MPEG4, ZE_CONTAINER_MP4, "MPEG-4", 0},
                         Case{ZE_CODEC_H264_INTEL, ZE_CONTAINER_MP4, "H264(Intel Quick Sync)", 3}}) {
        auto set = NewSet();
        SZE_VIDEO_PAGE_VALUES v;
        v.codec = c.codec;
        v.width = 640;
        v.height = 480;
        v.keepAspect = true;
        ASSERT_TRUE(ZE_SaveVideoValues(v, set.get(), *m_store, c.container));
        EXPECT_EQ(ZE_PropGetText(set.get(), "vcodec"), c.name);
        EXPECT_EQ(StoreInt<uint8_t>(1, 2), c.stored) << c.name;
        EXPECT_EQ(ZE_PropGetText(set.get(), "width"), "640");
        EXPECT_EQ(StoreInt<int32_t>(1, 15), 480);
        EXPECT_EQ(ZE_PropGetText(set.get(), "vprofile"), "high");
        EXPECT_EQ(ZE_PropGetInt(set.get(), "vResRatio"), 1);
        EXPECT_EQ(ZE_LoadVideoValues(set.get(), 25, false, all).codec, c.codec);
    }
    // Without a set to write to, the save reports failure.
    EXPECT_FALSE(ZE_SaveVideoValues(SZE_VIDEO_PAGE_VALUES{}, nullptr, *m_store, 0));
}

TEST_F(ExportValues, TheAudioPageReadsAndWritesItsChoices)
{
    auto set = NewSet();
    SZE_AUDIO_PAGE_VALUES a = ZE_LoadAudioValues(set.get(), false);
    EXPECT_EQ(a.codec, 0);
    EXPECT_EQ(a.channelsIndex, 1);
    EXPECT_EQ(a.rateIndex, 1);
    EXPECT_EQ(a.bitRateIndex, 2);
    EXPECT_EQ(a.bitRateText, "192");

    ZE_PropSetInt(set.get(), "ab", 160);
    ZE_PropSetInt(set.get(), "channels", 1);
    ZE_PropSetInt(set.get(), "ar", 44100);
    // The codec follows the flag: the set still has no acodec here, yet true gives entry 1. The
    // other choices are list positions, so 160 shows as entry 5.
    a = ZE_LoadAudioValues(set.get(), true);
    EXPECT_EQ(a.codec, 1);
    EXPECT_EQ(a.channelsIndex, 0);
    EXPECT_EQ(a.rateIndex, 0);
    EXPECT_EQ(a.bitRateIndex, 5);
    EXPECT_EQ(a.bitRateText, "160");
    ASSERT_TRUE(ZE_SaveAudioValues(a, set.get(), *m_store));
    EXPECT_EQ(ZE_PropGetText(set.get(), "ab"), "160");
    EXPECT_EQ(ZE_PropGetText(set.get(), "acodec"), "MP3");
    EXPECT_EQ(StoreInt<int32_t>(2, 10), 160);
    // The store gets real values, not list positions: one channel is stored as 1 though its index
    // is 0, and the rate as 44100.
    EXPECT_EQ(StoreInt<int32_t>(2, 13), 1);
    EXPECT_EQ(StoreInt<int32_t>(2, 12), 44100);
    EXPECT_EQ(StoreInt<uint8_t>(2, 2), 1);
}

TEST_F(ExportValues, QualityLevelsFollowCrfOrAudioBitRate)
{
    struct Case {
        const char* name;
        int value;
        bool mp3;
        int index;
    };
    // The flag decides whether crf or ab is judged. CRF 60 lies beyond the scale's end of 51 and
    // falls back to the middle level, 1, not to the lowest.
    for (const Case c : {Case{"crf", 14, false, 0}, Case{"crf", 23, false, 1}, Case{"crf", 36, false, 2},
                         Case{"crf", 60, false, 1}, Case{"ab", 320, true, 0}, Case{"ab", 192, true, 1},
                         Case{"ab", 96, true, 2}}) {
        auto set = NewSet();
        ZE_PropSetInt(set.get(), c.name, c.value);
        EXPECT_EQ(ZE_SyncQualityIndex(set.get(), c.mp3), c.index) << c.name << " " << c.value;
    }
    EXPECT_EQ(ZE_QualityValue(0, false), 14);
    EXPECT_EQ(ZE_QualityValue(0, true), 145);
    EXPECT_EQ(ZE_QualityAudioBitRate(0), 256);
}

TEST_F(ExportValues, TheProposedNameIsUniqueInTheFolderAndKeepsATypedName)
{
    TempDir folder;
    const CVXWString where = ZE_FromUtf8(folder.Path().c_str());
    EXPECT_EQ(ZE_ToUtf8(ZE_ProposeExportName(CVXWString(), where, 0, 0, u"", u"My Video", 1280, 720)), "My Video");
    std::ofstream(folder.File("My Video.mp4")) << "x";
    EXPECT_EQ(ZE_ToUtf8(ZE_ProposeExportName(CVXWString(), where, 0, 0, u"", u"My Video", 1280, 720)), "My Video (1)");
    std::ofstream(folder.File("My Video (1).mp4")) << "x";
    // The number already in a typed name is raised, so this gives "My Video (2)" and not "My Video
    // (1) (1)".
    EXPECT_EQ(ZE_ToUtf8(ZE_ProposeExportName(u"My Video (1)", where, 0, 0, u"", u"My Video", 1280, 720)), "My Video (2)");
    // Another container's extension is free.
    EXPECT_EQ(ZE_ToUtf8(ZE_ProposeExportName(CVXWString(), where, 1, 0, u"", u"My Video", 1280, 720)), "My Video");
    EXPECT_EQ(ZE_ToUtf8(ZE_ProposeExportName(CVXWString(), where, 0, 3, u"QorVantel_", u"Intro", 1280, 720)),
              "QorVantel_Intro_1280x720");
    // A typed name that is still free beats the pattern with prefix and size that the same
    // arguments produced above.
    EXPECT_EQ(ZE_ToUtf8(ZE_ProposeExportName(u"holiday", where, 0, 3, u"QorVantel_", u"Intro", 1280, 720)), "holiday");
    // The stamp comes from the clock, so only the length can be compared: "Intro_" and 17
    // characters of date and time make 23.
    const std::string stamped = ZE_ToUtf8(ZE_ProposeExportName(CVXWString(), where, 0, 4, u"", u"Intro", 1, 1));
    EXPECT_EQ(stamped.size(), std::string("Intro_2024-05-01_093005").size()) << stamped;
}

} // namespace
