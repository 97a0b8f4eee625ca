// The object list and its tiles: columns and content height from the view
// modes, tile geometry, the click selection (plain, Ctrl, Shift, single
// selection, a press inside a multiple selection), the release codes and
// badges, the kind-1 double-click, the lock held by another thread, the
// empty notice, the built-in sound captions and the hover animation.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "PictureBytes.h"
#include "TempDir.h"
#include "ZEItemData.h"
#include "ZEObjListCtrl.h"
#include "ZEQtText.h"
#include "ZEThreadMainWindow.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Its unit index is the number given to the constructor, so a test can pick which built-in sound
// the tile looks up: 16 below yields the caption 00:07.
class SoundData : public CZEItemData {
public:
    explicit SoundData(int index) : CZEItemData(ZE_OBJ_KIND_SOUND), m_index(index) {}
    int GetUnitIndex() override { return m_index; }
    int m_index;
};

// A list whose objects animate from a file and that counts its hooks.
class TestList : public CZEObjListCtrl {
public:
    using CZEObjListCtrl::CZEObjListCtrl;
    // Gives every object the same path, so what counts is the value of animation at the moment a
    // tile is hovered. A test has to set it before sending the mouse move.
    std::u16string GetAnimatedImagePath(CZEItemData*) override { return animation; }
    // The popup is made without WS_VISIBLE, so a tip that is found visible was shown by the list.
    // Ownership passes to the list, and the counter tells a tip that was moved from one that was
    // made again.
    std::unique_ptr<Wnd> MakeTipWindow(CZEObjItem*) override
    {
        ++tipsMade;
        auto tip = std::make_unique<Wnd>();
        tip->CreateEx(0, u"STATIC", u"", WS_POPUP, 0, 0, 120, 60, nullptr, 0);
        return tip;
    }
    int tipsMade = 0;
    void OnSelectedItemPressed() override { ++pressedSelected; }
    std::u16string animation;
    int pressedSelected = 0;
};

// The list works on raw pointers to objects the fixture owns, and its window is a child of the
// spy, which records what the list reports. Both facts fix the order in TearDown.
class ObjListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 600, 400);
        spy->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The capture outlives a single test. A test that stops between a press and its release
        // would otherwise pass it on to the next one.
        if (GetCapture())
            ReleaseCapture();
        // The tip test registers the spy as the thread's main window, so the registration has to
        // go before the spy does.
        ZE_SetThreadMainWindow(nullptr);
        // The child goes before its parent, and the list before the objects its tiles point to.
        list.reset();
        spy.reset();
        data.clear();
        // Codes still waiting in the queue must not reach the next test.
        testkit::DrainPosted();
    }
    // A list of kind with count objects; a 517-pixel window leaves 500 beside the bar.
    void Make(int kind, int count, int width = 517)
    {
        // A test may call Make several times. The assignment destroys the previous list before the
        // new window is created under the same parent and id; the objects of the earlier list stay
        // in data until TearDown.
        list = std::make_unique<TestList>(kind, true);
        ASSERT_TRUE(list->Create(WS_VISIBLE, RECT{0, 0, width, 300}, spy.get(), 3));
        for (int i = 0; i < count; ++i) {
            data.push_back(std::make_unique<CZEItemData>(1));
            data.back()->SetName(u"Clip");
            list->AddItem(data.back().get(), false);
        }
        list->UpdateLayout(true);
        // Drops whatever was reported while the list was being filled, so that Codes starts from
        // nothing.
        spy->Clear();
    }
    // The default point is half of a 110-pixel tile across and 80 down, inside the caption (61 to
    // 100) and clear of the badges, so a click there counts as a click on the tile itself. For
    // tile 5 at (110, 113) it gives (165, 193).
    POINT Centre(int index, POINT inTile = POINT{55, 80}) const
    {
        const RECT r = list->GetItemRect(index);
        return POINT{r.left + inTile.x, r.top + inTile.y};
    }
    // MK_LBUTTON is set only for the press, as the button is already up when a release arrives.
    // Both messages are sent, not posted, so the selection can be read right after the call.
    void Click(POINT p, WPARAM keys = 0)
    {
        list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y));
        list->SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
    }
    // The wParam of each notification since the last Clear, in order of arrival. Codes that are
    // posted show up only after DrainPosted.
    std::vector<WPARAM> Codes() const
    {
        std::vector<WPARAM> codes;
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
            codes.push_back(m.wParam);
        return codes;
    }
    using Ranges = std::vector<std::pair<int, int>>;

    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<TestList> list;
    // Each object is allocated on its own, so the pointers given to the list stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<CZEItemData>> data;
};

