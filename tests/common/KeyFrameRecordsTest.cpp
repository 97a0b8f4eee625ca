/*
 * Checks three key frame records that differ in who owns the data. The frame info only borrows the
 * arrays of keys and values it is given and returns the same addresses. The value data owns a list
 * of typed values and can copy it in full. The undo data takes over two objects and deletes both.
 * The tests compare addresses, read a copy after its source has gone, and count deletions to tell
 * these cases apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "VXIFDKFrameInfo.h"
#include "VXIFKFrameUndoData.h"
#include "VXIFKFrameValueData.h"

TEST(KFrameInfo, StartsEmptyWithItsSectionAndSpeed)
{
    CVXIFDKFrameInfo info(250, 2, 20, 120, 1.5f);

    int in = 0, out = 0;
    info.GetSection(in, out);
    EXPECT_EQ(in, 20);
    EXPECT_EQ(out, 120);
    EXPECT_EQ(info.GetClipLength(), 250);
    EXPECT_EQ(info.GetStartIndex(), 2);
    EXPECT_EQ(info.GetSpeed(), 1.5f);
    EXPECT_EQ(info.GetType(), EVX_KEYFRM_LINEAR);

    // The count and the base pointer start with values that are neither 0 nor null, so the test
    // sees both being overwritten when there are no keys.
    int count = -1;
    int* base = reinterpret_cast<int*>(&count);
    EXPECT_EQ(info.GetKeyFrame(count, &base), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(base, nullptr);
    EXPECT_EQ(info.GetValues(count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST(KFrameInfo, BorrowsKeysAndValuesAndDropsValuesWhenKeysChange)
{
    int positions[] = {0, 10, 40};
    int base[] = {0, 20, 80};
    int32_t opacity[] = {0, 50, 100};
    float angle[] = {0.0f, 0.5f, 1.0f};
    CVXIFDKFrameInfo info(100, 0, 0, 99, 0.5f);
    // Keys go in before values, because setting keys drops the values added so far. The arrays are
    // not copied and have to outlive the record.
    info.SetKeyFrame(EVX_KEYFRM_BOUNCE_OUT, 3, positions, base);
    info.AddValue("opacity", EVX_VALUE_INT, opacity, 3);
    info.AddValue("angle", EVX_VALUE_FLOAT, angle, 3);

    int count = 0;
    int* gotBase = nullptr;
    EXPECT_EQ(info.GetKeyFrame(count, &gotBase), positions);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(gotBase, base);
    EXPECT_EQ(info.GetKeyFrame(count, nullptr), positions);
    EXPECT_EQ(info.GetType(), EVX_KEYFRM_BOUNCE_OUT);

    const SVX_XVALUE* values = info.GetValues(count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(values[0].name, "opacity");
    EXPECT_EQ(values[0].type, EVX_VALUE_INT);
    EXPECT_EQ(values[0].values, opacity);
    EXPECT_EQ(values[0].count, 3);
    EXPECT_STREQ(values[1].name, "angle");
    EXPECT_EQ(values[1].type, EVX_VALUE_FLOAT);
    EXPECT_EQ(values[1].values, angle);

    // Keys set after the values leave none: values are added after the keys.
    info.SetKeyFrame(EVX_KEYFRM_LINEAR, 2, positions, nullptr);
    EXPECT_EQ(info.GetValues(count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(info.GetKeyFrame(count, &gotBase), positions);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(gotBase, nullptr);
}

TEST(KFrameValueData, HoldsTypedValuesInOrderAndAnswersNothingOutOfRange)
{
    CVXIFKFrameValueData data(42);
    // The argument's type picks the overload and with it the stored type: 7 is kept as an integer
    // and 0.25f as a float.
    data.Add(7);
    data.Add(0.25f);

    EXPECT_EQ(data.GetPosition(), 42);
    ASSERT_EQ(data.GetCount(), 2);
    EXPECT_EQ(data.GetType(0), EVX_VALUE_INT);
    EXPECT_EQ(*static_cast<int32_t*>(data.GetValue(0)), 7);
    EXPECT_EQ(data.GetType(1), EVX_VALUE_FLOAT);
    EXPECT_EQ(*static_cast<float*>(data.GetValue(1)), 0.25f);
    EXPECT_EQ(data.Get(1)->GetData(), data.GetValue(1));

    // These are the nearest indexes outside the two entries, one on each side.
    for (int index : {-1, 2}) {
        EXPECT_EQ(data.Get(index), nullptr) << index;
        EXPECT_EQ(data.GetType(index), EVX_VALUE_NONE) << index;
        EXPECT_EQ(data.GetValue(index), nullptr) << index;
    }
}

TEST(KFrameValueData, DuplicateIsAnIndependentCopyOfTheSameKinds)
{
    auto data = std::make_unique<CVXIFKFrameValueData>(9);
    data->Add(-3);
    data->Add(1.75f);
    // Negative zero equals positive zero, so only the sign bit can show that the value was copied
    // exactly.
    data->Add(-0.0f);

    std::unique_ptr<CVXIFKFrameValueData> copy(data->Duplicate());
    data.reset(); // the copy must not share values with the original

    EXPECT_EQ(copy->GetPosition(), 9);
    ASSERT_EQ(copy->GetCount(), 3);
    EXPECT_EQ(copy->GetType(0), EVX_VALUE_INT);
    EXPECT_EQ(*static_cast<int32_t*>(copy->GetValue(0)), -3);
    EXPECT_EQ(copy->GetType(1), EVX_VALUE_FLOAT);
    EXPECT_EQ(*static_cast<float*>(copy->GetValue(1)), 1.75f);
    EXPECT_TRUE(std::signbit(*static_cast<float*>(copy->GetValue(2))));

    std::unique_ptr<CVXIFKFrameValueData> empty(CVXIFKFrameValueData(5).Duplicate());
    EXPECT_EQ(empty->GetPosition(), 5);
    EXPECT_EQ(empty->GetCount(), 0);
}

namespace {

// A side that reports its deletion.
class CountedSide : public CVXIFKFrameUndoValue {
public:
    // The counter belongs to the test and is held by reference, so it has to outlive every side
    // that reports to it.
    explicit CountedSide(int& deleted) : m_deleted(deleted) {}
    ~CountedSide() override { ++m_deleted; }

private:
    int& m_deleted;
};

} // namespace

TEST(KFrameUndoData, OwnsBothSidesAndHandsOutEither)
{
    EXPECT_EQ(CVXIFKFrameUndoValue().IsOrgValue(), 0);

    int deleted = 0;
    {
        auto* undo = new CountedSide(deleted);
        auto* redo = new CountedSide(deleted);
        CVXIFKFrameUndoData data(undo, redo);
        EXPECT_EQ(data.GetValue(0), undo);
        EXPECT_EQ(data.GetValue(1), redo);
        // Only index 0 selects the undo side. Any other index tried here, even a negative one,
        // answers the redo side.
        EXPECT_EQ(data.GetValue(-5), redo);
    }
    EXPECT_EQ(deleted, 2);

    // Either side may be null. This record ends before the counter, which was declared earlier.
    CVXIFKFrameUndoData oneSided(nullptr, new CountedSide(deleted));
    EXPECT_EQ(oneSided.GetValue(0), nullptr);
}
