// The video classes that differ from their parameter set's rule: rows whose
// snapshot and save orders are listed literally, the colour fades' answer
// without a list, the transform's scale read as 1.0 where its engine filter
// does not answer, and the accessors of Warhol's colours and Colorama's ramp.
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "EffectSuite.h"
#include "VXIFFilter.h"
#include "ZEEIFVEffectClasses.h"
#include "ZEValueData.h"

using namespace effecttest;

namespace {

// Both ends are included: Ids(100, 104) gives five ids.
std::vector<int> Ids(int first, int last)
{
    std::vector<int> ids(size_t(last - first + 1));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// Keeps the order in which the filter added its values, since that order is what the tests
// compare.
std::vector<int> SnapshotKeys(CZEEIFFilter& filter)
{
    CZEValueData values;
    filter.SnapshotValues(&values);
    std::vector<int> keys;
    for (int i = 0; i < values.GetCount(); ++i)
        keys.push_back(values.GetAt(i)->m_nKey);
    return keys;
}

// Reads the ids back from the attribute names in the order they were written: VID15 gives 15. An
// attribute with another name gives -1, so an unexpected one makes the comparison fail instead of
// being skipped.
std::vector<int> SavedIds(CZEEIFFilter& filter)
{
    XmlElement element("CRFilter");
    filter.SaveXml(element.get());
    std::vector<int> ids;
    for (const tinyxml2::XMLAttribute* a = element.raw->FirstAttribute(); a; a = a->Next())
        ids.push_back(std::string(a->Name()).starts_with("VID") ? std::atoi(a->Name() + 3) : -1);
    return ids;
}

// After 100 to 104 the positions and colours alternate: 105, 115, 106, 116 and so on up to 114,
// 124. The save writes the same 25 ids in plain ascending order.
std::vector<int> ColoramaSnapshot()
{
    std::vector<int> ids = Ids(100, 104);
    for (int i = 0; i < 10; ++i) {
        ids.push_back(105 + i);
        ids.push_back(115 + i);
    }
    return ids;
}

} // namespace

TEST_F(Effects, ListedRowsSnapshotAndSaveInTheirOrders)
{
    struct Row {
        int id;
        std::vector<int> snapshot;
        std::vector<int> saved;
    };
    // The two lists may differ in content as well as order. Id 2 takes 18 into its snapshot but
    // does not save it, and id 77 snapshots 100 to 102 yet leaves them out of the save.
    const Row rows[] = {
        {71, Ids(100, 119), Ids(100, 119)},                                                  // Warhol
        {16, {15, 14, 100, 101, 102, 103, 104, 105, 13}, {15, 100, 101, 102, 14, 103, 104, 105, 13}}, // ShapeMaskBlur
        {2, {18, 13, 100, 101, 103, 102}, {13, 100, 101, 103, 102}},                          // Transform
        {77, {15, 100, 101, 102, 14, 103, 13}, {15, 14, 103, 13}},                            // CropRect
        {78, {18, 14, 100, 101, 102, 103, 104}, {100, 101, 102, 103, 104, 14}},               // Chromakey01
        {187, ColoramaSnapshot(), Ids(100, 124)},                                             // Colorama
        {139, {101, 100}, {101, 100}},                                                        // Shake
        {129, {100, 101, 102, 105, 103, 104, 106}, Ids(100, 106)},                            // Space02
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewVideoEffectFilter(row.id, Engine()));
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(SnapshotKeys(*filter), row.snapshot);
        EXPECT_EQ(SavedIds(*filter), row.saved);
    }
}

TEST_F(Effects, TheColourFadesAnswerOneWithoutAList)
{
    // Only 126 and 127 answer 1 for a null list; their neighbours in the table show that the
    // others answer 0. The call must not write through the null pointer in either case.
    const std::pair<int, int> cases[] = {{126, 1}, {127, 1}, {133, 0}, {0, 0}, {186, 0}};
    for (const auto& [id, answer] : cases) {
        std::unique_ptr<CZEEIFFilter> filter(ZE_NewVideoEffectFilter(id, Engine()));
        ASSERT_NE(filter, nullptr) << id;
        EXPECT_EQ(filter->SnapshotValues(nullptr), answer) << id;
    }
}