// With 500 pixels, four tiles of 110 take 440 and a fifth would need 550, hence four columns.
// Seven objects then fill two rows of 103.
TEST_F(ObjListTest, ColumnsAndContentHeightFollowTheWidthAndMode)
{
    Make(64, 7);
    EXPECT_EQ(list->m_rcClient.Width(), 500);
    EXPECT_EQ(list->m_nColumns, 4);
    EXPECT_EQ(list->m_scroll.m_sizeAll.cy, 20 + 2 * 103);
    // These rectangles are relative to the tile. The thumbnail is 96 x 54, with 7 pixels left on
    // both sides of the 110.
    EXPECT_EQ(list->m_rcThumb, (RECT{7, 7, 103, 61}));
    EXPECT_EQ(list->m_rcBadge1, (RECT{11, 10, 35, 32}));
    EXPECT_EQ(list->m_rcBadge2, (RECT{75, 36, 99, 58}));
    EXPECT_EQ(list->m_rcCaption, (RECT{7, 61, 103, 100}));
    // Index 5 in four columns is row 1, column 1: left 1 × 110, top 10 + 1 × 103 = 113.
    EXPECT_EQ(list->GetItemRect(5), (RECT{110, 113, 220, 216}));

    // This mode has no caption, and the tile shrinks to the 96-pixel thumbnail with 3 pixels on
    // either side.
    list->ChangeViewMode(3, true, true);
    EXPECT_EQ(list->m_itemSize.cx, 102);
    EXPECT_EQ(list->m_rcThumb, (RECT{3, 3, 99, 57}));
    EXPECT_TRUE(list->m_rcCaption.IsEmpty());
    EXPECT_EQ(list->m_nColumns, 4); // 102 + 3 × 106 = 420 < 500 <= 526
    // A single column of rows 68 high, one pixel narrower than the client area. The height is 7 ×
    // 68 = 476, without the 20 added in the tile mode.
    list->ChangeViewMode(0, true, true);
    EXPECT_EQ(list->m_nColumns, 1);
    EXPECT_EQ(list->m_itemSize.cx, 499);
    EXPECT_EQ(list->m_scroll.m_sizeAll.cy, 7 * 68);

    Make(64, 2, 60); // narrower than a tile
    // No whole tile of 110 fits into 60 pixels, yet the column count stays at one and does not
    // drop to zero.
    EXPECT_EQ(list->m_nColumns, 1);
}

TEST_F(ObjListTest, CtrlAndShiftClicksAndAPressInsideASelection)
{
    Make(64, 8);
    Click(Centre(1));
    Click(Centre(3), MK_CONTROL);
    // Ranges are first and last index, both included, in ascending order. Tile 2 is not selected,
    // so 1 and 3 remain two ranges.
    EXPECT_EQ(list->GetRanges(), (Ranges{{1, 1}, {3, 3}}));
    Click(Centre(1), MK_CONTROL); // a selected item leaves the selection
    EXPECT_EQ(list->GetRanges(), (Ranges{{3, 3}}));
    // The anchor is 3 although the last click was on tile 1: a Ctrl click that deselects does not
    // leave the anchor there, or the range would begin at 1.
    Click(Centre(6), MK_SHIFT); // extends from the anchor
    EXPECT_EQ(list->GetRanges(), (Ranges{{3, 6}}));

    // A plain press inside the selection keeps it until the release.
    list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Centre(4).x, Centre(4).y));
    EXPECT_EQ(list->GetRanges(), (Ranges{{3, 6}}));
    // Counted since the list was made, so the earlier Ctrl click on the selected tile 1 did not
    // call the hook; only this plain press did.
    EXPECT_EQ(list->pressedSelected, 1);
    list->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(Centre(4).x, Centre(4).y));
    EXPECT_EQ(list->GetRanges(), (Ranges{{4, 4}}));
    std::vector<int> indices;
    // Returns the number of selected items and writes out each index of the ranges.
    EXPECT_EQ(list->GetSelectedIndices(indices), 1);
    EXPECT_EQ(indices, (std::vector<int>{4}));
}

// In a single-selection list Shift selects just the clicked tile, where a multiple selection would
// give 1 to 4. Ctrl replaces the selection when the tile is not selected and empties it when it
// is.
TEST_F(ObjListTest, SingleSelectionListsIgnoreShiftAndToggleWithCtrl)
{
    Make(0, 6);
    EXPECT_TRUE(list->m_nFlags & ZE_OBJ_SINGLE);
    Click(Centre(1));
    Click(Centre(4), MK_SHIFT);
    EXPECT_EQ(list->GetRanges(), (Ranges{{4, 4}}));
    Click(Centre(2), MK_CONTROL);
    EXPECT_EQ(list->GetRanges(), (Ranges{{2, 2}}));
    Click(Centre(2), MK_CONTROL); // selected: removed
    EXPECT_TRUE(list->GetRanges().empty());
}

