/*
 * Checks how one parameter's values are stored per key, interpolated, edited, moved, cloned and
 * exported, and what one side of an undo record holds. The parameter tests build an int list with
 * IntsOf, act on it, and compare the whole list through Values, so a change to a neighbouring key
 * shows up as well. Each test makes its own objects and needs no framework core.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "VXMIKFrameUndoValue.h"
#include "VXMIObjKeyFrame.h"

namespace {

// An int parameter holding the given values, one per key.
std::unique_ptr<CVXMIObjIntKeyFrame> IntsOf(const std::vector<int32_t>& values)
{
    // The constructor already makes one key, and SetValues replaces the list instead of adding to
    // it, so {0, 3} ends up with two keys. The empty check keeps values[0] from being read when
    // there is no element.
    auto object = std::make_unique<CVXMIObjIntKeyFrame>("p", values.empty() ? 0 : values[0]);
    object->SetValues(values.data(), static_cast<int>(values.size()));
    return object;
}

std::vector<int32_t> Values(const CVXMIObjKeyFrame& object)
{
    std::vector<int32_t> values(static_cast<size_t>(object.GetCount()));
    for (int i = 0; i < object.GetCount(); ++i)
        object.GetValue(i, &values[static_cast<size_t>(i)]);
    return values;
}

int32_t IntAt(const CVXMIObjKeyFrame& object, EVX_KEYFRM_TYPE type, float t)
{
    // A start value that no test expects, so an Interpolate call that writes nothing can't pass by
    // chance.
    int32_t out = 12345;
    object.Interpolate(type, t, 0, &out);
    return out;
}

} // namespace

TEST(ObjKeyFrame, KeepsACopyOfItsName)
{
    std::string name = "opacity";
    CVXMIObjFloatKeyFrame object(name.c_str(), 0.5f);
    name[0] = 'X';
    EXPECT_STREQ(object.GetName(), "opacity");
    EXPECT_TRUE(object.IsName("opacity"));
    EXPECT_FALSE(object.IsName("Opacity"));
    EXPECT_FALSE(object.IsName(nullptr));
    EXPECT_EQ(object.IsFloat(), 1);
    EXPECT_EQ(object.GetCount(), 1);

    // An empty name is stored like a null one: GetName gives nullptr for both, so callers must
    // check before using it as a string.
    EXPECT_EQ(CVXMIObjIntKeyFrame("", 1).GetName(), nullptr);
    EXPECT_EQ(CVXMIObjIntKeyFrame(nullptr, 1).GetName(), nullptr);
    EXPECT_EQ(CVXMIObjIntKeyFrame("n", 1).IsFloat(), 0);
}

TEST(ObjKeyFrame, InterpolatesByTypeAndIntsTruncateTowardZero)
{
    const auto up = IntsOf({0, 3});
    const auto down = IntsOf({0, -3});
    // Halfway from 0 to 3 is 1.5, stored as 1, and halfway to -3 is -1.5, stored as -1; rounding
    // down would give -2. At t = 0.25 the value 0.75 becomes 0.
    EXPECT_EQ(IntAt(*up, EVX_KEYFRM_LINEAR, 0.5f), 1);
    EXPECT_EQ(IntAt(*down, EVX_KEYFRM_LINEAR, 0.5f), -1);
    EXPECT_EQ(IntAt(*up, EVX_KEYFRM_LINEAR, 0.25f), 0);
    EXPECT_EQ(IntAt(*up, EVX_KEYFRM_HOLD, 0.999f), 0);

    CVXMIObjFloatKeyFrame f("f", 10.0f);
    const float to = 20.0f;
    f.InsertValue(1, &to);
    float out = 0.0f;
    // Quadratic ease-in squares t: 0.5 becomes 0.25, and 10 + 10 * 0.25 = 12.5.
    f.Interpolate(EVX_KEYFRM_QUAD_IN, 0.5f, 0, &out);
    EXPECT_FLOAT_EQ(out, 12.5f);
    f.Interpolate(EVX_KEYFRM_HOLD, 0.99f, 0, &out);
    EXPECT_EQ(out, 10.0f);
    // The last key has no next key: its own value.
    f.Interpolate(EVX_KEYFRM_LINEAR, 0.5f, 1, &out);
    EXPECT_EQ(out, 20.0f);
}

TEST(ObjKeyFrame, IntExtremesNeitherOverflowNorWrap)
{
    // The distance between the two keys is 2^32 - 1, which doesn't fit in an int, so the
    // calculation needs a wider type. The midpoint is -0.5, which truncates to 0.
    EXPECT_EQ(IntAt(*IntsOf({INT_MIN, INT_MAX}), EVX_KEYFRM_LINEAR, 0.5f), 0);
    // Elastic out swings past 1 at t = 0.2: the value stops at the int range.
    EXPECT_EQ(IntAt(*IntsOf({0, INT_MAX}), EVX_KEYFRM_ELASTIC_OUT, 0.2f), INT_MAX);
    EXPECT_EQ(IntAt(*IntsOf({0, INT_MIN}), EVX_KEYFRM_ELASTIC_OUT, 0.2f), INT_MIN);
}

TEST(ObjKeyFrame, EditsValuesInPlace)
{
    auto object = IntsOf({1, 2});
    const int32_t nine = 9;
    // Inserting past the end first fills the gap: with two keys present, index 4 makes zeros at 2
    // and 3.
    object->InsertValue(4, &nine);
    EXPECT_EQ(Values(*object), (std::vector<int32_t>{1, 2, 0, 0, 9}));
    object->InsertValue(0, &nine);
    EXPECT_EQ(Values(*object), (std::vector<int32_t>{9, 1, 2, 0, 0, 9}));
    object->RemoveValue(1);
    object->SetValue(0, &nine);
    EXPECT_EQ(Values(*object), (std::vector<int32_t>{9, 2, 0, 0, 9}));

    // Out of range or null: nothing changes, nothing is read.
    object->SetValue(5, &nine);
    object->SetValue(-1, &nine);
    object->SetValue(0, nullptr);
    object->InsertValue(-1, &nine);
    object->RemoveValue(5);
    int32_t out = 77;
    object->GetValue(5, &out);
    object->GetValue(0, nullptr);
    EXPECT_EQ(out, 77);
    object->SetValues(nullptr, 3);
    object->SetValues(&nine, -1);
    EXPECT_EQ(Values(*object), (std::vector<int32_t>{9, 2, 0, 0, 9}));

    object->SetCount(2);
    EXPECT_EQ(Values(*object), (std::vector<int32_t>{9, 2}));
    // Growing the list adds zeros at its end.
    object->SetCount(3);
    EXPECT_EQ(Values(*object), (std::vector<int32_t>{9, 2, 0}));
}

TEST(ObjKeyFrame, MovesValuesBeforeAndOntoOthers)
{
    // Moving before a key counts the target in the order before the move: 1 to 3 puts 'b' in front
    // of 'd', giving a c b d, and the count, 4, is a valid target. Moving onto a key replaces that
    // key's value and shortens the list by one: 1 onto 3 overwrites 'd' with 'b', giving a c b. It
    // needs an existing target, so 4 changes nothing there.
    const struct {
        bool onto;
        int from, to;
        std::vector<int32_t> expected;
    } cases[] = {
        {false, 3, 1, {'a', 'd', 'b', 'c'}},
        {false, 1, 3, {'a', 'c', 'b', 'd'}},
        {false, 1, 4, {'a', 'c', 'd', 'b'}}, // to the end
        {false, 2, 2, {'a', 'b', 'c', 'd'}},
        {false, 5, 1, {'a', 'b', 'c', 'd'}}, // out of range
        {true, 1, 3, {'a', 'c', 'b'}},
        {true, 3, 1, {'a', 'd', 'c'}},
        {true, 1, 4, {'a', 'b', 'c', 'd'}},
    };
    for (const auto& c : cases) {
        auto object = IntsOf({'a', 'b', 'c', 'd'});
        if (c.onto)
            object->MoveValueOnto(c.from, c.to);
        else
            object->MoveValueBefore(c.from, c.to);
        EXPECT_EQ(Values(*object), c.expected) << (c.onto ? "onto " : "before ") << c.from << " " << c.to;
    }
}

TEST(ObjKeyFrame, ClonesAreIndependentAndInfoPointsAtTheValues)
{
    auto object = IntsOf({4, 5, 6});
    std::unique_ptr<CVXMIObjKeyFrame> clone(object->Clone());
    object.reset();
    EXPECT_EQ(clone->IsFloat(), 0);
    EXPECT_STREQ(clone->GetName(), "p");
    EXPECT_EQ(Values(*clone), (std::vector<int32_t>{4, 5, 6}));

    CVXIFDKFrameInfo info(10, 0, 0, 9, -1.0f);
    clone->AddToInfo(&info);
    CVXMIObjFloatKeyFrame f("f", 1.5f);
    f.AddToInfo(&info);
    int count = 0;
    const SVX_XVALUE* entries = info.GetValues(count);
    // Two counts are in play: this one is the number of parameters, in the order they were added,
    // while entries[0].count is the number of keys of one parameter.
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(entries[0].name, "p");
    EXPECT_EQ(entries[0].type, EVX_VALUE_INT);
    EXPECT_EQ(entries[0].count, 3);
    EXPECT_EQ(static_cast<int32_t*>(entries[0].values)[2], 6);
    EXPECT_EQ(entries[1].type, EVX_VALUE_FLOAT);
    EXPECT_EQ(*static_cast<float*>(entries[1].values), 1.5f);
}

TEST(KFrameUndoValue, RecordsAttributesBasePositionsAndKeys)
{
    // The 3 is what GetKeyCount returns at the end; the two key entries added below don't change
    // it.
    CVXMIKFrameUndoValue side(3);
    EXPECT_EQ(side.IsOrgValue(), 0);
    EXPECT_TRUE(side.IsEmpty());
    EXPECT_EQ(side.GetAttributes(), nullptr);
    EXPECT_EQ(side.GetBaseAction(), CVXMIKFrameUndoValue::kBaseKeep);

    side.AddAttribute(EVX_KFRAME_ATTR_SECTION_IN, 20);
    // Takes no key: the value is filed under the speed attribute.
    side.AddFloatAttribute(2.0f);
    ASSERT_NE(side.GetAttributes(), nullptr);
    ASSERT_EQ(side.GetAttributes()->GetCount(), 2);
    CVXXUnitValue* in = side.GetAttributes()->Get(0);
    EXPECT_EQ(in->GetKey(), EVX_KFRAME_ATTR_SECTION_IN);
    EXPECT_EQ(in->GetType(), EVX_VALUE_INT);
    EXPECT_EQ(*static_cast<int32_t*>(in->GetData()), 20);
    CVXXUnitValue* speed = side.GetAttributes()->Get(1);
    EXPECT_EQ(speed->GetKey(), EVX_KFRAME_ATTR_SPEED);
    EXPECT_EQ(speed->GetType(), EVX_VALUE_FLOAT);

    CVXArray<int> base{0, 20, 40};
    side.SetBasePositions(&base);
    base[1] = 99; // the side holds its own copy
    EXPECT_EQ(side.GetBaseAction(), CVXMIKFrameUndoValue::kBaseInstall);
    EXPECT_EQ((*side.GetBasePositions())[1], 20);
    // Passing null isn't the same as never calling: an untouched side says keep the base
    // positions, a null one says remove them, and an array says install them.
    side.SetBasePositions(nullptr);
    EXPECT_EQ(side.GetBaseAction(), CVXMIKFrameUndoValue::kBaseRemove);
    EXPECT_EQ(side.GetBasePositions(), nullptr);

    // The test never deletes the entries it makes with new; it hands them to side and uses the
    // pointers only while side lives. A position-only entry has no value list, so GetUnitValues
    // must be checked for null before use.
    auto* positionOnly = new CVXMIKFrameUndoKeyPos(1, 15);
    auto* withValues = new CVXMIKFrameUndoKeyValue(2, -1);
    withValues->GetUnitValues()->Add(new CVXUnitIntValue(0, 7));
    side.AddKeyEntry(positionOnly);
    side.AddKeyEntry(withValues);
    EXPECT_EQ(positionOnly->GetUnitValues(), nullptr);
    EXPECT_EQ(side.GetKeyEntries().GetCount(), 2);
    EXPECT_EQ(side.GetKeyCount(), 3);
}
