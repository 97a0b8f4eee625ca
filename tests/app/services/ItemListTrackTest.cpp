// The item list's hit tests, hot item, drawing walk, view rectangle and the
// owner's parent notice, over a real owner window.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "QFItemList.h"
#include "QFListWnd.h"
#include "ZEWnd.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

// Instead of painting, notes the left edge at which the list wants it drawn. All items write to
// one vector of the test, which must outlive them.
class DrawnItem : public CQFListItem {
public:
    DrawnItem(int left, std::vector<int>* drawn) : m_left(left), m_drawn(drawn) {}
    void GetRange(int& left, int& right) const override
    {
        left = m_left;
        right = m_left + 10;
    }
    void Draw(gdi::Dc*, const ui::RECT& rect) const override { m_drawn->push_back(rect.left); }

private:
    int m_left;
    std::vector<int>* m_drawn;
};

// Gives the view uneven margins, so that a mix-up of top and bottom shows, and records the x of
// each hit passed on by the list.
class MarginList : public CQFItemList {
public:
    using CQFItemList::CQFItemList;
    void GetMargins(int& top, int& bottom) const override
    {
        top = 3;
        bottom = 2;
    }
    void OnTrackHit(ui::POINT point) override { hits.push_back(point.x); }
    std::vector<int> hits;
};

} // namespace

TEST(ItemListTracking, HitHotDrawAndNotify)
{
    ui::testkit::EnsureApp();
    auto parent = std::make_unique<ui::testkit::SpyParent>();
    CQFListWnd owner;
    const ui::RECT rect {0, 0, 100, 25};
    ASSERT_TRUE(ZE_CreateWndOfClassPrefix(&owner, u"CZELISTCTRL", ui::WS_CHILD | ui::WS_VISIBLE, &rect, parent.get(), 7));
    std::vector<int> drawn;
    {
        // The list lives in an inner block and is gone before its owner window is destroyed below.
        MarginList list(&owner);
        for (int i = 0; i < 15; ++i)
            list.InsertItem(-1, new DrawnItem(i * 10, &drawn), false, false);
        EXPECT_EQ(list.UpdateViewRect(), 3);
        EXPECT_EQ(list.m_rcView.top, 3);
        // The window is 25 high, less the bottom margin of 2; with the top margin of 3 the view
        // spans 3 to 23.
        EXPECT_EQ(list.m_rcView.bottom, 23);
        EXPECT_EQ(list.m_rcView.right, 100);

        CQFItemSelect hit;
        EXPECT_EQ(list.HitTest(ui::POINT {15, 10}, hit), 1);
        EXPECT_EQ(hit.index, 1);
        EXPECT_EQ(list.HitTest(ui::POINT {150, 10}, hit), 0); // outside the view
        EXPECT_EQ(list.HitTest(ui::POINT {15, 1}, hit), 0);   // in the top margin
        // A miss resets the result, so the index 1 of the earlier hit is not left standing.
        EXPECT_EQ(hit.index, -1);

        bool changed = false;
        EXPECT_EQ(list.UpdateHot(ui::POINT {25, 10}, changed), 1);
        EXPECT_TRUE(changed);
        EXPECT_TRUE(list.m_items[2]->m_nFlags & CQFListItem::FLAG_HOT);
        // Still over item 2, so nothing changes. The flag is written by each call, and the caller
        // need not reset it.
        list.UpdateHot(ui::POINT {25, 12}, changed);
        EXPECT_FALSE(changed);
        list.UpdateHot(ui::POINT {45, 10}, changed);
        EXPECT_TRUE(changed);
        EXPECT_FALSE(list.m_items[2]->m_nFlags & CQFListItem::FLAG_HOT);
        EXPECT_TRUE(list.m_items[4]->m_nFlags & CQFListItem::FLAG_HOT);
        // y = 24 lies in the bottom margin, below the view's end at 23, although x is still over
        // item 4.
        list.UpdateHot(ui::POINT {45, 24}, changed); // nothing: the hot item goes
        EXPECT_TRUE(changed);
        EXPECT_EQ(list.m_hot.item, nullptr);

        EXPECT_EQ(list.TrackMouseDown(ui::POINT {55, 10}), 1);
        EXPECT_EQ(list.hits, std::vector<int> {55});

        // The drawing walk stops at the first item beyond the view.
        list.m_nOffset = -20;
        list.UpdateTopIndex();
        EXPECT_EQ(list.m_nTopIndex, 1);
        list.DrawItems(nullptr);
        EXPECT_EQ(drawn.front(), -10);
        EXPECT_EQ(drawn.back(), 100);
        EXPECT_EQ(drawn.size(), 12u); // items 1..12; item 13 starts at 110

        // Drops what the parent received during the earlier steps, so that exactly one notice can
        // be expected.
        parent->Clear();
        list.NotifyOwnerParent();
        const auto notes = parent->Of(ui::ZE_CTRL_NOTIFY);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].wParam, 4u);
        EXPECT_EQ(notes[0].lParam, reinterpret_cast<ui::LPARAM>(&owner));
        // The parent is not cleared in between: a count that stays at 1 shows that the second call
        // sent nothing.
        list.m_nFlags |= CQFItemList::FLAG_NO_NOTIFY;
        list.NotifyOwnerParent();
        EXPECT_EQ(parent->Of(ui::ZE_CTRL_NOTIFY).size(), 1u);
        EXPECT_EQ(list.QueryOwner(0), 0);
    }
    owner.DestroyWindow();
}