TEST_F(ObjListTest, ReleasesOnTheCurrentTileSendTheirCodes)
{
    // This list serves only for reading the settings of its kind; the clicks below go to the
    // kind-8 list that replaces it.
    Make(2, 4); // badges 1 and 2, badge-2 variant 1, no margin, single selection
    EXPECT_EQ(list->m_nBadges, ZE_OBJ_BADGE1 | ZE_OBJ_BADGE2);
    EXPECT_EQ(list->m_nBadge2Variant, 1);
    EXPECT_EQ(list->m_nMargin, 0);
    Make(8, 4); // badges 1 and 2, badge 3 by the object's state
    Click(Centre(1));
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{4}));
    // Two tiles are selected first, so that a badge click which narrowed the selection to tile 2
    // would show.
    Click(Centre(2), MK_CONTROL);
    EXPECT_EQ(list->GetRanges(), (Ranges{{1, 1}, {2, 2}}));
    // Turns a badge rectangle, which is relative to the tile, into the client position of its
    // centre on tile 2.
    const auto at = [&](const RECT& b) { return Centre(2, POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2}); };
    spy->Clear();
    Click(at(list->m_rcBadge2));
    Click(at(list->m_rcBadge3));
    // A release on a badge sends the badge's own code in place of the tile's 4, so there is
    // exactly one code per click.
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{20, 21}));
    EXPECT_EQ(list->GetRanges(), (Ranges{{1, 1}, {2, 2}})); // the selection stays
    spy->Clear();
    Click(at(list->m_rcBadge1));
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{19}));
    // The code carries the list as a Wnd pointer. The cast to Wnd comes before the
    // reinterpret_cast because a base pointer may differ from the pointer to the derived object.
    EXPECT_EQ(spy->Of(ZE_CTRL_NOTIFY)[0].lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(list.get())));
    // A double-click posts nothing outside kind-1 lists.
    spy->Clear();
    list->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(Centre(2).x, Centre(2).y));
    // The double-click code is posted, so without draining the queue first the check for no codes
    // would prove nothing.
    testkit::DrainPosted();
    EXPECT_TRUE(Codes().empty());

    Make(1, 3);
    Click(Centre(2));
    spy->Clear();
    list->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(Centre(2).x, Centre(2).y));
    testkit::DrainPosted();
    ASSERT_EQ(Codes(), (std::vector<WPARAM>{11}));
    // Being posted, the code reaches the parent only after the list's own handler has returned.
    EXPECT_TRUE(spy->Of(ZE_CTRL_NOTIFY)[0].posted);
}

TEST_F(ObjListTest, MovesAndWheelWaitForTheLockButClicksDoNot)
{
    // 30 objects in four columns make 8 rows, 20 + 8 × 103 = 844 pixels against a window height of
    // 300.
    Make(64, 30); // 8 rows: scrolls
    std::promise<void> locked, release;
    // The lock has to be held by a second thread: the mutex is recursive, so the test's own thread
    // could simply take it again. The first promise makes sure it is held before any message is
    // sent, the second keeps it held.
    std::thread holder([&] {
        std::lock_guard<std::recursive_mutex> guard(list->GetLock());
        locked.set_value();
        release.get_future().wait();
    });
    locked.get_future().wait();
    list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(Centre(0).x, Centre(0).y));
    // The move is dropped, not queued; a handler that blocked here would hang, as this same thread
    // frees the holder later. Until the join use EXPECT, not ASSERT: an early return would destroy
    // a joinable std::thread, which terminates the program.
    EXPECT_EQ(list->m_hover.index, -1);
    // MAKELPARAM only packs the words here: -120 in the high word of wParam is one notch towards
    // the user.
    EXPECT_EQ(list->SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, -120), 0), 0);
    EXPECT_EQ(list->m_scroll.m_ptPos.y, 0);
    Click(Centre(2));
    EXPECT_EQ(list->GetRanges(), (Ranges{{2, 2}}));
    // Must come before the join, since the holder waits for it.
    release.set_value();
    holder.join();
    list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(Centre(0).x, Centre(0).y));
    EXPECT_EQ(list->m_hover.index, 0);
    EXPECT_TRUE(list->GetItem(0)->m_nFlags & ZE_OBJ_ITEM_HOVERED);
    list->SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, -120), 0);
    // Each wheel line scrolls 10 pixels. With 3 lines the position is 30 and the first row moves
    // from 10 to -20.
    EXPECT_EQ(list->m_scroll.m_ptPos.y, ZE_GetWheelScrollLines() * 10);
    EXPECT_EQ(list->m_nTopOffset, 10 - ZE_GetWheelScrollLines() * 10);
}

