/*
 * Checks the integer and the float size: when they count as empty or valid, which side is the
 * larger, and how they are set from and compared with their plain records. IsEmpty looks for a
 * side of exactly zero, and IsValid is its opposite in the cases here.
 */
#include <gtest/gtest.h>

#include <limits>

#include "VXSize.h"

namespace {

struct SizeCase {
    int32_t width, height;
    int isEmpty, isValid;
    int32_t max;
};

} // namespace

TEST(Size, EmptinessValidityAndMaxFollowTheSides)
{
    // Only a side of exactly 0 makes a size empty, so -3 x 4 is valid. The maximum is signed: 7 x
    // -2 gives 7.
    const SizeCase cases[] = {
        {0, 5, 1, 0, 5},
        {-3, 4, 0, 1, 4},
        {0, 0, 1, 0, 0},
        {7, -2, 0, 1, 7},
        {6, 0, 1, 0, 6},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const CVXSize size(c.width, c.height);
        EXPECT_EQ(size.IsEmpty(), c.isEmpty);
        EXPECT_EQ(size.IsValid(), c.isValid);
        EXPECT_EQ(size.GetMax(), c.max);
    }
}

TEST(Size, SetsAndComparesWithItsRecord)
{
    CVXSize size(ST_SIZE{3, 4});
    // The parentheses around the record keep the comma in its braces from splitting the macro's
    // argument.
    EXPECT_TRUE(size == (ST_SIZE{3, 4}));
    EXPECT_TRUE(size != (ST_SIZE{4, 3}));

    // The amount is added once per side, not once per edge: 3 x 4 grows to 5 x 6.
    size.Inflate(2);
    EXPECT_TRUE(size == (ST_SIZE{5, 6}));
    size.Set(9);
    EXPECT_TRUE(size == (ST_SIZE{9, 9}));
    size = ST_SIZE{1, 2};
    EXPECT_EQ(size.width, 1);
    EXPECT_EQ(size.height, 2);
    size.Empty();
    EXPECT_TRUE(size == CVXSize());

    // A size passes where its record is asked for.
    const ST_SIZE& record = CVXSize(8, 7);
    EXPECT_EQ(record.width, 8);
}

TEST(FSize, NaNSideIsNotEmptyAndNeverEqual)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares unequal to everything, itself included, so the side is not found to be 0 and !=
    // must hold even for the same object.
    const CVXFSize size(nan, 1.0f);
    EXPECT_EQ(size.IsEmpty(), 0);
    EXPECT_EQ(size.IsValid(), 1);
    EXPECT_FALSE(size == size);
    EXPECT_TRUE(size != size);
}

TEST(FSize, SetsFromOneValueOrTheRecord)
{
    CVXFSize size(2.5f);
    EXPECT_TRUE(size == (ST_FSIZE{2.5f, 2.5f}));
    EXPECT_EQ(size.GetMax(), 2.5f);
    size.Set(ST_FSIZE{0.0f, 3.0f});
    EXPECT_EQ(size.IsEmpty(), 1);
    EXPECT_EQ(size.GetMax(), 3.0f);
    size = ST_FSIZE{-1.5f, 0.5f};
    EXPECT_EQ(size.IsValid(), 1);
    EXPECT_EQ(size.GetMax(), 0.5f);
}
