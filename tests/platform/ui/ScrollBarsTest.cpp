// Window scroll bars: the client area they take, scroll information and its
// clamping, hiding and showing by range, pressing arrows, track and thumb
// through real pre-translated input (with the repeat timer), drawing with
// owner-draw colours, and ScrollWindow.
#include "UiTestSupport.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/InputScript.h"

namespace uitest {
namespace {

using testkit::PlayInput;

// Checks scroll bars against a real 200 by 100 popup placed at (100, 100), whose fixed place and
// size give the tests their expected numbers. A test creates the probe window with Make, sets a
// bar up through Range where it needs one, then acts on it and reads back state, pixels or the
// probe's message log. In the mouse tests the press is sent straight to the window, while moves
// and releases are queued by PlayInput and take effect in DrainPosted. Clearing the log just
// before an action keeps setup messages out of what is compared.
class ScrollBarsTest : public UiTest {
protected:
    void Make(uint32_t style, uint32_t exStyle = 0)
    {
        ASSERT_TRUE(window.CreateEx(exStyle, ProbeClass(), u"", WS_POPUP | WS_VISIBLE | style, 100, 100, 200, 100, nullptr, 0));
    }
    void Range(int bar, int min, int max, UINT page, int pos, UINT extra = 0)
    {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | extra;
        info.nMin = min;
        info.nMax = max;
        info.nPage = page;
        info.nPos = pos;
        SetScrollInfo(window, bar, &info, TRUE);
    }
    // (code, position) of each WM_VSCROLL / WM_HSCROLL received.
    std::vector<std::pair<int, int>> Scrolls(UINT message = WM_VSCROLL) const
    {
        std::vector<std::pair<int, int>> out;
        // The code is in the low word and the position in the high word; the int16_t cast keeps a
        // negative position negative, so 0xFFFB reads as -5.
        for (const Received& r : window.Of(message))
            out.push_back({LOWORD(r.wParam), int16_t(HIWORD(r.wParam))});
        return out;
    }
    RECT Client() const
    {
        RECT r;
        GetClientRect(window, &r);
        return r;
    }
    // Bar parts are relative to the window's corner and mouse messages need screen points, hence
    // the added 100: a part spanning 183 to 200 across and 0 to 100 down centres on (291, 150).
    POINT Centre(const RECT& r) const { return POINT{100 + (r.left + r.right) / 2, 100 + (r.top + r.bottom) / 2}; }

    Probe window;
};

TEST_F(ScrollBarsTest, BarsTakeTheirWidthOffTheClientArea)
{
    struct Case {
        uint32_t style, ex;
        RECT client;
        QPoint clientOrigin;
    } cases[] = {{WS_VSCROLL, 0, {0, 0, 183, 100}, {0, 0}},
                 {WS_HSCROLL, 0, {0, 0, 200, 83}, {0, 0}},
                 {WS_VSCROLL | WS_HSCROLL, 0, {0, 0, 183, 83}, {0, 0}},
                 {WS_VSCROLL, WS_EX_LEFTSCROLLBAR, {0, 0, 183, 100}, {17, 0}}};
    for (const Case& c : cases) {
        Make(c.style, c.ex);
        EXPECT_EQ(Client(), c.client);
        // The client's corner in screen coordinates, less the window's own 100, shows which side
        // the bar took: 17 for a left bar, 0 otherwise. The client is 200 - 17 = 183 wide either
        // way.
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        EXPECT_EQ(QPoint(origin.x - 100, origin.y - 100), c.clientOrigin);
        // The same probe is created again for the next case, so this window has to go first.
        window.DestroyWindow();
    }
}

TEST_F(ScrollBarsTest, PositionsClampToTheLastPageAndRangesShowOrHideTheBar)
{
    Make(WS_VSCROLL);
    Range(SB_VERT, 0, 99, 30, 90);
    // The last position still shows a full page: 99 - 30 + 1 = 70, so the requested 90 becomes 70.
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 70);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &info));
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 99);
    EXPECT_EQ(info.nPage, 30u);
    // The return value is the previous position, 70; the new one, -5, is raised to the minimum, 0.
    EXPECT_EQ(SetScrollPos(window, SB_VERT, -5, TRUE), 70);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 0);
    // A page that holds the whole range hides the bar; the client grows.
    window.log.clear();
    // The range 0 to 20 has 21 units, fewer than the page of 30, so there is nothing to scroll.
    Range(SB_VERT, 0, 20, 30, 0);
    EXPECT_FALSE(window.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(Client().right, 200);
    EXPECT_FALSE(window.Of(WM_SIZE).empty());
    // Needing it again shows it; SIF_DISABLENOSCROLL keeps it regardless.
    Range(SB_VERT, 0, 50, 30, 0);
    EXPECT_TRUE(window.GetStyle() & WS_VSCROLL);
    Range(SB_VERT, 0, 0, 0, 0, SIF_DISABLENOSCROLL);
    EXPECT_TRUE(window.GetStyle() & WS_VSCROLL);
    // Bad handles and bars answer nothing and change nothing.
    EXPECT_EQ(SetScrollInfo(nullptr, SB_VERT, &info, TRUE), 0);
    // 7 names no bar.
    EXPECT_FALSE(GetScrollInfo(window, 7, &info));
    EXPECT_EQ(SetScrollInfo(window, SB_VERT, nullptr, TRUE), 0);
}