TEST_F(ObjListTest, TheEmptyNoticeGivesWayToTiles)
{
    Make(32, 0); // kind 32 sets its notice: picture 3412
    EXPECT_EQ(list->m_nNoticeEnabled, 1);
    EXPECT_EQ(list->m_nNoticeImage, 3412);
    QImage shot = testkit::Render(*list);
    EXPECT_EQ(shot.pixel(7, 150) & 0xFFFFFF, 0x2D2D2Du); // the notice's rounded frame
    // A local object, so the list must let go of it before the test ends; DeleteAllItems below
    // does that, as the list itself lives until TearDown.
    CZEItemData one(1);
    list->AddItem(&one, true);
    list->SelectItem(0, 0x24, true);
    shot = testkit::Render(*list);
    // The pixel that showed the notice's frame is now plain background, so one object is enough to
    // end the notice.
    EXPECT_EQ(shot.pixel(7, 150) & 0xFFFFFF, 0x222222u);
    EXPECT_EQ(shot.pixel(55, 3) & 0xFFFFFF, 0x353535u);  // the selected tile's face
    EXPECT_EQ(shot.pixel(55, 30) & 0xFFFFFF, 0x1C1C1Cu); // its empty thumbnail
    list->DeleteAllItems();
}

// The tip stands 10 right of and 20 below the pointer. Where it would cross an edge, that axis
// alone flips to the other side with a gap of 10: 1800 - 200 - 10 = 1590 and 1000 - 100 - 10 =
// 890. In the last case 960 + 20 + 100 = 1080 just touches the bottom edge and does not flip.
TEST(ObjItems, TheHoverTipFlipsAtTheMonitorsEdges)
{
    const RECT monitor{0, 0, 1920, 1080};
    const struct {
        POINT point;
        POINT at;
    } cases[] = {{{100, 100}, {110, 120}},     {{1800, 100}, {1590, 120}}, {{100, 1000}, {110, 890}},
                 {{1800, 1000}, {1590, 890}}, {{1700, 960}, {1710, 980}}};
    for (const auto& c : cases) {
        const POINT at = ZE_PlaceHoverTip(c.point, SIZE{200, 100}, monitor);
        EXPECT_EQ(at.x, c.at.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(at.y, c.at.y) << c.point.x << "," << c.point.y;
    }
}

TEST_F(ObjListTest, TheTipFollowsTheHoveredTileOnlyWhileTheProgramIsActive)
{
    Make(64, 3);
    const auto move = [&](POINT p) { list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); };
    move(Centre(0));
    EXPECT_EQ(list->tipsMade, 0); // no main window
    ZE_SetThreadMainWindow(*spy);
    SetActiveWindow(*spy);
    // The tile is already hovered from the first move, so the tip depends on each move and not
    // only on a change of tile.
    move(Centre(0));
    ASSERT_NE(list->GetTipWindow(), nullptr);
    EXPECT_TRUE(list->GetTipWindow()->IsWindowVisible());
    POINT screen = Centre(0, POINT{60, 70});
    list->ClientToScreen(&screen);
    move(Centre(0, POINT{60, 70})); // the same tile: moved, not made again
    EXPECT_EQ(list->tipsMade, 1);
    RECT tip;
    list->GetTipWindow()->GetWindowRect(&tip);
    // The offsets of ZE_PlaceHoverTip without a flip, taken from the pointer's screen position.
    EXPECT_EQ(tip.left, screen.x + 10);
    EXPECT_EQ(tip.top, screen.y + 20);
    move(Centre(1));
    EXPECT_EQ(list->tipsMade, 2);
    EXPECT_EQ(list->m_nTipIndex, 1);
    list->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(list->GetTipWindow(), nullptr);
}

