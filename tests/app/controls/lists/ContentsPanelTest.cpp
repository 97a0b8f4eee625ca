// The contents panel: null items ignored, the content height per width, a
// click on a tile reported with its item (the selection dropped unless kept),
// the list codes as record kinds. The drop guide: its mode from the option,
// a single Init, the place record, drop rectangles only while active, a new
// target resetting it, the hot spot moved to the pointer, and what it paints.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEContentsPannel.h"
#include "ZEDropGuideCtrl.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Hosts the panel in a spy parent and works it through real window messages. Fill adds items and
// wipes the setup's traffic, ClickTile sends mouse messages to the inner list, and Records picks
// out what the panel then reported to its parent. A test that calls Fill or Clear after an action
// loses that action's records.
class ContentsPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        m_spy.ShowWindow(SW_SHOW);
        ASSERT_TRUE(ZE_CreateZEWnd(&m_panel, WS_CHILD | WS_VISIBLE, nullptr, &m_spy, 7));
        m_panel.MoveWindow(0, 0, 560, 400);
    }
    void TearDown() override
    {
        // A test that stops between button down and button up would leave the mouse captured for
        // the next one. The queue is drained here, while the panel and the spy still exist,
        // because the fixture's members are destroyed after TearDown.
        if (GetCapture())
            ReleaseCapture();
        testkit::DrainPosted();
    }
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The panel takes ownership: it keeps the item in a smart pointer in m_items, so the
            // test must not delete it.
            auto* item = new CZEItemData(1);
            item->SetName(u"Item");
            m_panel.AddItem(item);
        }
        // The owner lays the panel out again for its new height.
        m_panel.SendMessage(WM_SIZE, 0, MAKELPARAM(560, 400));
        // The tiles are placed before any click, since ClickTile takes its position from
        // GetItemRect.
        m_panel.GetList()->UpdateLayout(true);
        m_spy.Clear();
    }
    void ClickTile(int index)
    {
        CZEObjListCtrl* list = m_panel.GetList();
        const RECT r = list->GetItemRect(index);
        // Centred across and a third of the way down, in the list's client coordinates: a 110 ×
        // 103 tile at (10, 10) is hit at (65, 44). Down and up use the same point, so the click
        // cannot turn into a drag.
        const LPARAM at = MAKELPARAM(r.left + r.Width() / 2, r.top + r.Height() / 3);
        list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        list->SendMessage(WM_LBUTTONUP, 0, at);
    }
    // Returns copies, so a later m_spy.Clear() does not touch them. The code 26 must match the one
    // m_spy is constructed with.
    std::vector<testkit::SpyMessage> Records() const
    {
        std::vector<testkit::SpyMessage> records;
        for (const auto& m : m_spy.Of(ZE_CTRL_NOTIFY))
            if (m.wParam == 26)
                records.push_back(m);
        return records;
    }

    // Members are destroyed in reverse order: the panel goes before its parent window, and the
    // resources outlive both.
    CZEUIResources m_resources;
    testkit::SpyParent m_spy{{26}, 700, 500};
    CZEContentsPannel m_panel;
};

TEST_F(ContentsPanelTest, ThePanelShowsItsItemsAsTilesAndIgnoresNullItems)
{
    CZEObjListCtrl* list = m_panel.GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_nViewMode, 5);
    EXPECT_EQ(list->m_clrBack, 0x222222u);
    EXPECT_EQ(m_panel.m_nTitleId, 6035u);
    EXPECT_TRUE(m_panel.m_header.GetSafeHwnd());
    m_panel.AddItem(nullptr);
    EXPECT_TRUE(m_panel.m_items.empty());
    EXPECT_EQ(list->GetItemCount(), 0);
    Fill(3);
    EXPECT_EQ(m_panel.m_items.size(), 3u);
    EXPECT_EQ(list->GetItemCount(), 3);
    // The list's entry points at the same object the panel owns, which is why the click tests can
    // compare a record's pointer with m_items.
    EXPECT_EQ(list->GetItem(2)->m_pData, m_panel.m_items[2].get());
}

