// The value undo records: pairs by key, the cursor over either side, the
// single record's side and its values taken from a list, and what each
// record destroys (checked by counting and under ASan).
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "UndoValueData.h"
#include "VXWString.h"

namespace {

// An object that counts the live instances of its test.
class Counted final : public CQFObject {
public:
    explicit Counted(int* alive) : m_alive(alive) { ++*m_alive; }
    ~Counted() override { --*m_alive; }

private:
    int* m_alive;
};

int IntAt(const void* value) { return *static_cast<const int32_t*>(value); }

// The values an owner would apply for one side: key=value in cursor order.
std::string Walk(CUndoValueData& record, int useFirst)
{
    std::string walked;
    if (!record.Select(useFirst, 0))
        return walked;
    do
        walked += std::to_string(record.GetSelectedKey()) + "=" + std::to_string(IntAt(record.GetSelectedValue(nullptr))) + " ";
    while (record.SelectNext());
    record.ClearSelection();
    return walked;
}

} // namespace

TEST(UndoValueData, APairRecordKeepsOnePairPerKeyInItsFirstOrder)
{
    CUndoPairValueData record;
    record.AddPair(3, int32_t(30), int32_t(31));
    record.AddPair(7, int32_t(70), int32_t(71));
    ASSERT_EQ(record.Select(1, 1), 1);
    record.AddPair(3, int32_t(32), int32_t(33)); // replaces, and drops the cursor
    EXPECT_EQ(record.GetSelectedKey(), -1);
    EXPECT_EQ(record.GetCount(), 2);
    EXPECT_EQ(record.IsValid(), 1);
    EXPECT_EQ(Walk(record, 1), "3=32 7=70 ");
    EXPECT_EQ(Walk(record, 0), "3=33 7=71 ");

    // Past the last pair: no selection.
    ASSERT_EQ(record.Select(0, 1), 1);
    EXPECT_EQ(record.GetSelectedIndex(), 1);
    EXPECT_EQ(record.SelectNext(), 0);
    EXPECT_EQ(record.GetSelectedKey(), -1);
    EXPECT_EQ(record.GetSelectedIndex(), -1);
    EXPECT_EQ(record.GetSelectedValue(nullptr), nullptr);
    EXPECT_EQ(record.Select(1, 2), 0);
    EXPECT_EQ(record.Select(1, -1), 0);
    EXPECT_EQ(record.GetValueData(), nullptr);
}

TEST(UndoValueData, EveryKindOfPairAnswersItsFirstAndSecondValue)
{
    CUndoPairValueData record;
    int here = 0, there = 0;
    const SZE_UNDO_FSIZE fs1{1.5f, 2.5f}, fs2{3.5f, 4.5f};
    const SZE_UNDO_FPOINT fp1{-1.f, 1.f}, fp2{2.f, -2.f};
    record.AddPair(0, uint8_t(200), uint8_t(7));
    record.AddPair(1, 0.25f, 0.75f);
    record.AddPair(2, SZE_UNDO_POINT{1, 2}, SZE_UNDO_POINT{3, 4});
    record.AddPair(3, SZE_UNDO_SIZE{5, 6}, SZE_UNDO_SIZE{7, 8});
    record.AddPair(4, &fs1, &fs2);
    record.AddPair(5, &fp1, &fp2);
    record.AddPair(6, static_cast<void*>(&here), static_cast<void*>(&there));
    char block1[] = "abc", block2[] = "de";
    record.AddPair(8, block1, 3, block2, 2);
    block1[0] = 'x'; // the record holds copies
    const int types[] = {ZE_VALUE_BYTE, ZE_VALUE_FLOAT, ZE_VALUE_POINT, ZE_VALUE_SIZE,
                         ZE_VALUE_FSIZE, ZE_VALUE_FPOINT, ZE_VALUE_PTR2, ZE_VALUE_DPTR2};
    for (int i = 0; i < record.GetCount(); ++i)
        EXPECT_EQ(record.GetPair(i)->GetType(), types[i]) << i;

    ASSERT_TRUE(record.Select(1, 0));
    EXPECT_EQ(*static_cast<const uint8_t*>(record.GetSelectedValue(nullptr)), 200);
    record.SelectNext();
    EXPECT_EQ(*static_cast<const float*>(record.GetSelectedValue(nullptr)), 0.25f);
    record.SelectNext();
    EXPECT_EQ(static_cast<const SZE_UNDO_POINT*>(record.GetSelectedValue(nullptr))->y, 2);
    ASSERT_TRUE(record.Select(0, 3));
    EXPECT_EQ(static_cast<const SZE_UNDO_SIZE*>(record.GetSelectedValue(nullptr))->cx, 7);
    record.SelectNext();
    EXPECT_EQ(static_cast<const SZE_UNDO_FSIZE*>(record.GetSelectedValue(nullptr))->cy, 4.5f);
    record.SelectNext();
    EXPECT_EQ(static_cast<const SZE_UNDO_FPOINT*>(record.GetSelectedValue(nullptr))->x, 2.f);
    record.SelectNext();
    EXPECT_EQ(record.GetSelectedValue(nullptr), &there);
    record.SelectNext();
    int length = -1;
    const auto* bytes = static_cast<const char*>(record.GetSelectedValue(&length));
    EXPECT_EQ(length, 2);
    EXPECT_STREQ(bytes, "de");
    ASSERT_TRUE(record.Select(1, 7));
    EXPECT_STREQ(static_cast<const char*>(record.GetSelectedValue(&length)), "abc");
    EXPECT_EQ(length, 3);

    // A repeated block pair copies the new blocks.
    record.AddPair(8, "longer", 6, "z", 1);
    ASSERT_TRUE(record.Select(0, 7));
    EXPECT_STREQ(static_cast<const char*>(record.GetSelectedValue(&length)), "z");
    EXPECT_EQ(length, 1);
    EXPECT_EQ(record.GetCount(), 8);
}