TEST_F(ScrollBarsTest, ArrowsAndTrackSendLineAndPageCodesRepeatingWhileHeld)
{
    testkit::Clock clock;
    Make(WS_VSCROLL);
    Range(SB_VERT, 0, 99, 10, 0);
    ScrollBarParts parts;
    ASSERT_TRUE(GetScrollBarParts(window, SB_VERT, &parts));
    const POINT down = Centre(parts.arrow2);
    EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(down.x, down.y)), HTVSCROLL);
    window.log.clear();
    window.SendMessage(WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(down.x, down.y));
    EXPECT_EQ(Scrolls(), (std::vector<std::pair<int, int>>{{int(SB_LINEDOWN), 0}}));
    EXPECT_EQ(GetCapture(), window.GetSafeHwnd());
    clock.Advance(400); // the first repeat
    clock.Advance(50);  // and the next
    // The press itself scrolls once and the two timer repeats add two more.
    EXPECT_EQ(Scrolls().size(), 3u);
    PlayInput(window, {{WM_LBUTTONUP, down}});
    testkit::DrainPosted();
    EXPECT_EQ(Scrolls().back().first, int(SB_ENDSCROLL));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(window.Of(WM_LBUTTONUP).empty()); // the bar's release
    clock.Advance(1000);
    EXPECT_EQ(Scrolls().size(), 4u); // no repeat after the release
    // The track below the thumb pages down; above it pages up.
    window.log.clear();
    // At position 0 the thumb sits at the top of its track, so a point 20 pixels above the lower
    // arrow's centre lies on the track beneath the thumb.
    const POINT below{down.x, down.y - 20};
    window.SendMessage(WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(below.x, below.y));
    PlayInput(window, {{WM_LBUTTONUP, below}});
    testkit::DrainPosted();
    EXPECT_EQ(Scrolls(), (std::vector<std::pair<int, int>>{{int(SB_PAGEDOWN), 0}, {int(SB_ENDSCROLL), 0}}));
}

TEST_F(ScrollBarsTest, ThumbDragTracksThenSetsThePosition)
{
    Make(WS_HSCROLL);
    Range(SB_HORZ, 0, 100, 0, 0);
    ScrollBarParts parts;
    ASSERT_TRUE(GetScrollBarParts(window, SB_HORZ, &parts));
    const POINT grab = Centre(parts.thumb);
    // The thumb moves across the track between the arrows.
    const int room = parts.arrow2.left - parts.arrow1.right - parts.thumb.Width();
    window.log.clear();
    // These events are only queued here. The press sent below is handled first, so the drag has
    // begun by the time DrainPosted delivers them.
    PlayInput(window, {{WM_MOUSEMOVE, {grab.x + room / 2, grab.y}},
                       {WM_MOUSEMOVE, {grab.x + room * 2, grab.y + 40}},
                       {WM_LBUTTONUP, {grab.x + room * 2, grab.y + 40}}});
    window.SendMessage(WM_NCLBUTTONDOWN, HTHSCROLL, MAKELPARAM(grab.x, grab.y));
    testkit::DrainPosted();
    // With no page the last position is 100. Half the thumb's free travel gives 50; twice the
    // travel is past the end and stops at 100, and straying 40 pixels below the bar does not break
    // the drag.
    const std::vector<std::pair<int, int>> expected = {
        {int(SB_THUMBTRACK), 50}, {int(SB_THUMBTRACK), 100}, {int(SB_THUMBPOSITION), 100}, {int(SB_ENDSCROLL), 0}};
    EXPECT_EQ(Scrolls(WM_HSCROLL), expected);
    // The window sets the position itself, as in Win32.
    EXPECT_EQ(GetScrollPos(window, SB_HORZ), 0);
    // The drag consumes the moves, so the window's own handler gets none.
    EXPECT_TRUE(window.Of(WM_MOUSEMOVE).empty());
}