TEST_F(ContentsPanelTest, TheContentHeightCountsTheColumnsThatFitTheWidth)
{
    CZEObjListCtrl* list = m_panel.GetList();
    // Plain numbers replace the control's own geometry, so the expected heights hold at every
    // process scale.
    const auto geometry = [&] {
        m_panel.m_nLeftMargin = 10;
        list->m_itemSize = SIZE{110, 103};
        list->m_gap = SIZE{0, 0};
        list->m_nLeftMargin = 0;
        list->m_nMargin = 10;
    };
    geometry();
    EXPECT_EQ(m_panel.GetContentHeight(500), 20); // no items: the margins
    for (int i = 0; i < 7; ++i)
        m_panel.m_items.emplace_back(new CZEItemData(1)); // the height reads the panel's items
    // The width less the panel's left margin (10) is what the tiles must
    // stay left of.
    const struct {
        // The height is 20 for the margins, plus 103 per row, plus gapY between rows. At width 500
        // with gapX 20 the limit is 490: three columns end at 110 + 2 × 130 = 370, a fourth would
        // end at 500. Seven items then need three rows and two gaps, 20 + 309 + 12 = 341.
        int width, gapX, gapY, height;
    } cases[] = {
        {500, 0, 0, 20 + 2 * 103},         // 440 < 490: 4 columns, 2 rows
        {450, 0, 0, 20 + 3 * 103},         // 440 reaches 440: 3 columns
        {120, 0, 0, 20 + 7 * 103},         // one column
        {60, 0, 5, 20 + 7 * 103 + 6 * 5},  // narrower than a tile: still one
        {500, 20, 6, 20 + 3 * 103 + 2 * 6}, // 110 + 3 × 130 = 500: 3 columns
    };
    for (const auto& c : cases) {
        list->m_gap = SIZE{c.gapX, c.gapY};
        EXPECT_EQ(m_panel.GetContentHeight(c.width), c.height) << c.width << "/" << c.gapX;
    }
    list->m_gap = SIZE{0, 0};
    // This height follows the column count the list currently holds, not a width passed in: seven
    // items in two columns make four rows, the last one half full.
    list->m_nColumns = 2;
    EXPECT_EQ(m_panel.GetCurrentContentHeight(), 20 + 4 * 103);
}

TEST_F(ContentsPanelTest, AClickOnATileReportsItsItemAndDropsTheSelectionUnlessKept)
{
    Fill(4);
    CZEObjListCtrl* list = m_panel.GetList();
    for (int keep : {0, 1}) {
        m_panel.m_bKeepSelection = keep;
        // Each pass starts without a selection, so what the second one finds selected comes from
        // its own click.
        list->DropSelection(-1, true);
        m_spy.Clear();
        ClickTile(2);
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u) << keep;
        // The record is sent, not posted, so it has arrived when ClickTile returns and no drain is
        // needed.
        EXPECT_FALSE(records[0].posted);
        EXPECT_EQ(records[0].kind, ZE_CONTENTS_KIND_ITEM);
        EXPECT_EQ(records[0].sender, static_cast<void*>(static_cast<Wnd*>(&m_panel)));
        // The item is reported even when the selection is dropped, so the panel has to read the
        // current item before it clears it.
        EXPECT_EQ(records[0].valuePointer, m_panel.m_items[2].get());
        EXPECT_EQ(list->m_current.item != nullptr, keep == 1) << keep;
        std::vector<int> selected;
        list->GetSelectedIndices(selected);
        EXPECT_EQ(selected.empty(), keep == 0) << keep;
    }
}