// A key added again replaces its values: owned objects and strings that the
// pair no longer holds are destroyed then, the rest with the record.
TEST(UndoValueData, ARepeatedKeyDestroysTheValuesItReplaces)
{
    int alive = 0;
    {
        CUndoPairValueData record;
        auto* a = new Counted(&alive);
        auto* b = new Counted(&alive);
        record.AddPair(1, static_cast<CQFObject*>(a), static_cast<CQFObject*>(b));
        auto* c = new Counted(&alive);
        record.AddPair(1, static_cast<CQFObject*>(b), static_cast<CQFObject*>(c));
        EXPECT_EQ(alive, 2) << "a went, b is kept";
        auto* d = new Counted(&alive);
        record.AddPair(1, static_cast<CQFObject*>(d), static_cast<CQFObject*>(d));
        EXPECT_EQ(alive, 1) << "b and c went";
        // A pair holding one object twice destroys it once.
        auto* e = new Counted(&alive);
        record.AddPair(2, static_cast<CQFObject*>(e), static_cast<CQFObject*>(e));

        // Wide strings (owner flag 1) and plain blocks.
        record.AddPair(3, new CVXWString(u"old"), new CVXWString(u"new"), 1);
        record.AddPair(3, new CVXWString(u"older"), new CVXWString(u"newer"), 1);
        record.AddPair(4, std::malloc(8), std::malloc(8), 0);
        void* same = std::malloc(4);
        record.AddPair(4, same, same, 0);
        // The same key with another owner flag: a new holder frees the old.
        record.AddPair(4, new CVXWString(u"text"), nullptr, 1);
        ASSERT_TRUE(record.Select(1, 2));
        EXPECT_EQ(CVXWString(u"older"), *static_cast<const CVXWString*>(record.GetSelectedValue(nullptr)));
        EXPECT_EQ(record.GetCount(), 4);
    }
    EXPECT_EQ(alive, 0);
}

TEST(UndoValueData, ASingleRecordAnswersOnlyItsSide)
{
    CUndoSingleValueData empty;
    EXPECT_EQ(empty.IsValid(), 0);
    EXPECT_EQ(empty.Select(1, 0), 0);

    const struct {
        int madeFor;
        int useFirst;
        int answer;
    } cases[] = {{1, 1, 1}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    for (const auto& c : cases) {
        CZEValueData values;
        values.SetInt(5, 50);
        values.SetInt(6, 60);
        CUndoSingleValueData record(&values, c.madeFor);
        EXPECT_EQ(record.Select(c.useFirst, 0), c.answer) << c.madeFor << c.useFirst;
        EXPECT_EQ(Walk(record, c.useFirst), c.answer ? "5=50 6=60 " : "");
    }

    CUndoSingleValueData record;
    record.GetValueData()->SetInt(9, 90);
    record.AddPair(9, int32_t(1), int32_t(2)); // ignored
    EXPECT_EQ(record.GetCount(), 1);
    ASSERT_EQ(record.Select(1, 0), 1);
    EXPECT_EQ(record.GetSelectedIndex(), 0);
    EXPECT_EQ(record.SelectNext(), 0);
    EXPECT_EQ(record.GetSelectedKey(), -1);
    EXPECT_EQ(record.GetSelectedIndex(), -1);
    EXPECT_EQ(record.SelectNext(), 0);
    EXPECT_EQ(record.Select(1, 1), 0);
}

// The record takes the list's values over: the list only borrows them then.
TEST(UndoValueData, ASingleRecordOwnsTheValuesOfItsList)
{
    int alive = 0;
    auto values = std::make_unique<CZEValueData>();
    values->SetObjectRef(1, new Counted(&alive));
    values->SetInt(2, 20);
    auto record = std::make_unique<CUndoSingleValueData>(values.get());
    EXPECT_TRUE(values->m_bBorrowed);
    values.reset();
    EXPECT_EQ(alive, 1) << "the list leaves the values alive";
    EXPECT_EQ(record->GetCount(), 2);
    record.reset();
    EXPECT_EQ(alive, 0);
}
