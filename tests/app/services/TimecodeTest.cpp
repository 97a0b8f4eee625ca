// Time codes, speed scaling, the preset tables and the selector fillers.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <cstdlib>

#include "ZEPresetTables.h"
#include "ZEQtText.h"
#include "ZETimecode.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"
#include "ZEUIResources.h"

namespace {

// Frames per hour, minute and second. The rates are whole: 30 * 60 = 1800 and 1800 * 60 = 108000.
const SZE_FRAME_RATES kDropRates {108000, 1800, 30};

SZE_TIMECODE Tc(int h, int m, int s, int f) { return SZE_TIMECODE {uint8_t(h), uint8_t(m), uint8_t(s), uint8_t(f)}; }

// Two digits per field, with a semicolon before the frames.
std::string Text(const SZE_TIMECODE& t)
{
    char text[32];
    snprintf(text, sizeof text, "%02d:%02d:%02d;%02d", t.hours, t.minutes, t.seconds, t.frames);
    return text;
}

} // namespace

TEST(Timecode, FramesAndBack)
{
    const struct {
        int64_t count;
        const char* text;
    } cases[] = {
        {108000 + 30, "01:00:01;00"}, {29, "00:00:00;29"}, {0, "00:00:00;00"}, {1800 + 31, "00:01:01;01"},
        {108000 - 1, "00:59:59;29"},
    };
    for (const auto& c : cases) {
        SZE_TIMECODE code;
        // The return value repeats the frames field. For 1831, one minute takes 1800 and one
        // second 30, which leaves frame 1.
        EXPECT_EQ(ZE_FramesToTimecode(code, kDropRates, c.count), code.frames);
        EXPECT_EQ(Text(code), c.text) << c.count;
        EXPECT_EQ(ZE_TimecodeToFrames(code, kDropRates), c.count);
    }
    // Rates that are not whole: 29.97 frames per second.
    const SZE_FRAME_RATES ntsc {107892, 1798.2f, 29.97f};
    SZE_TIMECODE code;
    ZE_FramesToTimecode(code, ntsc, 30);
    EXPECT_EQ(Text(code), "00:00:01;00"); // ceil(29.97) = 30
    // 1798.2 becomes 1798 while 29.97 becomes 30, so the conversion back rounds to the nearest
    // frame; cutting off would give 29 for the second.
    EXPECT_EQ(ZE_TimecodeToFrames(Tc(0, 1, 0, 0), ntsc), 1798);
    EXPECT_EQ(ZE_TimecodeToFrames(Tc(0, 0, 1, 0), ntsc), 30);
}

TEST(Timecode, DiffOffsetAndAdd)
{
    SZE_TIMECODE out;
    int sign = -1;
    // The difference counts both ends: second minus first plus one. Equal codes give 1 and 30 to
    // 60 gives 31, while 60 to 30 gives -30 + 1 = -29, shown as 29 with sign 0. A result of zero
    // has sign 1.
    ZE_TimecodeDiff(out, Tc(0, 0, 5, 0), Tc(0, 0, 5, 0), sign, kDropRates);
    EXPECT_EQ(Text(out), "00:00:00;01");
    EXPECT_EQ(sign, 1);
    ZE_TimecodeDiff(out, Tc(0, 0, 1, 0), Tc(0, 0, 2, 0), sign, kDropRates);
    EXPECT_EQ(Text(out), "00:00:01;01");
    EXPECT_EQ(sign, 1);
    ZE_TimecodeDiff(out, Tc(0, 0, 2, 0), Tc(0, 0, 1, 0), sign, kDropRates);
    EXPECT_EQ(Text(out), "00:00:00;29");
    EXPECT_EQ(sign, 0);
    ZE_TimecodeDiff(out, Tc(0, 0, 1, 1), Tc(0, 0, 1, 0), sign, kDropRates); // a equals b + 1
    EXPECT_EQ(Text(out), "00:00:00;00");
    EXPECT_EQ(sign, 1);

    // The last two arguments are the maximum and minimum. Here 30 - 31 is below zero, so the code
    // is zero and the call returns 0. The next two are held to 90 and raised to 60, yet return 1.
    EXPECT_EQ(ZE_OffsetTimecodeClamped(out, Tc(0, 0, 1, 0), kDropRates, -31, 1000, 0), 0);
    EXPECT_EQ(Text(out), "00:00:00;00");
    EXPECT_EQ(ZE_OffsetTimecodeClamped(out, Tc(0, 0, 1, 0), kDropRates, 5000, 90, 0), 1);
    EXPECT_EQ(Text(out), "00:00:03;00");
    EXPECT_EQ(ZE_OffsetTimecodeClamped(out, Tc(0, 0, 0, 1), kDropRates, 0, 900, 60), 1);
    EXPECT_EQ(Text(out), "00:00:02;00");

    // The flag chooses between adding and subtracting: 50 + 15 = 65 frames is 2 seconds and 5, and
    // 50 - 15 = 35 is 1 second and 5.
    ZE_AddTimecodes(out, Tc(0, 0, 1, 20), Tc(0, 0, 0, 15), true, kDropRates);
    EXPECT_EQ(Text(out), "00:00:02;05");
    ZE_AddTimecodes(out, Tc(0, 0, 1, 20), Tc(0, 0, 0, 15), false, kDropRates);
    EXPECT_EQ(Text(out), "00:00:01;05");
}