TEST_F(ContentsPanelTest, TheListsCodesBecomeRecordKindsAndOthersAreIgnored)
{
    Fill(3);
    CZEObjListCtrl* list = m_panel.GetList();
    // Code 4 comes first in the table and is the click, which would drop the selection; the later
    // rows still need tile 1 as the current one.
    m_panel.m_bKeepSelection = 1;
    list->SelectItem(1, 0x24, false);
    ASSERT_NE(list->m_current.item, nullptr);
    const struct {
        WPARAM code;
        int32_t kind; // 0: nothing reaches the owner
    } cases[] = {{4, 1}, {19, 16}, {20, 29}, {21, 0}, {3, 0}, {11, 0}};
    for (const auto& c : cases) {
        m_spy.Clear();
        // The answer is 1 for the ignored codes too, so the return value does not tell whether a
        // record was sent.
        EXPECT_EQ(m_panel.SendMessage(ZE_CTRL_NOTIFY, c.code, LPARAM(static_cast<Wnd*>(list))), 1) << c.code;
        const auto records = Records();
        if (!c.kind) {
            EXPECT_TRUE(records.empty()) << c.code;
            continue;
        }
        ASSERT_EQ(records.size(), 1u) << c.code;
        EXPECT_EQ(records[0].kind, c.kind);
        EXPECT_EQ(records[0].valuePointer, m_panel.m_items[1].get());
    }
    // Without a current tile the record carries no item.
    list->DropSelection(-1, true);
    m_spy.Clear();
    // The record still goes out, so an owner must expect a null item pointer with this kind.
    m_panel.SendMessage(ZE_CTRL_NOTIFY, 19, LPARAM(static_cast<Wnd*>(list)));
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].valuePointer, nullptr);
}

TEST_F(ContentsPanelTest, TheHeaderShowsItsWholeTitle)
{
    // With fonts the header is as wide as arrow, gap and title: the title
    // must not be cut to an ellipsis by side insets.
    ZE_CreateUIFontCache();
    {
        // A panel of its own, because m_panel was created in SetUp before the font cache existed.
        // The inner block destroys it before the cache is released.
        CZEContentsPannel panel;
        ASSERT_TRUE(ZE_CreateZEWnd(&panel, WS_CHILD | WS_VISIBLE, nullptr, &m_spy, 8));
        panel.MoveWindow(0, 0, 400, 200);
        RECT header;
        panel.m_header.GetWindowRect(&header);
        const int titleWidth = ZE_GetUITextWidthById(6035);
        // A title of no width would let the next check pass without showing anything about the
        // text.
        ASSERT_GT(titleWidth, S(20));
        EXPECT_EQ(header.Width(), S(20) + S(6) + titleWidth);
        const QImage shot = testkit::Render(panel.m_header.GetSafeHwnd());
        // Right of the arrow: the title's letters, not three dots.
        int lit = 0;
        // Counts the bright pixels from just right of the arrow to the header's end. Three dots
        // would light far fewer than a whole title does.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = S(22); x < header.Width(); ++x)
                lit += qGray(shot.pixel(x, y)) > 0x60;
        EXPECT_GT(lit, 25) << lit;
    }
    ZE_ReleaseUIFontCache();
}

TEST_F(ContentsPanelTest, SuspendingTheContentStopsTheListsRedraw)
{
    CZEObjListCtrl* list = m_panel.GetList();
    // True suspends drawing here: it sets the list's no-redraw flag, and false clears it.
    m_panel.SetContentRedraw(true);
    EXPECT_TRUE(list->m_nFlags & ZE_OBJ_NO_REDRAW);
    m_panel.SetContentRedraw(false);
    EXPECT_FALSE(list->m_nFlags & ZE_OBJ_NO_REDRAW);
}

// ---- the drop guide ----

class OptionStore : public CZESettingStore {
public:
    // Writes to value just for section 5, key 8, and then only while held is set. Otherwise the
    // caller's value stays as it was, which stands for an option that is not stored.
    void GetValue(int section, int key, uint8_t& value) const override
    {
        if (section == 5 && key == 8 && held)
            value = option;
    }
    void GetValue(int, int, CVXWString&) const override {}
    bool held = true;
    uint8_t option = 0;
};

class DropGuideTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    // The host sits away from the screen's origin, so screen and host coordinates differ.
    // SWP_NOSIZE keeps its size despite the zeros.
    void SetUp() override { m_host.SetWindowPos(nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }
    void TearDown() override
    {
        // The store is a local of the test and already gone, so the global pointer must not
        // survive into the next test.
        ZE_SetSettingStore(nullptr);
        testkit::DrainPosted();
    }
    // A guide 40 × 60 at (300, 200) over a drop area (100, 100)-(500, 400).
    void Make(CZEDropGuideCtrl& guide, bool picture = true)
    {
        const RECT rect{300, 200, 340, 260};
        ASSERT_TRUE(guide.CreateLayer(&rect, &m_host, true));
        // Must be set before Init, which makes the drop contents window from it; without an area
        // m_pDropContents stays null.
        guide.m_rcScreenArea = RECT{100, 100, 500, 400};
        guide.Init(2, 0, picture);
    }

    CZEUIResources m_resources;
    testkit::SpyParent m_host{{}, 600, 400};
};