// Indexes 0 to 55 are valid. Up to 33 the title is 7802 plus the index (15 gives 7817); the rows
// from 34 on have title 0.
TEST(ObjItems, BuiltInSoundsHaveDurationsAndTitles)
{
    const struct {
        int index;
        const char16_t* duration;
        int title;
    } cases[] = {{0, u"04:35", 7802}, {15, u"01:54", 7817}, {16, u"00:07", 7818}, {33, u"00:06", 7835},
                 {34, u"00:03", 0},   {35, u"00:01", 0},    {39, u"00:07", 0},    {40, u"00:08", 0},
                 {42, u"00:10", 0},   {43, u"00:02", 0},    {48, u"00:02", 0},    {49, u"00:04", 0},
                 {52, u"00:10", 0},   {55, u"00:01", 0}};
    for (const auto& c : cases) {
        std::u16string duration;
        // Starts at -1 so that a title left unwritten fails even in the rows that expect 0.
        int title = -1;
        ASSERT_TRUE(ZE_GetBuiltinSoundInfo(c.index, duration, title)) << c.index;
        EXPECT_EQ(duration, c.duration) << c.index;
        EXPECT_EQ(title, c.title) << c.index;
    }
    std::u16string duration;
    int title = 0;
    EXPECT_FALSE(ZE_GetBuiltinSoundInfo(56, duration, title));
    EXPECT_FALSE(ZE_GetBuiltinSoundInfo(-1, duration, title));

    SoundData sound(16);
    CZEItemData plain(1);
    // The tiles have no list; the caption is worked out from the data object alone.
    CZEObjItem soundTile(nullptr, &sound), plainTile(nullptr, &plain);
    std::u16string first, second;
    soundTile.GetCaptionTexts(first, second);
    EXPECT_EQ(first, u"00:07");
    // Without this the sound's duration would still be in the string and hide what the plain tile
    // writes.
    first.clear();
    plainTile.GetCaptionTexts(first, second);
    EXPECT_TRUE(first.empty());
}

// Builds a 2 x 2 animated PNG, red then blue, each shown for 1/10 second. Control and fdAT chunks
// share one running sequence number (0, 1, 2), while IDAT has none. The frame control before IDAT
// makes the default image frame 0.
std::string TwoFrameApng()
{
    using namespace picture_bytes;
    const std::string red = RgbaData(2, 2, 0xFF0000FF), blue = RgbaData(2, 2, 0x0000FFFF);
    std::string png = kPngSignature + Ihdr(2, 2) + Actl(2);
    png += Fctl({0, 2, 2, 0, 0, 1, 10, 0, 0}) + Idat(red);
    png += Fctl({1, 2, 2, 0, 0, 1, 10, 0, 0}) + Fdat(2, blue);
    return png + Iend();
}

TEST_F(ObjListTest, AHoveredTileAnimatesOnItsTimerAndABrokenPictureStaysStill)
{
    TempDir dir;
    const std::string good = (dir.Path() / "moving.png").string(), bad = (dir.Path() / "broken.png").string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // list opens it.
    std::ofstream(good, std::ios::binary) << TwoFrameApng();
    // A valid 8-byte PNG signature followed by 6 bytes that are no chunk: the file looks like a
    // PNG but cannot be decoded.
    std::ofstream(bad, std::ios::binary) << std::string("\x89PNG\r\n\x1A\nbroken", 14);
    Make(64, 2);
    list->animation = ZE_FromQString(QString::fromStdString(good)).GetString();
    list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(Centre(0).x, Centre(0).y));
    ASSERT_TRUE(list->GetItem(0)->IsAnimating());
    QImage shot = testkit::Render(*list);
    const POINT thumb{list->m_rcThumb.left + 10, list->m_rcThumb.top + 10};
    EXPECT_EQ(shot.pixel(thumb.x, thumb.y) & 0xFFFFFF, 0xFF0000u); // frame 0
    // Sending the timer message by hand steps exactly one frame, with no waiting for real time.
    list->SendMessage(WM_TIMER, ZE_OBJ_ANIMATION_TIMER, 0);
    EXPECT_EQ(list->m_nAnimFrame, 1);
    shot = testkit::Render(*list);
    EXPECT_EQ(shot.pixel(thumb.x, thumb.y) & 0xFFFFFF, 0x0000FFu); // frame 1
    list->SendMessage(WM_TIMER, ZE_OBJ_ANIMATION_TIMER, 0);
    shot = testkit::Render(*list);
    EXPECT_EQ(shot.pixel(thumb.x, thumb.y) & 0xFFFFFF, 0xFF0000u); // wrapped to 0

    // Moving to the other tile stops the first animation.
    list->animation = ZE_FromQString(QString::fromStdString(bad)).GetString();
    list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(Centre(1).x, Centre(1).y));
    EXPECT_FALSE(list->GetItem(0)->IsAnimating());
    EXPECT_FALSE(list->GetItem(1)->IsAnimating()); // broken: the still thumbnail
    shot = testkit::Render(*list);
    // The same point one tile to the right, 110 pixels on, in the colour of an empty thumbnail.
    EXPECT_EQ(shot.pixel(110 + thumb.x, thumb.y) & 0xFFFFFF, 0x1C1C1Cu);
}

} // namespace
