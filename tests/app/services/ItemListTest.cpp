// The item list's selection engine and the selection ranges.
#include <gtest/gtest.h>

#include "QFItemList.h"

namespace {

// An item 10 units wide at a fixed place. Fill sets them edge to edge, item i covering i * 10 to i
// * 10 + 10.
class Item : public CQFListItem {
public:
    explicit Item(int left) : m_left(left) {}
    void GetRange(int& left, int& right) const override
    {
        left = m_left;
        right = m_left + 10;
    }

private:
    int m_left;
};

void Fill(CQFItemList& list, int count)
{
    for (int i = 0; i < count; ++i)
        list.InsertItem(-1, new Item(i * 10), false, false);
}

// Builds the selection argument for an item; the index must exist, as the item is fetched from the
// list.
CQFItemSelect At(CQFItemList& list, int index) { return CQFItemSelect {index, 0, list.m_items[index]}; }

std::vector<std::pair<int, int>> Ranges(CQFItemList& list)
{
    std::vector<std::pair<int, int>> out;
    for (auto& r : list.m_selection)
        out.emplace_back(r->first, r->last);
    return out;
}

// Reads the flags of the items, while Ranges reads the list of ranges. The selection is kept in
// both places, so the tests compare both to see that they agree.
std::vector<int> Selected(CQFItemList& list)
{
    std::vector<int> out;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.m_items[i]->m_nFlags & CQFListItem::FLAG_SELECTED)
            out.push_back(i);
    return out;
}

} // namespace

TEST(ItemList, ToggleSplitsItsRange)
{
    CQFItemList list;
    Fill(list, 10);
    ASSERT_EQ(list.SetSelection(At(list, 2), 0x22, false), 1);
    // Extending runs from the anchor, 2, to the given item, 6; the anchor itself stays where it
    // was.
    ASSERT_EQ(list.SetSelection(At(list, 6), 0x08, false), 1);
    EXPECT_EQ(Ranges(list), (std::vector<std::pair<int, int>> {{2, 6}}));
    EXPECT_EQ(list.m_nAnchor, 2);
    EXPECT_EQ(list.m_nLast, 6);

    // Taking 4 out of 2..6 leaves 2..3 and 5..6. The anchor, the last index and the current item
    // all go to 6, the end of the second part, and not to the item that was toggled.
    ASSERT_EQ(list.SetSelection(At(list, 4), 0x10, false), 1);
    EXPECT_EQ(Ranges(list), (std::vector<std::pair<int, int>> {{2, 3}, {5, 6}}));
    EXPECT_EQ(list.m_nAnchor, 6);
    EXPECT_EQ(list.m_nLast, 6);
    EXPECT_EQ(Selected(list), (std::vector<int> {2, 3, 5, 6}));
    EXPECT_EQ(list.m_current.index, 6);

    // Toggling an end keeps one part; toggling outside adds nothing by itself.
    ASSERT_EQ(list.SetSelection(At(list, 6), 0x10, false), 1);
    EXPECT_EQ(Ranges(list), (std::vector<std::pair<int, int>> {{2, 3}, {5, 5}}));
    EXPECT_EQ(list.m_nLast, 5);
}

TEST(ItemList, ReplaceAddExtendAndClear)
{
    CQFItemList list;
    Fill(list, 8);
    // Throughout these tests SetSelection returns 1 when it changed something and 0 when it did
    // not.
    ASSERT_EQ(list.SetSelection(At(list, 3), 0x24, false), 1);
    // The single current item clicked again with 0x20 alone: nothing changes.
    EXPECT_EQ(list.SetSelection(At(list, 3), 0x20, false), 0);
    ASSERT_EQ(list.SetSelection(At(list, 5), 0x42, false), 1);
    EXPECT_EQ(list.SetSelection(At(list, 5), 0x42, false), 0); // the same range again
    EXPECT_EQ(list.SetSelection(At(list, 6), 0x40, false), 0);  // adding needs a set bit
    EXPECT_EQ(Selected(list), (std::vector<int> {3, 5}));
    CVXArray<int> indexes;
    EXPECT_EQ(list.m_selection.ToIndexArray(indexes), 2);

    // Select all (no anchor before), then extend: from index 0.
    ASSERT_EQ(list.SetSelection(At(list, 0), 0, false), 1);
    // Selecting all stores ALL_ITEMS as the anchor and no real index. The extension below must
    // treat that as 0, giving 0..4 and clearing the flags of items 5 to 7.
    ASSERT_EQ(list.SetSelection(At(list, 0), 0x01, false), 1);
    EXPECT_EQ(list.m_nAnchor, CQFItemList::ALL_ITEMS);
    EXPECT_EQ(Selected(list).size(), 8u);
    ASSERT_EQ(list.SetSelection(At(list, 4), 0x08, false), 1);
    EXPECT_EQ(Ranges(list), (std::vector<std::pair<int, int>> {{0, 4}}));
    EXPECT_EQ(Selected(list), (std::vector<int> {0, 1, 2, 3, 4}));

    ASSERT_EQ(list.SetSelection(At(list, 4), 0, false), 1);
    EXPECT_TRUE(list.m_selection.IsEmpty());
    EXPECT_TRUE(Selected(list).empty());
    EXPECT_EQ(list.m_nAnchor, -1);
    EXPECT_EQ(list.SetSelection(At(list, 2), 0x100, false), 0);
}