TEST_F(DropGuideTest, TheModeComesFromTheOptionWhenNoneIsGiven)
{
    OptionStore store;
    ZE_SetSettingStore(&store);
    const struct {
        // Mode 0 asks the option: 1 gives 3, 2 gives 4, and an unknown or missing value gives 2. A
        // mode other than 0 wins over the option, as in the last two rows.
        int mode;
        bool held;
        uint8_t option;
        int expected;
    } cases[] = {{0, true, 1, 3}, {0, true, 2, 4}, {0, true, 0, 2}, {0, true, 9, 2},
                 {0, false, 1, 2}, {4, true, 1, 4}, {3, true, 2, 3}};
    for (const auto& c : cases) {
        store.held = c.held;
        store.option = c.option;
        CZEDropGuideCtrl guide;
        EXPECT_EQ(guide.GetPlaceData(), nullptr);
        guide.Init(c.mode, 0, false);
        EXPECT_EQ(guide.m_nMode, c.expected) << c.mode << "/" << int(c.option);
        EXPECT_EQ(guide.m_nFlags, CZEDropGuideCtrl::FLAG_INITIALISED | CZEDropGuideCtrl::FLAG_DROP_RECT);
        // A second Init changes nothing.
        guide.Init(c.expected == 2 ? 3 : 2, 0, true);
        EXPECT_EQ(guide.m_nMode, c.expected);
        EXPECT_FALSE(guide.m_nFlags & CZEDropGuideCtrl::FLAG_PICTURE);
        // The place record: made once, index -1 and 0.
        CZEFieldPlaceData* place = guide.GetPlaceData();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->m_nIndex, -1);
        EXPECT_EQ(place->m_nValue, 0);
        EXPECT_EQ(guide.GetPlaceData(), place);
        EXPECT_EQ(guide.m_pDropContents, nullptr); // no screen area
    }
}

TEST_F(DropGuideTest, DropRectanglesAreTakenOnlyWhileActiveAndANewTargetResets)
{
    CZEDropGuideCtrl guide;
    Make(guide);
    ASSERT_NE(guide.m_pDropContents, nullptr);
    CZEDropContentsWnd& contents = *guide.m_pDropContents;
    RECT area;
    contents.GetWindowRect(&area);
    EXPECT_EQ(area.left, 100);
    EXPECT_EQ(area.Width(), 400);
    guide.SetDropRect(RECT{150, 150, 250, 200});
    EXPECT_TRUE(contents.m_rects.empty()); // inactive
    guide.m_bActive = 1;
    guide.SetDropRect(RECT{150, 150, 250, 200});
    // Replaces the first rectangle instead of adding to it. The stored one is relative to the drop
    // area: screen (200, 120) less the area's corner (100, 100) is (100, 20).
    guide.SetDropRect(RECT{200, 120, 260, 180});
    ASSERT_EQ(contents.m_rects.size(), 1u);
    EXPECT_EQ(contents.m_rects[0].left, 100);
    EXPECT_EQ(contents.m_rects[0].top, 20);
    EXPECT_EQ(contents.m_rects[0].right, 160);
    EXPECT_EQ(contents.m_rects[0].bottom, 80);
    // The current target again keeps index and rectangles.
    int target = 0, other = 0;
    guide.SetTarget(&target);
    // The first SetTarget was itself a change of target and cleared the active state, so it is set
    // again before a rectangle can be taken.
    guide.m_bActive = 1;
    guide.SetDropRect(RECT{200, 120, 260, 180});
    guide.MoveTo(320, 5);
    // Set by hand so that the reset by the other target can be seen.
    contents.m_nFlags |= 1;
    guide.SetTarget(&target);
    EXPECT_EQ(guide.m_nTargetIndex, 5);
    EXPECT_EQ(contents.m_rects.size(), 1u);
    EXPECT_EQ(guide.m_bActive, 1);
    // Another target starts over.
    guide.SetTarget(&other);
    EXPECT_EQ(guide.m_pTarget, &other);
    EXPECT_EQ(guide.m_nTargetIndex, -1);
    EXPECT_EQ(guide.m_bActive, 0);
    EXPECT_TRUE(contents.m_rects.empty());
    EXPECT_FALSE(contents.m_nFlags & 1);
}

