/*
 * Exercises a property bag that reads and writes a shared framework property set through typed
 * codes. The fixture gives every test a new bag, and the tests go from single values to nested
 * sets, then to names by position and to lifetime. Several of them put a second holder on the same
 * underlying set, because the values live there and not in the wrapper. Many failure checks
 * pre-fill the output variable and expect it to be left as it was.
 */
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "ModelTestSupport.h"
#include "VXIEObjProperty.h"
#include "VXMIProperty.h"
#include "VXRClipProperty.h"

namespace {

class PropertyBagTest : public vxtest::ModelTest {
protected:
    CVXIEObjProperty m_bag;
};

TEST_F(PropertyBagTest, ValuesRoundTripByTypeCode)
{
    const int i = -42;
    const float f = 2.5f;
    // One third has no exact float or short decimal form, so the exact comparison below fails if
    // the double is narrowed or cut short on its way through the set.
    const double db = 1.0 / 3.0;
    const char* s = "text é";
    int payload = 7;
    EXPECT_EQ(m_bag.Set("i", EVX_OBJPROP_INT, &i), 1);
    EXPECT_EQ(m_bag.Set("f", EVX_OBJPROP_FLOAT, &f), 1);
    EXPECT_EQ(m_bag.Set("db", EVX_OBJPROP_DOUBLE, &db), 1);
    // Text and data are passed as the pointer itself, while numbers are passed by address; Get
    // takes the address of the receiving variable for all of them.
    EXPECT_EQ(m_bag.Set("s", EVX_OBJPROP_TEXT, s), 1);
    EXPECT_EQ(m_bag.Set("d", EVX_OBJPROP_DATA, &payload), 1);

    int iOut = 0;
    float fOut = 0;
    double dbOut = 0;
    const char* sOut = nullptr;
    void* dOut = nullptr;
    int size = -1;
    EXPECT_EQ(m_bag.Get("i", EVX_OBJPROP_INT, &iOut, nullptr), 1);
    EXPECT_EQ(m_bag.Get("f", EVX_OBJPROP_FLOAT, &fOut, nullptr), 1);
    EXPECT_EQ(m_bag.Get("db", EVX_OBJPROP_DOUBLE, &dbOut, nullptr), 1);
    EXPECT_EQ(m_bag.Get("s", EVX_OBJPROP_TEXT, &sOut, nullptr), 1);
    EXPECT_EQ(m_bag.Get("d", EVX_OBJPROP_DATA, &dOut, &size), 1);
    EXPECT_EQ(iOut, -42);
    EXPECT_EQ(fOut, 2.5f);
    EXPECT_EQ(dbOut, db);
    EXPECT_STREQ(sOut, s);
    EXPECT_NE(sOut, s); // the text is the set's own copy
    EXPECT_EQ(dOut, &payload);
    EXPECT_EQ(size, 0); // stored without a length: the bag does not own it

    // Codes outside the accepted ones, and null names, answer 0.
    int untouched = 9;
    for (short code : {short('x'), short('b'), short(0)}) {
        EXPECT_EQ(m_bag.Set("x", code, &i), 0) << code;
        // The name exists, so a 0 here comes from the type code and not from a missing entry.
        EXPECT_EQ(m_bag.Get("i", code, &untouched, nullptr), 0) << code;
    }
    EXPECT_EQ(m_bag.Set("dl", EVX_OBJPROP_LIST, &payload), 0);
    EXPECT_EQ(m_bag.Set(nullptr, EVX_OBJPROP_INT, &i), 0);
    EXPECT_EQ(m_bag.Get(nullptr, EVX_OBJPROP_INT, &untouched, nullptr), 0);
    EXPECT_EQ(untouched, 9);
}

TEST_F(PropertyBagTest, NestedSetsComeOutAsBagsOfTheirOwn)
{
    mlt_properties nested = mlt_properties_new();
    mlt_properties_set_int(nested, "depth", 2);
    // The destructor hands the test's one reference to the parent set, which closes the nested set
    // when the entry goes; the test must not close it too.
    m_bag.GetBag()->GetProperties()->Set("child", nested, 0, reinterpret_cast<mlt_destructor>(mlt_properties_close),
                                         nullptr);
    CVXIFObjProperty* child = nullptr;
    ASSERT_EQ(m_bag.Get("child", EVX_OBJPROP_LIST, &child, nullptr), 1);
    ASSERT_NE(child, nullptr);
    int depth = 0;
    EXPECT_EQ(child->Get("depth", EVX_OBJPROP_INT, &depth, nullptr), 1);
    EXPECT_EQ(depth, 2);
    // The nested bag marks its set and keeps it alive after the parent drops it.
    EXPECT_NE(mlt_properties_get_data(nested, "clip_pro", nullptr), nullptr);
    m_bag.Delete("child");
    const int value = 3;
    EXPECT_EQ(child->Set("depth", EVX_OBJPROP_INT, &value), 1);
    delete child;

    // A property that holds no data answers 0 and leaves out as it was.
    const int plain = 1;
    m_bag.Set("plain", EVX_OBJPROP_INT, &plain);
    CVXIFObjProperty* none = reinterpret_cast<CVXIFObjProperty*>(0x1);
    EXPECT_EQ(m_bag.Get("plain", EVX_OBJPROP_LIST, &none, nullptr), 0);
    EXPECT_EQ(m_bag.Get("missing", EVX_OBJPROP_LIST, &none, nullptr), 0);
    EXPECT_EQ(none, reinterpret_cast<CVXIFObjProperty*>(0x1));
    EXPECT_EQ(m_bag.Get("plain", EVX_OBJPROP_LIST, nullptr, nullptr), 0);
}

TEST_F(PropertyBagTest, NamesCountAndDelete)
{
    const int one = 1;
    m_bag.Set("a", EVX_OBJPROP_INT, &one);
    m_bag.Set("b", EVX_OBJPROP_INT, &one);
    // The total is read rather than assumed to be 2, because a bag also holds a mark of its own;
    // valid positions run from 0 to count - 1.
    const int count = m_bag.GetCount();
    bool foundB = false;
    for (int i = 0; i < count; ++i)
        foundB = foundB || std::strcmp(m_bag.GetName(i), "b") == 0;
    EXPECT_TRUE(foundB);
    EXPECT_EQ(m_bag.GetName(count), nullptr);
    EXPECT_EQ(m_bag.GetName(-1), nullptr);
    m_bag.Delete("b");
    EXPECT_EQ(m_bag.GetCount(), count - 1);
    m_bag.Delete("missing");
    m_bag.Delete(nullptr);
    EXPECT_EQ(m_bag.GetCount(), count - 1);
    m_bag.Refresh(); // no engine: nothing to refresh
}

// Names read by position answer what a walk from the first entry answers, in
// any order of reading and after changes made between two reads.
TEST_F(PropertyBagTest, NamesByPositionAnswerAsAWalkFromTheStart)
{
    const int one = 1;
    for (int i = 0; i < 12; ++i)
        m_bag.Set(("e" + std::to_string(i)).c_str(), EVX_OBJPROP_INT, &one);
    // Cleared names stay in the framework's set without being properties.
    m_bag.Delete("e3");
    m_bag.Delete("e4");
    m_bag.Delete("e9");
    CVXIEObjProperty other(m_bag.GetBag());
    auto expectAsFresh = [&](int index, const char* when) {
        // A bag that has answered no reads has no remembered position to start from, so its answer
        // serves as the reference; it is built anew for each index to stay that way.
        CVXIEObjProperty fresh(m_bag.GetBag());
        const char* expected = fresh.GetName(index);
        const char* answer = m_bag.GetName(index);
        if (!expected)
            EXPECT_EQ(answer, nullptr) << when << " " << index;
        else
            EXPECT_STREQ(answer, expected) << when << " " << index;
    };
    const int count = m_bag.GetCount();
    ASSERT_EQ(count, 10); // nine of e* and the bag's own mark
    for (int i = -1; i <= count; ++i)
        expectAsFresh(i, "in turn");
    for (int i = count; i >= -1; --i)
        expectAsFresh(i, "backwards");
    // Position 5 is read twice in a row, and 12 lies past the last valid position 9, so the read
    // of 3 after it shows that a failed read spoils nothing.
    for (int i : {5, 5, 0, 9, 1, 8, 2, 7, 12, 3, 6, 4, 0})
        expectAsFresh(i, "at random");

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The changes add up over the loop: the count goes from 10 to 9, 10, 9 and 10, so position 11
    // stays past the end in every round.
    const Change changes[] = {
        {"an earlier entry cleared by another holder", [&] { other.Delete("e1"); }},
        {"a cleared entry filled by another holder", [&] { other.Set("e3", EVX_OBJPROP_INT, &one); }},
        {"the remembered entry cleared", [&] { m_bag.Delete(m_bag.GetName(6)); }},
        {"an entry added to the framework's set",
         [&] { mlt_properties_set_int(m_bag.GetBag()->GetProperties()->GetPropertyHandle(), "added", 1); }},
    };
    for (const Change& change : changes) {
        // Ends at position 6, so that is the entry the bag read last when the change is made;
        // reading 6 again first is where a stale memory would show.
        for (int i = 0; i < 7; ++i)
            m_bag.GetName(i);
        change.make();
        for (int i : {6, 7, 2, 11, 0})
            expectAsFresh(i, change.name);
    }
}

TEST_F(PropertyBagTest, TheBagIsSharedByReference)
{
    auto* shared = new CVXRClipProperty;
    {
        CVXIEObjProperty bag(shared);
        const int value = 5;
        bag.Set("v", EVX_OBJPROP_INT, &value);
    }
    // The wrapper dropped only its own reference.
    int out = 0;
    EXPECT_EQ(shared->Get("v", CVXRClipProperty::kInt, &out, nullptr), 1);
    EXPECT_EQ(out, 5);
    shared->Release();
}

} // namespace