TEST_F(Effects, TheTransformsScaleReadsOneWhereItsFilterDoesNotAnswer)
{
    // Its own engine filter answers the scale.
    std::unique_ptr<CZEEIFFilter> made(ZE_NewVideoEffectFilter(2, Engine()));
    ASSERT_NE(made, nullptr);
    // The unchecked cast relies on the factory making this class for id 2.
    auto& transform = static_cast<CZEEIFVEFTransform&>(*made);
    ASSERT_EQ(transform.SetFloatValue101(1.75f), 1);
    EXPECT_FLOAT_EQ(transform.GetScale(), 1.75f);

    // Over a flip's engine filter, which knows no id 101, it reads 1.0 in
    // the accessor, the snapshot and the save alike.
    CZEEIFVEFTransform over(2, Engine(), Engine()->CreateFilter(1, 2));
    ASSERT_NE(over.GetFilter(), nullptr);
    float probe = -1;
    // Confirms the premise: if the flip's filter did answer id 101, the 1.0 below would prove
    // nothing about the fallback.
    ASSERT_FALSE(over.GetFilter()->GetValue(101, &probe));
    EXPECT_FLOAT_EQ(over.GetScale(), 1.0f);
    CZEValueData values;
    ASSERT_EQ(over.SnapshotValues(&values), 1);
    ASSERT_NE(values.Find(101), nullptr);
    EXPECT_EQ(values.Find(101)->GetType(), ZE_VALUE_FLOAT);
    EXPECT_FLOAT_EQ(*static_cast<const float*>(values.Find(101)->GetValueAddress()), 1.0f);
    XmlElement saved("CRFilter");
    over.SaveXml(saved.get());
    // The default of -1 keeps a missing attribute from passing as 1.0.
    EXPECT_FLOAT_EQ(saved.raw->FloatAttribute("VID101", -1), 1.0f);
}

TEST_F(Effects, WarholAndColoramaReadTheirEntriesByIndex)
{
    std::unique_ptr<CZEEIFFilter> made(ZE_NewVideoEffectFilter(71, Engine()));
    ASSERT_NE(made, nullptr);
    auto& warhol = static_cast<CZEEIFVEFWarhol&>(*made);
    // Colour i lives under engine id 103 + i, so sixteen of them fill 103 to 118. Index 16 would
    // reach 119, another of this class's values, and so must answer 0.
    for (int i = 0; i < 16; ++i) {
        const int colour = 0x102030 + i;
        warhol.GetFilter()->SetValue(103 + i, &colour);
    }
    EXPECT_EQ(warhol.GetColor(0), 0x102030);
    EXPECT_EQ(warhol.GetColor(15), 0x102030 + 15);
    EXPECT_EQ(warhol.GetColor(16), 0);

    std::unique_ptr<CZEEIFFilter> madeRamp(ZE_NewVideoEffectFilter(187, Engine()));
    ASSERT_NE(madeRamp, nullptr);
    auto& colorama = static_cast<CZEEIFVEFColorama&>(*madeRamp);
    // Stop i has its position under 105 + i and its colour under 115 + i. The values differ per
    // index, so reading a neighbour would show: position 9 is 91.
    for (int i = 0; i < 10; ++i) {
        const int position = 10 * i + 1, colour = 0x400000 + i;
        colorama.GetFilter()->SetValue(105 + i, &position);
        colorama.GetFilter()->SetValue(115 + i, &colour);
    }
    struct Case {
        int index;
        int value;
        int colour;
    } cases[] = {{0, 1, 0x400000}, {9, 91, 0x400009}, {10, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(colorama.GetValueEntry(c.index), c.value);
        EXPECT_EQ(colorama.GetColorEntry(c.index), c.colour);
    }
    EXPECT_EQ(colorama.SetValueEntry(3, 55), 1);
    EXPECT_EQ(colorama.GetValueEntry(3), 55);
    // An index past the stops would land on the first colour: refused.
    EXPECT_EQ(colorama.SetValueEntry(10, 77), 0);
    EXPECT_EQ(colorama.GetColorEntry(0), 0x400000);
}
