/*
 * Checks the free picture functions against tables of inputs and worked answers: telling a format
 * from bytes, an extension or a path, fitting one size into another, converting frame positions
 * between rates, and measuring an angle. A loop passes the rows of a table to the function and
 * compares the outputs. Both fitting functions go through one helper that takes the function as a
 * pointer. The tests keep no state between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "VXImageFunc.h"

namespace {

struct FormatCase {
    std::string bytes;
    EVX_IMG_FORMAT expected;
};

struct NameCase {
    const char16_t* text;
    EVX_IMG_FORMAT expected;
};

struct FitCase {
    ST_SIZE source;
    ST_SIZE target;
    ST_SIZE result;
    ST_POINT position;
};

// Both outputs start at -99, a value no case expects, so a fitting function that returns without
// writing them fails here. The pointer type also picks the overload that reports a position.
void ExpectFit(const FitCase& c, void (*fit)(ST_SIZE, ST_SIZE, ST_POINT&, ST_SIZE&))
{
    ST_POINT position{-99, -99};
    ST_SIZE result{-99, -99};
    fit(c.source, c.target, position, result);
    EXPECT_EQ(result.width, c.result.width);
    EXPECT_EQ(result.height, c.result.height);
    EXPECT_EQ(position.x, c.position.x);
    EXPECT_EQ(position.y, c.position.y);
}

} // namespace

TEST(ImageFormatTest, SniffsTheFirstBytes)
{
    // Detection needs at least seven bytes, so the dot in the GIF texts only pads them to that
    // length. The JPEG bytes carry an explicit length because their zero bytes would otherwise end
    // the string early.
    const FormatCase cases[] = {
        {std::string("\x89PNG\r\n", 6), EVX_IMG_FORMAT_NONE}, // too short
        {std::string("\x89PNG\r\n\x1a", 7), EVX_IMG_FORMAT_PNG},
        {std::string("BM") + std::string(5, '\0'), EVX_IMG_FORMAT_BMP},
        {std::string("\xFF\xD8\xFF\xE0\0\0\0", 7), EVX_IMG_FORMAT_JPEG},
        {std::string("\xFF\xD8\xFF", 3), EVX_IMG_FORMAT_NONE},
        {"GIF87a.", EVX_IMG_FORMAT_GIF},
        {"GIF89a.", EVX_IMG_FORMAT_GIF},
        {"GIF88a.", EVX_IMG_FORMAT_NONE},
        {"plain text", EVX_IMG_FORMAT_NONE},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(VXI_GetImageFormat(reinterpret_cast<const unsigned char*>(c.bytes.data()), int(c.bytes.size())),
                  c.expected)
            << c.bytes;
    EXPECT_EQ(VXI_GetImageFormat(nullptr, 100), EVX_IMG_FORMAT_NONE);
}

TEST(ImageFormatTest, ByExtensionAndByName)
{
    // An extension is compared whole, without its dot and without regard to case: JPG matches,
    // while .png, pngx and pn do not.
    const NameCase extensions[] = {
        {u"jpeg", EVX_IMG_FORMAT_JPEG}, {u".png", EVX_IMG_FORMAT_NONE}, {u"JPG", EVX_IMG_FORMAT_JPEG},
        {u"Bmp", EVX_IMG_FORMAT_BMP},   {u"gif", EVX_IMG_FORMAT_GIF},   {u"PNG", EVX_IMG_FORMAT_PNG},
        {u"pngx", EVX_IMG_FORMAT_NONE}, {u"pn", EVX_IMG_FORMAT_NONE},   {u"", EVX_IMG_FORMAT_NONE},
        {nullptr, EVX_IMG_FORMAT_NONE},
    };
    for (const NameCase& c : extensions)
        EXPECT_EQ(VXI_GetImgFormatByExt(c.text), c.expected);

    // Only a dot after the last separator counts, and both kinds of slash separate. The dot in
    // a.jpg belongs to a folder here, so that path has no format.
    const NameCase names[] = {
        {u"C:\\pics\\a.PNG", EVX_IMG_FORMAT_PNG}, {u"noext", EVX_IMG_FORMAT_NONE},
        {u"/a.b/c", EVX_IMG_FORMAT_NONE},         {u"C:\\a.jpg\\c", EVX_IMG_FORMAT_NONE},
        {u"x.tar.gif", EVX_IMG_FORMAT_GIF},       {u"/p/photo.JPEG", EVX_IMG_FORMAT_JPEG},
        {u"a.", EVX_IMG_FORMAT_NONE},             {nullptr, EVX_IMG_FORMAT_NONE},
    };
    for (const NameCase& c : names)
        EXPECT_EQ(VXI_GetImgFormatByName(c.text), c.expected);
}

TEST(SizeFitTest, FitsByTheSmallerRatioRoundingHalvesAway)
{
    // For 1080 x 1920 into 576 x 324 the ratios are 0.533 and 0.169. The smaller gives 182.25 x
    // 324, rounded to 182, and x is (576 - 182) / 2 = 197.
    const FitCase cases[] = {
        {{1920, 1080}, {576, 324}, {576, 324}, {0, 0}},
        {{1080, 1920}, {576, 324}, {182, 324}, {197, 0}},
        {{4, 1}, {2, 100}, {2, 1}, {0, 49}}, // 0.5 rounds up, not to even
        {{640, 480}, {1920, 1080}, {1440, 1080}, {240, 0}},
    };
    for (const FitCase& c : cases) {
        ExpectFit(c, VXI_GetMaxSize);
        ST_SIZE result;
        VXI_GetMaxSize(c.source, c.target, result);
        EXPECT_EQ(result.width, c.result.width);
        EXPECT_EQ(result.height, c.result.height);
    }
}

TEST(SizeFitTest, AlignedFitKeepsWidthsOfFourAndEvenHeights)
{
    // The height is derived again from the aligned width, so it can pass the target: 326 rows in
    // 324 put y at (324 - 326) / 2 = -1.
    const FitCase cases[] = {
        // 182.25 truncates to 182, aligns up to 184; trunc(184 * 1920 / 1080) = 327 becomes 326.
        {{1080, 1920}, {576, 324}, {184, 326}, {196, -1}},
        {{1920, 1080}, {576, 324}, {576, 324}, {0, 0}},
        // 1004 would pass the target: down to 1000, height trunc(998.003) = 998.
        {{1002, 1000}, {1002, 2000}, {1000, 998}, {1, 501}},
        {{400, 301}, {400, 301}, {400, 300}, {0, 0}},
        // width * height passes 32 bits here.
        {{99999, 30000}, {100000, 30000}, {100000, 30000}, {0, 0}},
    };
    for (const FitCase& c : cases) {
        ExpectFit(c, VXI_GetMaxSizeWAlign);
        ST_SIZE result;
        VXI_GetMaxSizeWAlign(c.source, c.target, result);
        EXPECT_EQ(result.width, c.result.width);
        EXPECT_EQ(result.height, c.result.height);
    }
}

TEST(SizeFitTest, EmptySizesGiveAnEmptyCentredResult)
{
    // The empty result is centred as a point, 576 / 2 = 288 and 324 / 2 = 162. A negative target
    // side counts as 0 for this, so -4 gives x = 0 and not -2.
    const FitCase cases[] = {
        {{0, 1080}, {576, 324}, {0, 0}, {288, 162}},
        {{1920, 0}, {576, 324}, {0, 0}, {288, 162}},
        {{-5, 10}, {576, 324}, {0, 0}, {288, 162}},
        {{1920, 1080}, {0, 0}, {0, 0}, {0, 0}},
        {{1920, 1080}, {-4, 10}, {0, 0}, {0, 5}},
    };
    for (const FitCase& c : cases) {
        ExpectFit(c, VXI_GetMaxSize);
        ExpectFit(c, VXI_GetMaxSizeWAlign);
    }
}

TEST(RetimeTest, SectionsGoThroughWholeMicroseconds)
{
    struct Case {
        ST_SECTION section;
        double from, to;
        int64_t outUs;
        ST_SECTION expected;
    };
    // With outUs at -1 the end comes from the section: frame 99 at 25 per second is 3.96 s, which
    // is frame 198 at 50. With 2000000 the section's own end is ignored, and two seconds at 50
    // give 100.
    const Case cases[] = {
        {{0, 99}, 25, 50, -1, {0, 198}},
        {{25, 50}, 25, 30, -1, {30, 60}},
        {{25, 0}, 25, 50, 2000000, {50, 100}},
        // 0.5 and 1.5 frames: ties go to even.
        {{1, 3}, 2, 1, -1, {0, 2}},
        {{0, 2000000000}, 1, 25, -1, {0, 0}}, // past 32 bits
        {{-25, -50}, 25, 50, -1, {-50, -100}},
        // A rate so small that the microseconds pass 64 bits.
        {{5, 10}, 1e-300, 25, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        ST_SECTION s = c.section;
        VXI_ReCalcSection(s, c.from, c.to, c.outUs);
        EXPECT_EQ(s.in, c.expected.in) << c.section.in << " " << c.from << "->" << c.to;
        EXPECT_EQ(s.out, c.expected.out) << c.section.out << " " << c.from << "->" << c.to;
    }
}

TEST(RetimeTest, UnusableRatesLeaveValuesAlone)
{
    // A rate that is zero, infinite or not a number stops the conversion before anything is
    // written, unlike an overflow with usable rates, which writes 0.
    const double bad[][2] = {{0, 25}, {25, 0}, {NAN, 25}, {25, INFINITY}, {-INFINITY, 25}};
    for (const auto& rates : bad) {
        ST_SECTION s{5, 10};
        VXI_ReCalcSection(s, rates[0], rates[1], -1);
        EXPECT_EQ(s.in, 5);
        EXPECT_EQ(s.out, 10);
        CVXRange r{5, 10};
        VXI_ReCalcRange(r, rates[0], rates[1]);
        EXPECT_EQ(r.start, 5);
        EXPECT_EQ(r.end, 10);
    }
}

TEST(RetimeTest, RangesConvertBothEnds)
{
    CVXRange r{0, 99};
    VXI_ReCalcRange(r, 25, 50);
    EXPECT_EQ(r.start, 0);
    EXPECT_EQ(r.end, 198);
    r = {25, 50};
    VXI_ReCalcRange(r, 25, 30);
    EXPECT_EQ(r.start, 30);
    EXPECT_EQ(r.end, 60);
}

TEST(ArcAngleTest, GrowsClockwiseOnScreenFromPlusX)
{
    struct Case {
        ST_FPOINT centre, point;
        float degrees;
    };
    // Y grows downwards, so (0, 1) lies below the centre and gives 90. The distance does not
    // matter: 20 units straight down give 90 too.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 0},    {{0, 0}, {0, 1}, 90},    {{0, 0}, {-1, 0}, 180},  {{0, 0}, {0, -1}, 270},
        {{0, 0}, {1, -1}, 315}, {{0, 0}, {1, 1}, 45},    {{0, 0}, {-1, 1}, 135},  {{0, 0}, {-1, -1}, 225},
        {{10, 10}, {11, 10}, 0}, {{10, 10}, {10, 30}, 90},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(VXI_GetArcPointToDegree(c.centre, c.point), c.degrees, 1e-4)
            << c.point.x << "," << c.point.y;
    EXPECT_TRUE(std::isnan(VXI_GetArcPointToDegree({3, 4}, {3, 4})));
}

TEST(RandomValueTest, StaysInItsRangeAndCoversIt)
{
    // Both extremes start outside the possible range, each on the far side, so the first draw
    // replaces them both.
    float low = 2, high = -2;
    for (int i = 0; i < 10000; ++i) {
        const float v = VXI_RandomValue(1);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float w = VXI_RandomValue(0);
        ASSERT_GE(w, -1.0f);
        ASSERT_LE(w, 1.0f);
        low = std::min(low, w);
        high = std::max(high, w);
    }
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 0.9f);
}

TEST(DeviceSizeTest, NoWindowHasNoSize)
{
    const ST_SIZE size = VXI_GetDeviceSize(nullptr);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
}