TEST_F(ScrollBarsTest, AWindowDestroyedByItsScrollEndsTheDrag)
{
    Make(WS_VSCROLL);
    Range(SB_VERT, 0, 99, 10, 0);
    // The window disappears while its press is still being processed, so the code that sent the
    // scroll message must not go on to use it, capture the mouse or start repeating.
    window.handler = [&](UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_VSCROLL)
            window.DestroyWindow();
        return false;
    };
    ScrollBarParts parts;
    ASSERT_TRUE(GetScrollBarParts(window, SB_VERT, &parts));
    const POINT down = Centre(parts.arrow2);
    window.SendMessage(WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(down.x, down.y));
    EXPECT_FALSE(IsWindow(window.GetSafeHwnd()));
    EXPECT_EQ(GetCapture(), nullptr);
    // The button comes up after the window is gone, so the release is played without one and must
    // pass without effect.
    PlayInput(nullptr, {{WM_LBUTTONUP, down}});
    testkit::DrainPosted();
}

TEST_F(ScrollBarsTest, BarsDrawInTheirOwnerDrawColours)
{
    Make(WS_VSCROLL);
    Range(SB_VERT, 0, 99, 50, 0);
    SetScrollOwnerDrawData(window, SB_VERT, 0, 0, 0x0000FF, 0, 0, 0x00FF00, 0x123456);
    ScrollBarParts parts;
    ASSERT_TRUE(GetScrollBarParts(window, SB_VERT, &parts));
    const QImage shot = testkit::Render(window);
    // The rendered image shares the window's coordinates, so no 100 is added here.
    const QPoint thumb((parts.thumb.left + parts.thumb.right) / 2, (parts.thumb.top + parts.thumb.bottom) / 2);
    EXPECT_EQ(shot.pixel(thumb) & 0xFFFFFF, 0xFF0000u); // COLORREF 0x0000FF is red
    const QPoint track(parts.bar.left + 1, parts.thumb.bottom + 10);
    // COLORREF keeps red in the low byte and QImage keeps blue there, so 0x123456 reads back as
    // 0x563412.
    EXPECT_EQ(shot.pixel(track) & 0xFFFFFF, 0x563412u);
    // A picture id with no picture leaves the arrow undrawn (background only).
    SetScrollPictureSource([](int) { return QImage(); });
    SetScrollOwnerDrawData(window, SB_VERT, 3060, 3055, 0x0000FF, 3054, 3049, 0x00FF00, 0x123456);
    const QImage bare = testkit::Render(window);
    for (int y = parts.arrow1.top; y < parts.arrow1.bottom; ++y)
        for (int x = parts.arrow1.left; x < parts.arrow1.right; ++x)
            ASSERT_EQ(bare.pixel(x, y) & 0xFFFFFF, 0x563412u);
    // The source is set for no particular window, so it is put back to keep later tests from
    // getting empty pictures.
    SetScrollPictureSource(nullptr);
}

TEST_F(ScrollBarsTest, ScrollWindowMovesPixelsAndChildrenAndInvalidatesTheRest)
{
    Make(0);
    Probe child;
    ASSERT_TRUE(child.CreateChild(window, 10, 10, 20, 20));
    testkit::Render(window); // nothing invalid
    HDC dc = GetDC(window);
    dc->FillSolidRect(RECT{0, 0, 200, 100}, 0x000000);
    dc->FillSolidRect(RECT{50, 50, 60, 60}, 0xFFFFFF);
    ReleaseDC(window, dc);
    // Leaves nothing invalid, so the update rectangle read later comes from the scroll alone.
    ValidateRect(window, nullptr);
    EXPECT_TRUE(ScrollWindow(window, 0, -20, nullptr, nullptr));
    const QImage* surface = GetWindowSurface(window);
    // The white square moves up 20 rows, from 50 to 30, so (55, 35) is white and its old place
    // shows black.
    EXPECT_EQ(surface->pixel(55, 35) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(surface->pixel(55, 55) & 0xFFFFFF, 0u);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    // Only the bottom 20 rows, 80 to 100, were uncovered and need painting.
    EXPECT_EQ(update, (RECT{0, 80, 200, 100}));
    RECT childRect;
    GetWindowRect(child, &childRect);
    EXPECT_EQ(childRect.top, 100 + 10 - 20);
}

} // namespace
} // namespace uitest
