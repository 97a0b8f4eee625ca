// The box arithmetic of the geometry effect families, with no framework: the
// frame-centre box (crop and mask boxes) and the zoomed clip box (Transform,
// chroma keys). The numbers are the families' own worked cases in a
// 1920 x 1080 frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VXVEFrameCenter.h"
#include "VXVEGeometry.h"
#include "VXVEScaledFrame.h"

namespace vxtest {
namespace {

// Both sides divide evenly by the fractions used most below, so expected centres are whole pixels.
constexpr ST_SIZE kHD{1920, 1080};

// Trunc cuts toward zero and Near rounds halves away from zero. 0.49999997 is the float just below
// one half: adding 0.5 in float arithmetic gives 1.0, so rounding by add-and-cut would answer 1
// instead of 0. NaN and values outside the int range need their own answers because a plain C++
// cast of them is undefined.
TEST(GeometryArithmeticTest, PixelConversionsSaturateAndTakeNaNAsZero)
{
    struct Case {
        float value;
        int trunc;
        int near;
    };
    const Case cases[] = {
        {2.5f, 2, 3},
        {-2.5f, -2, -3},
        {0.49999997f, 0, 0},
        {1919.9999f, 1919, 1920},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {-1e20f, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vxgeo::Trunc(c.value), c.trunc) << c.value;
        EXPECT_EQ(vxgeo::Near(c.value), c.near) << c.value;
    }
}

// These defaults are the starting state the later tests build on: clip as large as the frame,
// centre in the middle, anchor on.
TEST(GeometryArithmeticTest, ANewBoxIsAnchoredInTheMiddleOfTheFrame)
{
    CVXVEFrameCenter box(kHD);
    const SVX_FRAME_CENTRE& f = box.Fields();
    EXPECT_EQ(f.frameSize[0], 1920);
    EXPECT_EQ(f.frameSize[1], 1080);
    EXPECT_EQ(f.clipSize[0], 1920);
    EXPECT_EQ(f.clipSize[1], 1080);
    EXPECT_EQ(f.centre[0], 960);
    EXPECT_EQ(f.centre[1], 540);
    EXPECT_EQ(f.anchor, 1);
}

// The clip keeps its aspect and is scaled until it touches the frame: 1080 x 1920 becomes 1080 *
// 1080 / 1920 = 607.5, rounded to 608, by 1080. A clip with a zero side has no aspect and takes
// the whole frame.
TEST(GeometryArithmeticTest, AClipSizeIsFittedIntoTheFrame)
{
    struct Case {
        int clip[2];
        int fitted[2];
    };
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}},
        {{1080, 1920}, {608, 1080}},
        {{0, 720}, {1920, 1080}},
        {{1440, 1080}, {1440, 1080}},
        {{720, 0}, {1920, 1080}},
    };
    for (const Case& c : cases) {
        CVXVEFrameCenter box(kHD);
        box.SetClipSize(c.clip);
        EXPECT_EQ(box.Fields().clipSize[0], c.fitted[0]) << c.clip[0] << "x" << c.clip[1];
        EXPECT_EQ(box.Fields().clipSize[1], c.fitted[1]) << c.clip[0] << "x" << c.clip[1];
        // The box itself does not move.
        EXPECT_EQ(box.Fields().centre[0], 960);
        // The zoomed box has to fit a clip by the same rule, so it runs through the same table.
        CVXVEScaledFrame scaled(kHD);
        scaled.SetClipSize(c.clip);
        EXPECT_EQ(scaled.Fields().clipSize[0], c.fitted[0]);
        EXPECT_EQ(scaled.Fields().clipSize[1], c.fitted[1]);
    }
}