TEST_F(DropGuideTest, MoveToPutsTheHotSpotUnderTheScreenXKeepingTheTop)
{
    CZEDropGuideCtrl guide;
    Make(guide);
    guide.m_nHotX = 12;
    guide.MoveTo(420, 3);
    RECT window;
    guide.GetWindowRect(&window);
    // The window's left edge is the pointer's x less the hot spot, 408, while the top and the size
    // stay as created.
    EXPECT_EQ(window.left, 420 - 12);
    EXPECT_EQ(window.top, 200);
    EXPECT_EQ(window.Width(), 40);
    EXPECT_EQ(guide.m_nTargetIndex, 3);
}

TEST_F(DropGuideTest, TheGuidePaintsPictureOrPlaceholderWithItsLineAndTheDropRectangle)
{
    const struct {
        bool picture;
        int placeholder, lineWidth;
        // The fill needs both the picture mode and the placeholder flag; with either one off, the
        // area beside the line stays transparent.
        bool filled; // the client area away from the line
    } cases[] = {{true, 1, 3, true}, {true, 0, 3, false}, {false, 1, 2, false}, {true, 1, 0, true}};
    for (const auto& c : cases) {
        CZEDropGuideCtrl guide;
        Make(guide, c.picture);
        guide.m_bPlaceholderFill = c.placeholder;
        guide.m_nLineWidth = c.lineWidth;
        // The line is drawn from the hot spot: with width 3, pixel 20 lies on it and pixel 23 is
        // already past it.
        guide.m_nHotX = 20;
        guide.Show(true);
        guide.PaintLayer();
        const QImage shot = testkit::Render(guide.GetSafeHwnd());
        ASSERT_EQ(shot.size(), QSize(40, 60));
        EXPECT_EQ(qAlpha(shot.pixel(5, 30)), c.filled ? 255 : 0) << c.picture << c.placeholder;
        if (c.filled)
            EXPECT_EQ(shot.pixel(5, 30) & 0xFFFFFF, 0x666666u);
        EXPECT_EQ(qAlpha(shot.pixel(20, 10)), (c.lineWidth || c.filled) ? 255 : 0);
        if (c.lineWidth)
            EXPECT_EQ(qAlpha(shot.pixel(20 + c.lineWidth, 10)), c.filled ? 255 : 0);
    }
    // The drop rectangle: a translucent fill in the active colour, an opaque edge.
    CZEDropGuideCtrl guide;
    Make(guide);
    guide.Show(true);
    guide.m_bActive = 1;
    guide.m_pDropContents->m_nFlags |= 1;
    // In the drop window this is (100, 50)-(200, 150), so the samples below hit its middle at
    // (150, 100), its left edge at (100, 100) and the empty area at (50, 50).
    guide.SetDropRect(RECT{200, 150, 300, 250});
    const QImage drop = testkit::Render(guide.m_pDropContents->GetSafeHwnd());
    const QColor inside = drop.pixelColor(150, 100), edge = drop.pixelColor(100, 100);
    // 51 of 255 is a fifth. Colour stored premultiplied at that alpha loses precision: green 202
    // becomes 40 and reads back as 200, hence the tolerance of 3.
    EXPECT_NEAR(inside.alpha(), 51, 1);
    EXPECT_NEAR(inside.red(), 0xFF, 3);
    EXPECT_NEAR(inside.green(), 0xCA, 3);
    EXPECT_EQ(inside.blue(), 0);
    EXPECT_EQ(edge, QColor(0xFF, 0xCA, 0x00));
    EXPECT_EQ(qAlpha(drop.pixel(50, 50)), 0);
    guide.Show(false);
    // Hiding the guide must take its separate drop window with it.
    EXPECT_FALSE(IsWindowVisible(guide.m_pDropContents->GetSafeHwnd()));
}

} // namespace