TEST(ItemList, InsertAndChangesClearTheSelection)
{
    CQFItemList list;
    Fill(list, 5);
    EXPECT_EQ(list.InsertItem(0, nullptr, false, false), -1);
    ASSERT_EQ(list.SelectItem(1, false), 1);
    // With five items the highest index is 4, so 5 is refused.
    EXPECT_EQ(list.SelectItem(5, false), 0);
    // The new item goes in behind the selected one, whose index does not change, yet the selection
    // is dropped.
    EXPECT_EQ(list.InsertItem(2, new Item(15), false, false), 2);
    EXPECT_TRUE(list.m_selection.IsEmpty());
    EXPECT_TRUE(Selected(list).empty());

    ASSERT_EQ(list.SetSelection(At(list, 1), 0x22, false), 1);
    ASSERT_EQ(list.SetSelection(At(list, 3), 0x08, false), 1);
    // Items 1 to 3 are selected and the change at 5 lies behind them all; they are cleared even
    // so.
    EXPECT_EQ(list.AdjustSelectionOnChange(5), 1); // more than one selected: all cleared
    EXPECT_TRUE(list.m_selection.IsEmpty());
    EXPECT_TRUE(Selected(list).empty());

    // One selected item after the removed one moves down.
    ASSERT_EQ(list.SelectItem(3, false), 1);
    // Only the selection is moved, from 3 to 2. The list itself keeps its six items, which the
    // index of 4 below depends on.
    EXPECT_EQ(list.AdjustSelectionOnChange(1), 1);
    EXPECT_EQ(list.m_current.index, 2);
    EXPECT_EQ(Ranges(list), (std::vector<std::pair<int, int>> {{2, 2}}));

    // The left edges are now 0, 10, 15, 20, 30 and 40, because of the item inserted at 15. Item 3
    // ends at 30, short of 35, so item 4 comes first.
    list.m_nOffset = -35;
    list.UpdateTopIndex();
    EXPECT_EQ(list.m_nTopIndex, 4); // the first right edge at or after 35: item 4 (30..40)
    list.RemoveAll();
    EXPECT_EQ(list.m_nTopIndex, -1);
}

TEST(SelRangeList, NormalizedIndexes)
{
    CQFSelRangeList ranges;
    ranges.AddTail(new CQFSelRange {5, 6});
    // The null range is ignored; it adds nothing to the count of 4 below.
    ranges.AddTail(nullptr);
    ranges.InsertAfter(ranges.end(), new CQFSelRange {1, 2});
    EXPECT_FALSE(ranges.IsNormalized());
    CVXArray<int> indexes;
    // Asking for the indexes also sorts the list itself: 5..6 and 1..2 change places, and
    // IsNormalized turns true afterwards.
    EXPECT_EQ(ranges.ToIndexArray(indexes), 4);
    ASSERT_EQ(indexes.GetCount(), 4);
    EXPECT_EQ(indexes[0], 1);
    EXPECT_EQ(indexes[1], 2);
    EXPECT_EQ(indexes[2], 5);
    EXPECT_EQ(indexes[3], 6);
    EXPECT_TRUE(ranges.IsNormalized());
    // Placing 9..9 behind the first range puts it before 5..6, which breaks the order again.
    ranges.InsertAfter(ranges.begin(), new CQFSelRange {9, 9});
    EXPECT_FALSE(ranges.IsNormalized());
    CQFSelRangeList empty;
    EXPECT_EQ(empty.ToIndexArray(indexes), 0);
}