// Corner and centre are tied by centre = (offset + size / 2) * frame. Anchored, the centre is kept
// and the corner becomes 0.5 - 0.25 = 0.25. Free, the corner is kept: (0.1 + 0.25) * 1920 = 672
// and (0.2 + 0.05) * 1080 = 270.
TEST(GeometryArithmeticTest, ResizingKeepsTheCentreOrTheCornerByAnchor)
{
    struct Case {
        int anchor;
        float offset[2];
        float size[2];
        float wantOffset[2];
        int wantCentre[2];
    };
    const Case cases[] = {
        // Anchored: the box grows around (960, 540).
        {1, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.25f, 0.25f}, {960, 540}},
        // Free: the corner stays, the centre follows the new size.
        {0, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {480, 270}},
        {0, {0.1f, 0.2f}, {0.5f, 0.1f}, {0.1f, 0.2f}, {672, 270}},
    };
    for (const Case& c : cases) {
        CVXVEFrameCenter box(kHD);
        // Anchor and corner are written straight into the fields before Resize, which reads them
        // to decide what stays put. The centre is left as constructed, which is what the anchored
        // row keeps.
        box.Fields().anchor = c.anchor;
        box.Fields().offset[0] = c.offset[0];
        box.Fields().offset[1] = c.offset[1];
        box.Resize(c.size);
        const SVX_FRAME_CENTRE& f = box.Fields();
        EXPECT_FLOAT_EQ(f.offset[0], c.wantOffset[0]) << c.anchor;
        EXPECT_FLOAT_EQ(f.offset[1], c.wantOffset[1]) << c.anchor;
        EXPECT_EQ(f.centre[0], c.wantCentre[0]) << c.anchor;
        EXPECT_EQ(f.centre[1], c.wantCentre[1]) << c.anchor;
        EXPECT_FLOAT_EQ(f.size[0], c.size[0]);
    }
}

TEST(GeometryArithmeticTest, MovingTheCornerMovesTheCentre)
{
    CVXVEFrameCenter box(kHD);
    const float size[2] = {0.5f, 0.1f};
    box.Fields().anchor = 0;
    // The free resize puts the centre at half the size, (480, 54). The move then adds 0.1 * 1920 =
    // 192 and 0.2 * 1080 = 216, reaching the same centre as the last row of the resize table by
    // another order of calls.
    box.Resize(size);
    const float offset[2] = {0.1f, 0.2f};
    box.MoveTo(offset);
    EXPECT_EQ(box.Fields().centre[0], 480 + 192);
    EXPECT_EQ(box.Fields().centre[1], 216 + 54);
}

TEST(GeometryArithmeticTest, ACopiedBoxKeepsItsOwnCentre)
{
    // A box moved off the middle and copied: the copy's next anchored resize
    // keeps the copied box's centre, not the middle of the frame.
    CVXVEFrameCenter box(kHD);
    const float size[2] = {0.2f, 0.2f};
    // Resized about the middle and then moved to corner 0.1, the box has its centre at (0.1 + 0.1)
    // * 1920 = 384 and 0.2 * 1080 = 216.
    box.Resize(size);
    const float offset[2] = {0.1f, 0.1f};
    box.MoveTo(offset);
    CVXVEFrameCenter copy(kHD);
    copy.CopyGeometry(box);
    EXPECT_EQ(copy.Fields().centre[0], box.Fields().centre[0]);
    EXPECT_EQ(copy.Fields().centre[1], box.Fields().centre[1]);
    const float bigger[2] = {0.4f, 0.4f};
    // Growing to 0.4 around (384, 216) brings the corner to 0.2 - 0.2 = 0. Had the copy kept its
    // constructed centre, the corner would be 0.5 - 0.2 = 0.3.
    copy.Resize(bigger);
    EXPECT_EQ(copy.Fields().centre[0], 192 + 192);
    EXPECT_EQ(copy.Fields().centre[1], 108 + 108);
    EXPECT_FLOAT_EQ(copy.Fields().offset[0], 0.0f);
    EXPECT_FLOAT_EQ(copy.Fields().offset[1], 0.0f);
}

TEST(GeometryArithmeticTest, AFrameWithoutPixelsStoresValuesOnly)
{
    // With no pixels there is nothing to derive a centre from, so it stays 0. Sizes and corners
    // are stored as given, NaN and values outside 0..1 included, and SetScale answers 0.
    CVXVEFrameCenter box(ST_SIZE{0, 0});
    const float size[2] = {0.5f, std::numeric_limits<float>::quiet_NaN()};
    box.Resize(size);
    const float offset[2] = {2.0f, -1.0f};
    box.MoveTo(offset);
    EXPECT_FLOAT_EQ(box.Fields().size[0], 0.5f);
    EXPECT_TRUE(std::isnan(box.Fields().size[1]));
    EXPECT_FLOAT_EQ(box.Fields().offset[0], 2.0f);
    EXPECT_EQ(box.Fields().centre[0], 0);
    CVXVEScaledFrame scaled(ST_SIZE{0, 0});
    scaled.SetOffset(offset);
    EXPECT_EQ(scaled.SetScale(0.5f), 0);
}

