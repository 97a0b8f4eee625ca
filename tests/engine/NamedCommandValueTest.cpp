// VXValue, the tagged value of the named commands: its empty state, element
// access, deep copies, ownership handed over when passed by value, and the
// base library's growable array of values.
#include <gtest/gtest.h>

#include <utility>

#include "VXArray.h"
#include "VXValue.h"

namespace {

// 'a' of {1, 'a' of {2, 3}, "text"}: a nested block to copy and free.
VXValue Nested(const char* text)
{
    VXValue value = VXValue::Array(3);
    value.array[0] = VXValue::Int(1);
    value.array[1] = VXValue::Array(2);
    value.array[1].array[0] = VXValue::Int(2);
    value.array[1].array[1] = VXValue::Int(3);
    value.array[2] = VXValue::String(text);
    return value;
}

void ExpectNested(const VXValue& value, const char* text)
{
    ASSERT_EQ(value.type, VXValue::kArray);
    ASSERT_EQ(value.count, 3);
    EXPECT_EQ(value.array[0].intValue, 1);
    ASSERT_EQ(value.array[1].count, 2);
    EXPECT_EQ(value.array[1].array[1].intValue, 3);
    EXPECT_EQ(value.array[2].string, text); // borrowed, never copied
}

TEST(NamedCommandValueTest, ANewValueIsEmptyWithEveryFieldZero)
{
    const VXValue value;
    EXPECT_EQ(value.type, 'v');
    EXPECT_EQ(value.count, 0);
    EXPECT_EQ(value.boolValue, 0);
    EXPECT_EQ(value.intValue, 0);
    EXPECT_EQ(value.doubleValue, 0.0);
    EXPECT_EQ(value.string, nullptr);
    EXPECT_EQ(value.object, nullptr);
    EXPECT_EQ(value.array, nullptr);
    // The type codes both sides of the interface agree on.
    EXPECT_EQ(VXValue::Bool(true).type, 98);
    EXPECT_EQ(VXValue::Int(1).type, 105);
    EXPECT_EQ(VXValue::Double(1).type, 102);
    EXPECT_EQ(VXValue::String("").type, 115);
    EXPECT_EQ(VXValue::Object(nullptr).type, 100);
    EXPECT_EQ(VXValue::Array(1).type, 97);
}

TEST(NamedCommandValueTest, ElementsOfAPlainValueAreTheValueItself)
{
    const VXValue plain = VXValue::Int(7);
    EXPECT_EQ(&plain.Element(3), &plain);
    EXPECT_EQ(&plain.Element(0), &plain);

    const VXValue pair = VXValue::Array(2);
    EXPECT_EQ(&pair.Element(1), &pair.array[1]);
    EXPECT_EQ(&pair.Element(2), &pair); // past the end
    EXPECT_EQ(&pair.Element(-1), &pair);
}

TEST(NamedCommandValueTest, CopiesOfArraysAreIndependent)
{
    static const char text[] = "text";
    VXValue source = Nested(text);
    {
        VXValue copy(source);
        ExpectNested(copy, text);
        EXPECT_NE(copy.array, source.array);
        EXPECT_NE(copy.array[1].array, source.array[1].array);
        copy.array[0] = VXValue::Int(9);
    } // the copy goes; the source keeps its blocks
    ExpectNested(source, text);

    VXValue assigned = VXValue::Int(5);
    assigned = source;
    ExpectNested(assigned, text);
    EXPECT_EQ(assigned.intValue, 0); // an array's scalar fields are zero

    // An array assigned over an array frees the old block (the leak check).
    assigned = Nested(text);
    ExpectNested(assigned, text);

    // An empty array copies as none.
    VXValue empty;
    empty.type = VXValue::kArray;
    VXValue emptyCopy(empty);
    EXPECT_EQ(emptyCopy.type, VXValue::kArray);
    EXPECT_EQ(emptyCopy.count, 0);
    EXPECT_EQ(emptyCopy.array, nullptr);
}

// Assigning one of a value's own elements to it must read the element
// before the block that holds it goes.
TEST(NamedCommandValueTest, AValueTakesOneOfItsOwnElements)
{
    static const char text[] = "text";
    VXValue value = Nested(text);
    value = value.array[1];
    ASSERT_EQ(value.count, 2);
    EXPECT_EQ(value.array[0].intValue, 2);

    VXValue moved = Nested(text);
    moved = std::move(moved.array[1]);
    ASSERT_EQ(moved.count, 2);
    EXPECT_EQ(moved.array[1].intValue, 3);
}

TEST(NamedCommandValueTest, PassingByValueHandsTheBlockOver)
{
    VXValue source = VXValue::Array(3);
    VXValue* const block = source.array;
    auto take = [](VXValue parameter) { return parameter.array; };
    EXPECT_EQ(take(std::move(source)), block);
    EXPECT_EQ(source.array, nullptr);
    EXPECT_EQ(source.count, 0);
}

TEST(NamedCommandValueTest, AnArrayOfValuesMakesAndDestroysItsElements)
{
    CVXArray<VXValue> values;
    ASSERT_TRUE(values.SetSize(4));
    for (const VXValue& value : values)
        EXPECT_EQ(value.type, VXValue::kEmpty);
    values[3] = Nested("x");
    values[1] = VXValue::Array(5);
    ASSERT_TRUE(values.SetSize(2)); // destroys element 3 with its blocks
    EXPECT_EQ(values[1].count, 5);
    ASSERT_TRUE(values.SetSize(6));
    EXPECT_EQ(values[5].type, VXValue::kEmpty);
    values.RemoveAll();
    EXPECT_EQ(values.GetCount(), 0);
}

} // namespace
