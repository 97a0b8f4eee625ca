// The notification readers: each reads its own kind only, falls back on any
// other record, and frees the block it took over on every path (the leak
// checker holds the paths that forget; Release hands the block back).
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZENotify.h"

namespace {

// Checks the reader classes that take over a notification block and give typed access to its
// value. Record builds a block and casts its address to an LPARAM, the form in which a message
// carries it, and the reader constructed from that owns the block. Most cases sit in a scope of
// their own, so the reader's destructor has run before the next block is made.
ui::LPARAM Record(int32_t kind, int32_t valueType, const void* value, void* sender)
{
    return reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(kind, valueType, value, sender));
}

TEST(NotifyReader, ValueRecordsReadTheirValueAndOtherKindsFallBack)
{
    int sender = 0;
    const int32_t number = -42;
    const float level = 0.75f;
    {
        CZEValueNotify record(Record(ZE_NOTIFY_KIND_VALUE, 4, &number, &sender));
        EXPECT_TRUE(record.IsValue());
        EXPECT_TRUE(record.IsFrom(&sender));
        EXPECT_EQ(record.Int(7), -42);
    }
    {
        CZEValueNotify record(Record(ZE_NOTIFY_KIND_VALUE, 4, &level, &sender));
        EXPECT_EQ(record.Float(), 0.75f);
    }
    {
        CZEValueNotify record(Record(ZE_NOTIFY_KIND_VALUE, 0, &number, &sender));
        EXPECT_EQ(record.Pointer<const int32_t>(), &number) << "type 0 keeps the sender's pointer";
    }
    {
        CZEValueNotify record(Record(ZE_NOTIFY_KIND_VALUE, 0, nullptr, &sender));
        EXPECT_TRUE(record.IsValue());
        EXPECT_EQ(record.Int(7), 7) << "a value record without a value";
    }
    {
        // The block does hold -42, so getting the fallback 7 shows that the kind is checked before
        // the value is read.
        CZEValueNotify record(Record(ZE_NOTIFY_KIND_LIST, 4, &number, &sender));
        EXPECT_FALSE(record.IsValue());
        EXPECT_EQ(record.Int(7), 7);
        EXPECT_EQ(record.Pointer<void>(), nullptr);
        EXPECT_FALSE(record.IsFrom(nullptr));
    }
    // An LPARAM of 0 stands for a message without a record; the reader must answer from defaults
    // instead of following the pointer.
    CZEValueNotify none(0);
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.IsValue());
    EXPECT_EQ(none.Kind(), -1);
    EXPECT_EQ(none.Sender(), nullptr);
}

TEST(NotifyReader, ListRecordsGiveTheItemOrTheTabIndex)
{
    int sender = 0, item = 0;
    const int32_t tab = 2;
    {
        CZEListNotify record(Record(ZE_NOTIFY_KIND_LIST, 0, &item, &sender));
        EXPECT_TRUE(record.IsList());
        EXPECT_EQ(record.Item<int>(), &item);
    }
    {
        CZEListNotify record(Record(ZE_NOTIFY_KIND_LIST, 4, &tab, &sender));
        EXPECT_EQ(record.Index(), 2);
    }
    {
        // The stored value is 2, so -1 can only be the answer for a wrong kind.
        CZEListNotify record(Record(ZE_NOTIFY_KIND_VALUE, 4, &tab, &sender));
        EXPECT_EQ(record.Index(), -1);
        EXPECT_EQ(record.Item<int>(), nullptr);
    }
}

TEST(NotifyReader, FreeAndReleaseEndTheOwnership)
{
    int sender = 0;
    const int32_t point[2] = {3, 4};
    CZENotifyRecord record(Record(9, 1, point, &sender));
    EXPECT_EQ(record.Kind(), 9);
    // Value type 1 copies eight bytes, both numbers of the pair; Read takes the first four, hence
    // 3.
    EXPECT_EQ(record.Read<int32_t>(), 3);
    record.Free(); // the destructor must not free it again
    EXPECT_FALSE(record);

    CZENotifyRecord kept(Record(9, 1, point, &sender));
    ui::SZE_NOTIFY_DATA* block = kept.Release();
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(kept);
    // Release has emptied the reader, so this is the block's only free.
    std::free(block);
}

} // namespace
