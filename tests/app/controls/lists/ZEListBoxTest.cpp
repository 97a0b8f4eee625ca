// The skinned list box: extra records only while in step, the icon and its
// click (press and release on the same item's icon), the right-hand column.
#include <gtest/gtest.h>

#include "ZEListBox.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class ZEListBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 200);
        list = std::make_unique<CZEListBox>();
        // Set before Create, because a list with fixed owner-drawn items settles its item height
        // while the window is being created.
        list->m_nFixedItemHeight = 30;
        ASSERT_TRUE(list->Create(WS_VISIBLE | kit::LBS_OWNERDRAWFIXED | kit::LBS_HASSTRINGS, RECT{0, 0, 280, 150},
                                 spy.get(), 6));
        // Without hot tracking the hovered item and its icon, on which the icon click tests rely,
        // would not be followed.
        list->EnableHotTracking();
        QImage icon(12, 12, QImage::Format_ARGB32_Premultiplied);
        icon.fill(QColor(0xF2, 0x36, 0x56));
        // The same picture serves all three places, so these tests tell the icon's states by the
        // list's flags and not by its colours.
        list->SetIcons(icon, icon, icon);
    }
    void TearDown() override
    {
        list.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    LPARAM At(POINT p) const { return MAKELPARAM(p.x, p.y); }
    // Takes the position from the list's own IconRect, so the tests follow the layout if the icon
    // moves.
    POINT IconCentre(int index) const
    {
        const RECT r = list->IconRect(index);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The lParam of each icon notification is the item's index. The messages are posted, so drain
    // the queue before calling this.
    std::vector<LPARAM> IconClicks() const
    {
        std::vector<LPARAM> indexes;
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY2))
            indexes.push_back(m.lParam);
        return indexes;
    }

    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZEListBox> list;
};

// In step means as many records as strings. AddItem adds one of each, even for a null extra, while
// AddString adds a string alone and makes it 3 against 2. From then on a record could belong to
// the wrong item, so lookups return null.
TEST_F(ZEListBoxTest, RecordsCountOnlyWhileInStep)
{
    EXPECT_EQ(list->SendMessage(kit::LB_GETITEMHEIGHT), 30);
    CZESubListItem extra{u"right", 1};
    list->AddItem(u"one", &extra);
    list->AddItem(u"two", nullptr);
    ASSERT_NE(list->GetItemExtra(0), nullptr);
    EXPECT_EQ(list->GetItemExtra(0)->strText, u"right");
    EXPECT_EQ(list->GetItemExtra(1), nullptr);
    list->AddString(u"three"); // out of step from now on
    EXPECT_FALSE(list->RecordsInStep());
    EXPECT_EQ(list->GetItemExtra(0), nullptr);
    // Ignored while out of step: record 0 is still there once the counts match again.
    list->SetItemExtra(0, nullptr, true);
    list->DeleteString(2);
    EXPECT_NE(list->GetItemExtra(0), nullptr); // in step again, untouched
    // An index past the end gives null as well.
    EXPECT_EQ(list->GetItemExtra(7), nullptr);
}

TEST_F(ZEListBoxTest, AnIconClickIsReportedOnlyOnTheSameItemsIcon)
{
    // The number after the text decides whether the item shows an icon: 1 does, 0 does not.
    CZESubListItem withIcon{u"A", 1}, noIcon{u"B", 0};
    list->AddItem(u"first", &withIcon);
    list->AddItem(u"second", &withIcon);
    list->AddItem(u"third", &noIcon);
    const POINT icon0 = IconCentre(0);
    // The move comes first, as it sets the hot item and the icon's hover flag before the press.
    list->SendMessage(WM_MOUSEMOVE, 0, At(icon0));
    EXPECT_EQ(list->GetHotItem(), 0);
    EXPECT_TRUE(list->m_bIconHovered);
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(icon0));
    EXPECT_TRUE(list->m_bIconPressed);
    list->SendMessage(WM_LBUTTONUP, 0, At(icon0));
    testkit::DrainPosted();
    EXPECT_EQ(IconClicks(), (std::vector<LPARAM>{0}));
    EXPECT_EQ(spy->Of(ZE_CTRL_NOTIFY2).front().wParam, 0u);
    // Pressed on item 0's icon, released on item 1's: nothing.
    spy->Clear();
    list->SendMessage(WM_MOUSEMOVE, 0, At(icon0));
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(icon0));
    // The release is on an icon too, but another item's; both ends of the click must be on the
    // same item.
    list->SendMessage(WM_LBUTTONUP, 0, At(IconCentre(1)));
    testkit::DrainPosted();
    EXPECT_TRUE(IconClicks().empty());
    // An item whose number is 0 has no icon to hover.
    list->SendMessage(WM_MOUSEMOVE, 0, At(IconCentre(2)));
    EXPECT_EQ(list->GetHotItem(), 2);
    EXPECT_FALSE(list->m_bIconHovered);
}

// Item 1 covers y 30 to 60 in the 280-wide list, and its bar spans x 10 to 270 and ends at y 55.
// So (140, 34) is inside it, while (5, 45) and (140, 58) show the background.
TEST_F(ZEListBoxTest, TheSelectedItemIsARoundedBar)
{
    // Given a known value so that background pixels can be told from the bar's 0x353535.
    list->m_clrBack = 0x222222;
    CZESubListItem extra{u"right", 0};
    list->AddItem(u"first", &extra);
    list->AddItem(u"second", nullptr);
    list->SetCurSel(1);
    const QImage shot = testkit::Render(*list);
    EXPECT_EQ(shot.pixel(140, 30 + 4) & 0xFFFFFF, 0x353535u);  // inside the bar
    EXPECT_EQ(shot.pixel(5, 30 + 15) & 0xFFFFFF, 0x222222u);   // 10 in from the sides: background
    EXPECT_EQ(shot.pixel(140, 30 + 28) & 0xFFFFFF, 0x222222u); // 5 above the bottom: background
    EXPECT_EQ(shot.pixel(140, 4) & 0xFFFFFF, 0x222222u);       // an item not selected
}

} // namespace
