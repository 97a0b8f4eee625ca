/*
 * Checks the byte buffers' rules on capacity, length, termination and ownership. CVXData and
 * CVXRawData own their blocks and copy them, while CVXRORawData only points at bytes owned
 * elsewhere. The tests write straight through m_pData, so where a length matters they set
 * m_nLength themselves.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "VXData.h"

TEST(ByteBuffer, SizedConstructorReservesTerminator)
{
    CVXData data(16);
    EXPECT_EQ(data.m_nCapacity, 16);
    EXPECT_EQ(data.m_nLength, 0);
    ASSERT_NE(data.m_pData, nullptr);
    // Index 16 is one past the capacity: the block holds an extra zero byte that m_nCapacity does
    // not count.
    EXPECT_EQ(data.m_pData[16], 0);
}

TEST(ByteBuffer, ReAllocCutsLengthOnlyWhenShrinkingBelowIt)
{
    CVXData data(16);
    std::memcpy(data.m_pData, "abcdefghij", 10);
    data.m_nLength = 10;
    ASSERT_EQ(data.ReAlloc(20), 1);
    EXPECT_EQ(data.m_nLength, 10);
    // Shrinking to 4 cuts the length from 10 to 4 and puts a new terminator at index 4, over the
    // old 'e'.
    ASSERT_EQ(data.ReAlloc(4), 1);
    EXPECT_EQ(data.m_nLength, 4);
    EXPECT_EQ(data.m_pData[4], 0);
    EXPECT_EQ(std::memcmp(data.m_pData, "abcd", 4), 0);
}

TEST(ByteBuffer, AllocOnExistingBufferResizesKeepingContent)
{
    CVXRawData data(4);
    std::memcpy(data.m_pData, "wxyz", 4);
    ASSERT_EQ(data.Alloc(100), 1);
    EXPECT_EQ(data.m_nCapacity, 100);
    EXPECT_EQ(std::memcmp(data.m_pData, "wxyz", 4), 0);
}

TEST(ByteBuffer, ClearDataZeroesWholeCapacity)
{
    CVXData empty;
    empty.ClearData();
    EXPECT_EQ(empty.m_pData, nullptr);

    CVXData data(8);
    std::memset(data.m_pData, 'a', 8);
    // The length is shorter than the filled bytes, so clearing only up to it would leave bytes 3
    // to 7 set.
    data.m_nLength = 3;
    data.ClearData();
    EXPECT_EQ(data.m_nLength, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(data.m_pData[i], 0) << i;
}

TEST(ByteBuffer, CopiesOwnTheirBlocks)
{
    CVXData a(8);
    // Five bytes include the terminator that the string comparisons rely on; the length counts
    // only the four letters.
    std::memcpy(a.m_pData, "copy", 5);
    a.m_nLength = 4;
    CVXData b(a);
    CVXData c;
    c = a;
    ASSERT_NE(b.m_pData, a.m_pData);
    ASSERT_NE(c.m_pData, a.m_pData);
    EXPECT_STREQ(reinterpret_cast<char*>(b.m_pData), "copy");
    EXPECT_EQ(c.m_nLength, 4);
    a.Free(); // the copies stay valid
    EXPECT_STREQ(reinterpret_cast<char*>(c.m_pData), "copy");

    CVXRawData r(3);
    CVXRawData r2(r);
    EXPECT_NE(r2.m_pData, r.m_pData);

    // GetData lends the buffer's own pointer, and its size is the length, 4, not the capacity, 8.
    SVX_DATA view;
    b.GetData(view);
    EXPECT_EQ(view.pData, b.m_pData);
    EXPECT_EQ(view.nSize, 4);
}

TEST(ReadOnlyView, NeverAllocatesOrFrees)
{
    const unsigned char bytes[] = {1, 2, 3};
    // A view needs both a pointer and a non-zero size to be valid.
    CVXRORawData none(bytes, 0);
    EXPECT_EQ(none.IsValid(), 0);
    CVXRORawData null(nullptr, 3);
    EXPECT_EQ(null.IsValid(), 0);

    CVXRORawData view(bytes, 3);
    EXPECT_EQ(view.IsValid(), 1);
    EXPECT_EQ(view.m_nCapacity, 3);
    EXPECT_EQ(view.Alloc(10), 0);
    EXPECT_EQ(view.ReAlloc(10), 0);
    view.ClearData();
    EXPECT_EQ(bytes[0], 1);
    // Unlike the owning buffers, a copied view shares the same pointer.
    CVXRORawData copy(view);
    EXPECT_EQ(copy.m_pData, bytes);
    // Free only detaches the view; the array is on the stack and must not be released.
    view.Free();
    EXPECT_EQ(view.IsValid(), 0);
}
