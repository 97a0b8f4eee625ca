/*
 * Checks the typed values stored under integer keys and CVXValueData, the container that holds
 * them. The fixed-size kinds run through one parameterised test that compares raw bytes, so
 * different C++ types can share the same steps. Data blocks and object pointers have their own
 * tests, because there the questions are who owns the memory and when a block is reused.
 * CountedValue answers the first by raising a counter in the test each time one is destroyed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "VXTypeValue.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Takes the whole object representation, so it suits types without padding, whose bytes are all
// determined by their fields.
template <class V>
Bytes BytesOf(const V& v)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    return Bytes(p, p + sizeof(V));
}

Bytes BytesAt(const void* p, size_t n)
{
    const auto* b = static_cast<const unsigned char*>(p);
    return Bytes(b, b + n);
}

class CountedValue : public CVXObject {
public:
    explicit CountedValue(int* deaths) : m_deaths(deaths) {}
    ~CountedValue() override { ++*m_deaths; }

private:
    // Points into the test, so the counter must be declared before whatever owns the object and
    // thus be destroyed after it.
    int* m_deaths;
};

struct RecordCase {
    const char* name;
    EVX_VALUE_TYPE code;
    // A factory instead of a ready value: the case stays copyable, which a unique_ptr member would
    // prevent, and each run gets a value of its own.
    std::function<std::unique_ptr<CVXTypeValue>(int key)> make; // holds `before`
    Bytes before;
    Bytes after;
};

// V is normally deduced from the two values. The byte case has to name it, because the literal 7
// is an int and its expected bytes would otherwise have the length of an int.
template <class Kind, class V>
RecordCase Record(const char* name, EVX_VALUE_TYPE code, V before, V after)
{
    return {name, code, [before](int key) { return std::make_unique<Kind>(key, before); },
            BytesOf(before), BytesOf(after)};
}

} // namespace

class RecordTypeValue : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordTypeValue, ReportsItsCodeAndCopiesWholeRecords)
{
    const RecordCase& c = GetParam();
    auto value = c.make(12);
    EXPECT_EQ(value->GetID(), 12);
    EXPECT_EQ(value->GetType(), c.code);
    void* field = value->GetData(nullptr);
    EXPECT_EQ(BytesAt(field, c.before.size()), c.before);

    Bytes next = c.after;
    // One byte short is refused as a whole, not copied in part, and so is a null source: the field
    // must still hold the old bytes after both calls.
    value->SetData(next.data(), static_cast<int>(next.size()) - 1); // too short
    value->SetData(nullptr, static_cast<int>(next.size()));
    EXPECT_EQ(BytesAt(field, c.before.size()), c.before);

    value->SetData(next.data(), static_cast<int>(next.size()));
    // The record is overwritten in place, so a pointer obtained earlier stays valid and shows the
    // new value.
    EXPECT_EQ(value->GetData(nullptr), field);
    EXPECT_EQ(BytesAt(field, c.after.size()), c.after);
}

// The names become the test suffixes, so they must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordTypeValue,
    testing::Values(
        Record<CVXBYTEValue, unsigned char>("Byte", EVX_VALUE_BYTE, 7, 200),
        Record<CVXFLOATValue>("Float", EVX_VALUE_FLOAT, 1.5f, -2.25f),
        Record<CVXINTValue>("Int", EVX_VALUE_INT, -5, 1 << 30),
        Record<CVXSIZEValue>("Size", EVX_VALUE_SIZE, ST_SIZE{640, 480}, ST_SIZE{1, -1}),
        Record<CVXPOINTValue>("Point", EVX_VALUE_POINT, ST_POINT{-3, 4}, ST_POINT{9, 8}),
        Record<CVXFSIZEValue>("FSize", EVX_VALUE_FSIZE, ST_FSIZE{0.5f, 2}, ST_FSIZE{3, 4}),
        Record<CVXFPOINTValue>("FPoint", EVX_VALUE_FPOINT, ST_FPOINT{1, 2}, ST_FPOINT{-1, -2})),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST(DataPointerValue, KeepsAZeroTerminatedCopyAndReusesABlockOfTheSameSize)
{
    unsigned char bytes[] = {'h', 'e', 'l', 'l', 'o'};
    CVXDPTRValue value(3, bytes, 5);
    EXPECT_EQ(value.GetType(), EVX_VALUE_DATAPTR);
    int size = -1;
    auto* block = static_cast<unsigned char*>(value.GetData(&size));
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block, bytes);
    // The reported size leaves out the terminating zero that the string comparison below relies
    // on.
    EXPECT_EQ(size, 5);
    EXPECT_STREQ(reinterpret_cast<char*>(block), "hello");

    unsigned char other[] = {'w', 'o', 'r', 'l', 'd'};
    value.SetData(other, 5);
    EXPECT_EQ(value.GetData(&size), block);
    EXPECT_STREQ(reinterpret_cast<char*>(block), "world");

    // Source and destination overlap: three bytes from offset 1 of "world" are "orl". The bytes
    // must be copied before the old block is given up. From here on the test fetches the pointer
    // anew, since another size may bring another block.
    value.SetData(block + 1, 3); // from its own block
    EXPECT_STREQ(static_cast<char*>(value.GetData(&size)), "orl");
    EXPECT_EQ(size, 3);

    // Null data and a negative size are both ignored, leaving text and size as they were.
    value.SetData(nullptr, 7);
    value.SetData(other, -1);
    EXPECT_STREQ(static_cast<char*>(value.GetData(&size)), "orl");
}

TEST(DataPointerValue, StartsEmptyWithoutData)
{
    // A size without data counts for nothing: even 5 must be reported as 0.
    for (int size : {0, 5, -1}) {
        CVXDPTRValue value(1, nullptr, size);
        int reported = -1;
        EXPECT_EQ(value.GetData(&reported), nullptr);
        EXPECT_EQ(reported, 0);
    }
}

TEST(ObjectPointerValue, DeletesItsObjectOnce)
{
    int deaths = 0;
    {
        CVXOBJPTRValue value(1, new CountedValue(&deaths));
        EXPECT_EQ(value.GetType(), EVX_VALUE_OBJPTR);
        auto* first = static_cast<CountedValue*>(value.GetData(nullptr));
        auto* second = new CountedValue(&deaths);
        // SetData does not delete the object it replaces, so the caller must have fetched the old
        // pointer beforehand. The final count of two is first, deleted here, and second, deleted
        // by the value's destructor.
        value.SetData(second, 0);
        EXPECT_EQ(value.GetData(nullptr), second);
        EXPECT_EQ(deaths, 0); // the replaced object passed to the caller
        delete first;
    }
    EXPECT_EQ(deaths, 2);
}

TEST(ValueData, SetReplacesTheValueOfAnExistingKey)
{
    CVXValueData data;
    data.Set(7, 5);
    data.Set(7, 9);
    data.Set(8, 1.5f);
    EXPECT_EQ(data.GetCount(), 2);
    ASSERT_NE(data.Get(7, nullptr), nullptr);
    EXPECT_EQ(*static_cast<int*>(data.Get(7, nullptr)), 9);
    EXPECT_EQ(*static_cast<float*>(data.Get(8, nullptr)), 1.5f);
    EXPECT_EQ(data.Get(99, nullptr), nullptr);

    data.Set(9, ST_POINT{3, 4});
    data.Set(9, ST_POINT{5, 6});
    const auto* point = static_cast<ST_POINT*>(data.Get(9, nullptr));
    EXPECT_EQ(point->x, 5);
    EXPECT_EQ(point->y, 6);
}

TEST(ValueData, DataValuesReportTheirSizeAndReuseTheirBlock)
{
    CVXValueData data;
    unsigned char bytes[] = {1, 2, 3, 4, 5};
    data.Set(4, bytes, 5);
    int size = 0;
    auto* block = static_cast<unsigned char*>(data.Get(4, &size));
    EXPECT_EQ(size, 5);
    // One past the reported size: the stored copy carries a terminator that the source array
    // lacks.
    EXPECT_EQ(block[5], 0);
    unsigned char again[] = {5, 4, 3, 2, 1};
    data.Set(4, again, 5);
    EXPECT_EQ(data.Get(4, &size), block);
    EXPECT_EQ(block[0], 5);
    EXPECT_EQ(data.GetCount(), 1);
}

TEST(ValueData, SetOfAnotherKindReplacesTheEntryAndDeletesTheOld)
{
    int deaths = 0;
    CVXValueData data;
    data.Set(1, new CountedValue(&deaths));
    data.Set(2, 10);
    // Unlike SetData on a single object value, replacing an entry through the container deletes
    // the old object, so the caller must not.
    data.Set(1, 2.5f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(data.GetCount(), 2);
    EXPECT_EQ(*static_cast<float*>(data.Get(1, nullptr)), 2.5f);

    unsigned char bytes[] = {'a', 'b'};
    data.Set(2, bytes, 2);
    int size = 0;
    EXPECT_STREQ(static_cast<char*>(data.Get(2, &size)), "ab");
    EXPECT_EQ(size, 2);
    // The cast selects the byte kind; a bare 4 would be stored as an int.
    data.Set(2, static_cast<unsigned char>(4));
    EXPECT_EQ(*static_cast<unsigned char*>(data.Get(2, nullptr)), 4);
}

TEST(ValueData, DeleteAllAndDestructionDeleteOwnedObjects)
{
    int deaths = 0;
    {
        CVXValueData data;
        data.Set(1, new CountedValue(&deaths));
        data.DeleteAll();
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(data.GetCount(), 0);
        // The container stays usable after DeleteAll, and a key used before can be set again. One
        // object deleted there and two by the destructor make the final three.
        data.Set(1, new CountedValue(&deaths));
        data.Set(2, new CountedValue(&deaths));
    }
    EXPECT_EQ(deaths, 3);
}
