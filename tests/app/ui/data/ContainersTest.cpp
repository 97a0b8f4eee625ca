// Framework containers: the byte buffer, the hint counts and the string ids.
#include <gtest/gtest.h>

#include <cstring>

#include "QFByteBuffer.h"
#include "QFHintArray.h"
#include "QFStrID.h"

namespace {

// Reserve works on capacity and length together. Growing from 8 to 16 keeps the stored bytes and
// puts a zero just past the reserved size, at index 16, so the block holds one byte more than was
// asked for.
TEST(ByteBuffer, ReserveKeepsATerminatorAndCutsTheLength)
{
    CQFByteBuffer buffer;
    ASSERT_EQ(buffer.Reserve(8), 1);
    std::memcpy(buffer.data, "abcdefgh", 8);
    buffer.length = 8;
    ASSERT_EQ(buffer.Reserve(16), 1);
    EXPECT_EQ(std::memcmp(buffer.data, "abcdefgh", 8), 0);
    EXPECT_EQ(buffer.data[16], 0);
    // Reserving less than the length cuts it from 8 to 3, and the zero then lands at index 3. That
    // lets the next check read the bytes as a C string.
    ASSERT_EQ(buffer.Reserve(3), 1);
    EXPECT_EQ(buffer.length, 3u);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer.data), "abc");
    buffer.Free();
    EXPECT_EQ(buffer.data, nullptr);
    EXPECT_EQ(buffer.length, 0u);
}

// The unit, 10 here, divides each hint to give its bucket: 10 and 12 share bucket 1, 25 goes to
// bucket 2. Adding and removing both answer the count the bucket has afterwards.
TEST(HintArray, BucketsCountUpAndDown)
{
    CQFHintArray hints(10);
    EXPECT_EQ(hints.AddHint(10), 1);
    EXPECT_EQ(hints.AddHint(12), 2);
    EXPECT_EQ(hints.AddHint(25), 1);
    ASSERT_EQ(hints.GetCount(), 2);
    EXPECT_EQ(hints[0]->bucket, 1);
    EXPECT_EQ(hints[0]->count, 2u);
    EXPECT_EQ(hints[1]->bucket, 2);
    EXPECT_EQ(hints.RemoveHint(12), 1);
    EXPECT_EQ(hints.RemoveHint(12), 0);
    EXPECT_EQ(hints.FindBucket(1), -1); // bucket 1 is gone
    EXPECT_EQ(hints.Decrease(99), -1);  // no bucket 9
    EXPECT_EQ(hints.Increase(-5), 1);   // -0.5 truncates to bucket 0
    // FindBucket answers a position. Bucket 2 moved to position 0 when bucket 1 went, so the new
    // bucket 0 sits behind it at 1: buckets are not sorted by number.
    EXPECT_EQ(hints.FindBucket(0), 1);
}

TEST(HintArray, EmptyArrayAndZeroUnitAnswerMinusOne)
{
    CQFHintArray hints(0);
    EXPECT_EQ(hints.RemoveHint(1), -1);
    EXPECT_EQ(hints.AddHint(1), -1);
    EXPECT_EQ(hints.GetCount(), 0);
}

TEST(StrID, HashIsDjb2OverSignedBytes)
{
    // The hash starts at 5381, and each byte makes it hash * 33 + byte. Read as signed, 0xC3 is
    // 195 - 256 = -61.
    EXPECT_EQ(CQFStrID::HashOf(""), 5381);
    EXPECT_EQ(CQFStrID("a").GetHash(), 5381 * 33 + 97);
    // A byte above 127 counts as negative.
    EXPECT_EQ(CQFStrID("\xC3").GetHash(), 5381 * 33 - 61);
}

TEST(StrIDArray, FindConfirmsAHashHitByName)
{
    // "Ab" and "BA" share a djb2 hash (65 × 33 + 98 = 66 × 33 + 65).
    ASSERT_EQ(CQFStrID::HashOf("Ab"), CQFStrID::HashOf("BA"));
    CQFSIDXValueArry values;
    EXPECT_EQ(values.Find("Ab"), -1);
    values.Add(new CQFSIDIntValue("Ab", 1));
    values.Add(new CQFSIDIntValue("RotateAngle", 90));
    EXPECT_EQ(values.Find("BA"), -1); // same hash, another name
    EXPECT_EQ(values.Find("Ab"), 0);
    EXPECT_EQ(values.Find("RotateAngle"), 1);
    EXPECT_EQ(values.Find(nullptr), -1);
    // Position 0 now has the same hash as this entry, so Find has to go on past a hit whose name
    // differs to reach position 2.
    values.Add(new CQFSIDIntValue("BA", 2));
    EXPECT_EQ(values.Find("BA"), 2);
    CQFSIDXValue* angle = values.GetValueAt(1);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->GetType(), 1);
    EXPECT_EQ(*static_cast<int*>(angle->GetData()), 90);
    values.RemoveAt(0); // deletes the entry (the leak check sees it)
    // The entries behind a removed one move down, so a position found earlier is stale after
    // RemoveAt.
    EXPECT_EQ(values.Find("RotateAngle"), 0);
}

TEST(QFArray, CheckedAccessLogsAndIgnoresBadIndexes)
{
    CQFArray<int> numbers;
    numbers.Add(4);
    EXPECT_EQ(numbers.GetAt(0), 4);
    // A read outside the array answers 0 for int, and SetAt neither writes there nor grows the
    // array.
    EXPECT_EQ(numbers.GetAt(1), 0);
    numbers.SetAt(-1, 9);
    numbers.SetAt(0, 5);
    EXPECT_EQ(numbers.GetAt(0), 5);
    EXPECT_EQ(numbers.GetCount(), 1);
}

} // namespace