// The zoomed clip box of a 1440 x 1080 picture in the 1920 x 1080 frame.
TEST(GeometryArithmeticTest, TheZoomedClipBoxKeepsItsCorner)
{
    CVXVEScaledFrame box(kHD);
    const int clip[2] = {1440, 1080};
    box.SetClipSize(clip);
    // The 1440 pixel picture leaves 480 pixels of the width free, half on each side: 240 / 1920 =
    // 0.125.
    float corner[2] = {};
    box.GetOffset(corner);
    EXPECT_FLOAT_EQ(corner[0], 0.125f);
    EXPECT_FLOAT_EQ(corner[1], 0.0f);
    // The picture's corner stays at pixel 240 while its width halves to 720, so the centre moves
    // to 240 + 360 = 600. The stored offset is a different corner, that of the whole frame at this
    // scale around the same centre: (600 - 480) / 1920 = 0.0625. GetOffset turns it back into the
    // picture's own corner, 0.125.
    EXPECT_EQ(box.SetScale(0.5f), 1);
    EXPECT_EQ(box.Fields().centre[0], 600);
    EXPECT_EQ(box.Fields().centre[1], 270);
    EXPECT_FLOAT_EQ(box.Fields().offset[0], 0.0625f);
    EXPECT_FLOAT_EQ(box.Fields().offset[1], 0.0f);
    box.GetOffset(corner);
    EXPECT_FLOAT_EQ(corner[0], 0.125f);
    EXPECT_FLOAT_EQ(corner[1], 0.0f);
    // The corner placed and read back to the pixel.
    const float to[2] = {0.3f, 0.2f};
    box.SetOffset(to);
    box.GetOffset(corner);
    // One pixel of tolerance, as the corner is read back by way of a pixel position.
    EXPECT_NEAR(corner[0], 0.3f, 1.0f / 1920);
    EXPECT_NEAR(corner[1], 0.2f, 1.0f / 1080);
}

TEST(GeometryArithmeticTest, AFrameFillingClipBoxGrowsFromItsCorner)
{
    // When the clip fills the frame, the stored offset and the picture's corner are the same
    // point. Halving keeps it at 0 and puts the centre at a quarter of the frame.
    CVXVEScaledFrame box(kHD);
    EXPECT_EQ(box.SetScale(0.5f), 0);
    EXPECT_FLOAT_EQ(box.Fields().offset[0], 0.0f);
    EXPECT_EQ(box.Fields().centre[0], 480);
    EXPECT_EQ(box.Fields().centre[1], 270);

    CVXVEScaledFrame moved(kHD);
    const float to[2] = {0.25f, 0.5f};
    // At full scale the centre lies half a frame beyond the corner, 480 + 960 = 1440 and 540 + 540
    // = 1080, so the box may reach outside the frame.
    moved.SetOffset(to);
    EXPECT_EQ(moved.Fields().offset[0], 0.25f);
    EXPECT_EQ(moved.Fields().offset[1], 0.5f);
    EXPECT_EQ(moved.Fields().centre[0], 1440);
    EXPECT_EQ(moved.Fields().centre[1], 1080);

    // A new clip size alone moves nothing; only the reported corner changes.
    const int clip[2] = {1440, 1080};
    // The narrower clip has a half width of 720 around the unmoved centre, so the reported corner
    // becomes 0.375 while the stored offset stays 0.25.
    moved.SetClipSize(clip);
    EXPECT_EQ(moved.Fields().centre[0], 1440);
    EXPECT_EQ(moved.Fields().offset[0], 0.25f);
    float corner[2] = {};
    moved.GetOffset(corner);
    EXPECT_FLOAT_EQ(corner[0], (1440.0f - 720.0f) / 1920.0f);
}

} // namespace
} // namespace vxtest
