/*
 * Exercises a bag of values stored under integer keys, where numbers, pointers and copied byte
 * blocks sit in one unit per key. Each test builds its own bag, writes through the setters and
 * reads back through getters that take a fallback or report a size. The number kinds may read one
 * another's bytes, while a data unit owns a block and is replaced when a number takes its key.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "VXUnitData.h"

TEST(UnitData, AbsentKeysAnswerTheFallback)
{
    CVXUnitData bag(3);
    EXPECT_EQ(bag.GetID(), 3u);
    EXPECT_EQ(bag.GetInt(4, -1), -1);
    EXPECT_EQ(bag.GetByte(4, 9), 9);
    EXPECT_EQ(bag.GetFloat(4, 0.5f), 0.5f);
    EXPECT_EQ(bag.GetInt64(4, -2), -2);
    EXPECT_EQ(bag.GetPtr(4), nullptr);
    // Starts at 7 so that the zero below proves the failed lookup wrote to it.
    int size = 7;
    EXPECT_EQ(bag.GetData(4, size), nullptr);
    EXPECT_EQ(size, 0);
}

TEST(UnitData, AccessorsReadAtTheirOwnWidthWhateverTheKind)
{
    CVXUnitData bag(0);
    bag.SetInt(4, 10);
    EXPECT_EQ(bag.GetByte(4, 0), 10);
    bag.SetInt(4, 0x1234);
    // The byte read takes the low byte of 0x1234, which is 0x34; the 64-bit read of the same unit
    // needs the bytes above the int to be zero.
    EXPECT_EQ(bag.GetByte(4, 0), 0x34);
    EXPECT_EQ(bag.GetInt64(4, 0), 0x1234);

    bag.SetByte(4, 0xFF); // writes one byte; the unit stays an int unit
    // 0x1234 with its low byte overwritten by 0xFF gives 0x12FF, so the upper bytes must survive a
    // byte write.
    EXPECT_EQ(bag.GetInt(4, 0), 0x12FF);

    bag.SetInt64(5, int64_t{1} << 40);
    EXPECT_EQ(bag.GetInt64(5, 0), int64_t{1} << 40);
    bag.SetFloat(6, 1.25f);
    EXPECT_EQ(bag.GetFloat(6, 0), 1.25f);
    int target = 0;
    bag.SetPtr(7, &target);
    EXPECT_EQ(bag.GetPtr(7), &target);
}

TEST(UnitData, DataUnitsKeepAZeroTerminatedCopy)
{
    CVXUnitData bag(0);
    const unsigned char text[] = {'a', 'b', 'c'};
    bag.SetData(8, text, 3);
    int size = 0;
    unsigned char* block = bag.GetData(8, size);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block, text);
    EXPECT_EQ(size, 3);
    EXPECT_STREQ(reinterpret_cast<char*>(block), "abc");

    // The source lies inside the block being replaced, so the new copy has to be made before the
    // old block is freed.
    bag.SetData(8, block + 1, 2); // from its own block
    EXPECT_STREQ(reinterpret_cast<char*>(bag.GetData(8, size)), "bc");

    // Two bad inputs, a null source with length 10 and a real source with length -1, must both
    // leave the key without data, dropping the earlier "bc" too.
    for (int length : {10, -1}) {
        bag.SetData(8, length < 0 ? text : nullptr, length);
        size = 7;
        EXPECT_EQ(bag.GetData(8, size), nullptr);
        EXPECT_EQ(size, 0);
    }
}

TEST(UnitData, KindsThatCannotShareAValueFieldReplaceEachOther)
{
    CVXUnitData bag(0);
    const unsigned char text[] = {'x', 'y'};
    bag.SetData(1, text, 2);
    bag.SetInt(1, 5); // over a block address: the data unit is replaced
    EXPECT_EQ(bag.GetInt(1, 0), 5);
    int size = 7;
    EXPECT_EQ(bag.GetData(1, size), nullptr);
    EXPECT_EQ(size, 0);

    bag.SetData(1, text, 2);
    EXPECT_STREQ(reinterpret_cast<char*>(bag.GetData(1, size)), "xy");
    EXPECT_EQ(size, 2);
}

TEST(UnitData, ClearDeletesExactlyTheUnitOfTheKey)
{
    CVXUnitData bag(0);
    bag.SetInt(1, 11);
    bag.SetInt(2, 22);
    const unsigned char text[] = {'z'};
    bag.SetData(3, text, 1);
    bag.Clear(9);
    EXPECT_EQ(bag.GetInt(1, 0), 11);
    bag.Clear(3);
    int size = 0;
    EXPECT_EQ(bag.GetData(3, size), nullptr);
    bag.Clear(1);
    EXPECT_EQ(bag.GetInt(1, -1), -1);
    EXPECT_EQ(bag.GetInt(2, -1), 22);

    bag.ClearAll();
    EXPECT_EQ(bag.GetInt(2, -1), -1);
    bag.SetData(4, text, 1); // freed with the bag
}
