// CVXResUnitID: constructors, emptiness, comparison and the hash of its text.
#include <gtest/gtest.h>

#include "VXHash.h"
#include "VXResUnitID.h"

namespace {

// Takes the values as field, type, index, the reverse of the constructor's order, so
// CVXResUnitID(2, 3, EVX_RES_FIELD_EXTRA) is expected as 1, 3, 2.
void ExpectFields(const CVXResUnitID& id, int field, int type, int index)
{
    EXPECT_EQ(id.GetFieldType(), field);
    EXPECT_EQ(id.GetResType(), type);
    EXPECT_EQ(id.GetIndex(), index);
}

} // namespace

TEST(ResUnitIDTest, ConstructorsSetAndEmpty)
{
    ExpectFields(CVXResUnitID(), 0, -1, -1);
    ExpectFields(CVXResUnitID(7), 0, -1, 7);
    ExpectFields(CVXResUnitID(2, 3, EVX_RES_FIELD_EXTRA), 1, 3, 2);

    CVXResUnitID id;
    id.Set(9, 3, EVX_RES_FIELD_EXTRA);
    ExpectFields(id, 1, 3, 9);
    CVXResUnitID copy;
    copy.Set(id);
    EXPECT_TRUE(copy == id);
    // Empty has to put all three fields back to their defaults, not just the index that IsEmpty
    // looks at.
    id.Empty();
    ExpectFields(id, 0, -1, -1);
}

TEST(ResUnitIDTest, OnlyTheIndexMakesAnIdEmpty)
{
    // An index of -1 is the empty mark, even when a type and a field are set. Index 0 is a real
    // index.
    EXPECT_EQ(CVXResUnitID().IsEmpty(), 1);
    EXPECT_EQ(CVXResUnitID(-1, 3, EVX_RES_FIELD_EXTRA).IsEmpty(), 1);
    EXPECT_EQ(CVXResUnitID(0).IsEmpty(), 0);
    EXPECT_EQ(CVXResUnitID(0).IsNormalRes(), 1);
    // Every non-zero field type counts as extra resources.
    EXPECT_EQ(CVXResUnitID(0, 3, EVX_RES_FIELD_TYPE(5)).IsNormalRes(), 0);
}

TEST(ResUnitIDTest, AllThreeFieldsCompare)
{
    // The last three ids differ from this one in a single field apiece: type -1 for 7, then field
    // extra for normal, then index 6 for 5.
    const CVXResUnitID a(5, 7, EVX_RES_FIELD_NORMAL);
    EXPECT_EQ(a.IsEqual(CVXResUnitID(5, 7, EVX_RES_FIELD_NORMAL)), 1);
    EXPECT_EQ(a != CVXResUnitID(5), 1);
    EXPECT_EQ(a == CVXResUnitID(5, 7, EVX_RES_FIELD_EXTRA), 0);
    EXPECT_EQ(a == CVXResUnitID(6, 7, EVX_RES_FIELD_NORMAL), 0);
}

TEST(ResUnitIDTest, HashIsTheNameHashOfTheColonText)
{
    // The hashed text is field:type:index in decimal, so (44, 3, extra) becomes 1:3:44. The last
    // row makes sure that extreme values enter in full with their sign, 24 characters in total.
    const struct {
        CVXResUnitID id;
        const char16_t* text;
    } cases[] = {
        {CVXResUnitID(), u"0:-1:-1"},
        {CVXResUnitID(5), u"0:-1:5"},
        {CVXResUnitID(5, 7, EVX_RES_FIELD_NORMAL), u"0:7:5"},
        {CVXResUnitID(44, 3, EVX_RES_FIELD_EXTRA), u"1:3:44"},
        {CVXResUnitID(INT32_MIN, INT32_MAX, EVX_RES_FIELD_EXTRA), u"1:2147483647:-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.id.GetHashCode(), vx::HashUnits(c.text)) << std::u16string(c.text).size();
    // The resource type does not pick the picture of a normal id, but it
    // does enter the hash.
    EXPECT_NE(CVXResUnitID(5, 7, EVX_RES_FIELD_NORMAL).GetHashCode(), CVXResUnitID(5).GetHashCode());
}