TEST(Timecode, BadRatesGiveZeros)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One unusable rate is enough to reject the set, be it zero, negative, not a number or
    // infinite.
    for (const SZE_FRAME_RATES rates : {SZE_FRAME_RATES {0, 0, 0}, SZE_FRAME_RATES {-1, 1800, 30},
                                        SZE_FRAME_RATES {108000, nan, 30}, SZE_FRAME_RATES {108000, 1800, inf}}) {
        // Starts from a non-zero code to show that it is overwritten. In the other direction just
        // the frames field counts, hence 4.
        SZE_TIMECODE code = Tc(1, 2, 3, 4);
        EXPECT_EQ(ZE_FramesToTimecode(code, rates, 1234567), 0);
        EXPECT_EQ(Text(code), "00:00:00;00");
        EXPECT_EQ(ZE_TimecodeToFrames(Tc(1, 2, 3, 4), rates), 4);
    }
    SZE_TIMECODE code;
    // Dividing by so small a rate goes far beyond any integer, and converting such a float is
    // undefined in C++. No result is checked.
    ZE_FramesToTimecode(code, SZE_FRAME_RATES {1e-30f, 1e-30f, 1e-30f}, INT64_MAX); // no overflowing conversion
}

TEST(Speed, ScaleAndUnscale)
{
    const struct {
        int count;
        float ratio;
        int maximum;
        bool exact;
        int scaled;
    } scale[] = {
        {10, 2.0f, 1000, false, 22}, {10, 2.0f, 1000, true, 20}, {10, 1.0f, 1000, false, 10},
        {10, 0.5f, 1000, false, 5},  {0, 2.0f, 1000, false, 2},  {0, 2.0f, 1000, true, 0},
        {0, 0.5f, 1000, false, 0},   {10, 2.0f, 15, false, 15},  {5, 0.5f, 1000, false, 2}, // 2.5 rounds to even
        {7, 0.5f, 1000, false, 4},                                                           // 3.5 rounds to even
    };
    for (const auto& c : scale)
        EXPECT_EQ(ZE_ScaleFramesBySpeed(c.count, c.ratio, c.maximum, c.exact), c.scaled)
            << c.count << " x " << c.ratio << (c.exact ? " exact" : "");

    const struct {
        int count;
        float ratio;
        int maximum;
        int unscaled;
    } unscale[] = {
        {20, 2.0f, 1000, 10}, {0, 2.0f, 1000, 0}, {20, 1.0f, 1000, 20}, {5, 0.5f, 1000, 10},
        {21, 2.0f, 1000, 10}, {22, 2.0f, 1000, 11}, {20, 2.0f, 7, 7},   {10, 3.0f, 1000, 3},
    };
    for (const auto& c : unscale)
        EXPECT_EQ(ZE_UnscaleFramesBySpeed(c.count, c.ratio, c.maximum), c.unscaled) << c.count << " / " << c.ratio;

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A ratio that is zero, negative, not a number or infinite gives 0 in both directions.
    for (float bad : {0.0f, -1.0f, nan, std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(ZE_ScaleFramesBySpeed(10, bad, 1000, false), 0);
        EXPECT_EQ(ZE_UnscaleFramesBySpeed(10, bad, 1000), 0);
    }
    // Results too large for an int must end at the maximum, so the limit has to be applied before
    // converting to an integer.
    EXPECT_EQ(ZE_ScaleFramesBySpeed(INT32_MAX, 1e30f, INT32_MAX, false), INT32_MAX);
    EXPECT_EQ(ZE_UnscaleFramesBySpeed(INT32_MAX, 1e-30f, 77), 77);
}

TEST(Presets, TellingRowsAndRanges)
{
    // The starting values aren't colours from the rows below, so a lookup that did nothing would
    // fail.
    uint32_t c1 = 1, c2 = 2, c3 = 3;
    ZE_GetGradient2Preset(1204, c1, c2);
    EXPECT_EQ(c1, 0xBBEAFCu);
    EXPECT_EQ(c2, 0x00B5F8u);
    ZE_GetGradient2Preset(1263, c1, c2);
    EXPECT_EQ(c1, 0x434343u);
    EXPECT_EQ(c2, 0x000000u);
    ZE_GetGradient3Preset(1264, c1, c2, c3);
    EXPECT_EQ(c1, 0xCBFFA6u);
    EXPECT_EQ(c2, 0xFAD812u);
    EXPECT_EQ(c3, 0xFFA21Fu);
    ZE_GetPatternColorPreset(1483, c1, c2);
    EXPECT_EQ(c1, 0xFFFFFFu);
    EXPECT_EQ(c2, 0x00D0FEu);
    int kind = 0, s1 = 0, s2 = 0;
    ZE_GetRadialGradientPreset(2239, kind, c1, c2, s1, s2);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(c1, 0xBBEAFCu);
    EXPECT_EQ(c2, 0x00B5F8u);
    EXPECT_EQ(s1, 250);
    EXPECT_EQ(s2, 180);
    ZE_GetRadialGradientPreset(2240, kind, c1, c2, s1, s2);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(c1, 0x0FC6EEu);
    EXPECT_EQ(c2, 0x1E97F7u);
    EXPECT_EQ(s1, 180);
    EXPECT_EQ(s2, 100);
    // The radial table runs from 2239 to 2298, both included, and its kinds are 1, 2, 3 and 5; a 4
    // would be an error.
    for (int id = 2239; id <= 2298; ++id) {
        ZE_GetRadialGradientPreset(id, kind, c1, c2, s1, s2);
        EXPECT_TRUE(kind == 1 || kind == 2 || kind == 3 || kind == 5) << id;
    }
    // Outside the ranges nothing changes.
    c1 = c2 = c3 = 7;
    kind = s1 = s2 = 7;
    // 1203, 2238 and 2299 lie directly beside the known first and last rows. For the two-colour
    // table, ids above 1270 are moved up by 1000, so 1279 is asked for as 2279.
    for (int id : {1203, 1279, 1480, 1521, 2238, 2299}) {
        ZE_GetGradient2Preset(id + (id > 1270 ? 1000 : 0), c1, c2);
        ZE_GetGradient3Preset(id, c1, c2, c3);
        ZE_GetPatternColorPreset(id, c1, c2);
        ZE_GetRadialGradientPreset(id, kind, c1, c2, s1, s2);
    }
    // Three sevens make 21, so one sum checks that each output was left alone.
    EXPECT_EQ(c1 + c2 + c3, 21u);
    EXPECT_EQ(kind + s1 + s2, 21);
}

TEST(Presets, FillersAddTheirEntriesInOrder)
{
    ui::testkit::EnsureApp();
    // The shipped English texts, read from the source tree.
    setenv("VX_DATA_PATH", (std::string(VX_SOURCE_DIR) + "/resources/ZERes").c_str(), 1);
    CZEUIResources resources;
    unsetenv("VX_DATA_PATH");
    ui::testkit::SpyParent combo;
    std::vector<QString> entries;
    // The fillers need just a window handle, so a spy can take the place of a combo box and record
    // the strings sent to it. Each text is copied during the message. The vector is shared by
    // reference, so it has to be cleared between fillers.
    combo.onMessage = [&](const ui::testkit::SpyMessage& m) {
        if (m.message == ZE_CB_ADDSTRING)
            entries.push_back(QString::fromUtf16(reinterpret_cast<const char16_t*>(m.lParam)));
    };
    ZE_FillBlendModeCombo(combo.GetSafeHwnd());
    ASSERT_EQ(entries.size(), 29u);
    // The number in the text is the index plus one, padded to two digits.
    EXPECT_EQ(entries[0], "01 : Normal");
    EXPECT_EQ(entries[19], "20 : Difference");
    EXPECT_EQ(entries[27], "28 : Color");
    entries.clear();
    EXPECT_EQ(entries[28], "None") << "text 7223";
    entries.clear();
    ZE_FillMotionPresetCombo(combo.GetSafeHwnd());
    ASSERT_EQ(entries.size(), 35u);
    EXPECT_EQ(entries[0], "None");
    EXPECT_EQ(entries[2], "Slide Right");
    EXPECT_EQ(entries[34], "Glide In Fading");
    // Kept as a copy, since the vector is reused for the shorter list.
    const std::vector<QString> entrances = entries;
    entries.clear();
    ZE_FillMotionPresetComboShort(combo.GetSafeHwnd());
    ASSERT_EQ(entries.size(), 31u);
    // Exits share the entrances' slide names, heading the other way.
    EXPECT_EQ(entries[2], entrances[3]);
    EXPECT_EQ(entries[3], entrances[2]);
    EXPECT_EQ(entries[1], "Fade Out");
    EXPECT_EQ(entries[30], "Fly Out Fading");
}
