// A parent's share in its children's painting and mouse input, and bringing
// the frame to the front with its input requests.
#include <gtest/gtest.h>

#include <vector>

#include <QImage>

#include "ui/Input.h"
#include "ui/testkit/SpyParent.h"
#include "WindowTestApp.h"
#include "ZEChildInput.h"
#include "ZEForegroundInput.h"
#include "ZEWnd.h"

namespace {

using namespace ui;

// A child that records the mouse messages it receives.
class MouseChild : public CZEWnd {
public:
    struct Seen {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Seen> seen;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The bounds take in the plain move and the left, right and middle button messages with
        // their double clicks. Wheel and non-client mouse messages fall outside, so a test may
        // count the entries in seen without meeting them.
        if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK)
            seen.push_back({message, wParam, lParam});
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
};

// The shared scene is a parent with one bordered visible child and one hidden child. Both children
// record their mouse messages, so a test can compare what the parent was asked to do with what
// arrived.
class ChildInput : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The parent covers x 50 to 449 and y 60 to 359 on the screen. The z-order test picks its
        // screen points from these numbers, and the painting tests use surfaces of the same 400 by
        // 300 size.
        SetWindowPos(m_parent, nullptr, 50, 60, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        // Right and bottom are exclusive: the shown child owns x 100 to 199 and y 50 to 129 of the
        // parent's client area. The edge points in the tests below depend on that.
        const RECT shown{100, 50, 200, 130}, hidden{250, 50, 300, 100};
        // WS_BORDER makes the child's client area start inside its window rectangle, which is what
        // gives the forwarding test its negative coordinates.
        ASSERT_TRUE(ZE_CreateZEWnd(&m_child, WS_CHILD | WS_VISIBLE | WS_BORDER, &shown, &m_parent, 1));
        ASSERT_TRUE(ZE_CreateZEWnd(&m_hidden, WS_CHILD, &hidden, &m_parent, 2));
    }

    testkit::SpyParent m_parent;
    MouseChild m_child;
    MouseChild m_hidden;
};

TEST_F(ChildInput, OnlyAVisibleChildIsKeptOutOfTheParentsPainting)
{
    QImage surface(400, 300, QImage::Format_ARGB32_Premultiplied);
    // Black marks what was never painted, so a pixel still at 0 after the fill was outside the
    // clip.
    surface.fill(Qt::black);
    gdi::Dc dc(&surface, QPoint(0, 0), QRegion(surface.rect()));
    ZE_ExcludeChildFromClip(m_parent, &dc, m_child);
    ZE_ExcludeChildFromClip(m_parent, &dc, m_hidden);
    // A null child and a null device context must change nothing; the points outside the visible
    // child still have to come out painted.
    ZE_ExcludeChildFromClip(m_parent, &dc, nullptr);
    ZE_ExcludeChildFromClip(m_parent, nullptr, m_child);
    // The fill colour has red in its low byte, while QImage::pixel has red above green and blue.
    // The same red is therefore 0x0000FF here and 0xFF0000 in the check.
    dc.FillSolidRect(gdi::RECT{0, 0, 400, 300}, 0x0000FF);

    const struct {
        int x, y;
        bool painted;
    } points[] = {
        {150, 90, false},  // inside the visible child
        {100, 50, false},  // its border belongs to it
        {199, 129, false},
        {200, 90, true},   // just right of it
        {99, 90, true},
        {260, 60, true},   // the hidden child
        {10, 10, true},
    };
    for (const auto& p : points)
        EXPECT_EQ(surface.pixel(p.x, p.y) & 0xFFFFFF, p.painted ? 0xFF0000u : 0u) << p.x << "," << p.y;
}

TEST_F(ChildInput, EveryVisibleChildIsKeptOutOfTheFaceAroundThem)
{
    MouseChild second;
    // This child covers x 320 to 379 and y 150 to 249, so (379, 249) is its last pixel and (380,
    // 200) is already the parent's.
    const RECT right{320, 150, 380, 250};
    ASSERT_TRUE(ZE_CreateZEWnd(&second, WS_CHILD | WS_VISIBLE, &right, &m_parent, 3));
    QImage surface(400, 300, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::black);
    gdi::Dc dc(&surface, QPoint(0, 0), QRegion(surface.rect()));
    // One call has to find the children itself: both visible ones are cut out, while the hidden
    // one at (260, 60) leaves its area to the parent.
    ZE_ExcludeChildrenFromClip(m_parent, &dc);
    ZE_ExcludeChildrenFromClip(m_parent, nullptr);
    dc.FillSolidRect(gdi::RECT{0, 0, 400, 300}, 0x0000FF);

    const struct {
        int x, y;
        bool painted;
    } points[] = {
        {150, 90, false}, // the first visible child
        {100, 50, false},
        {350, 200, false}, // the second
        {379, 249, false},
        {380, 200, true}, // just right of it
        {260, 60, true},  // the hidden child
        {10, 10, true},
    };
    for (const auto& p : points)
        EXPECT_EQ(surface.pixel(p.x, p.y) & 0xFFFFFF, p.painted ? 0xFF0000u : 0u) << p.x << "," << p.y;
}

TEST_F(ChildInput, MouseMessagesInsideTheChildGoToItInItsClientCoordinates)
{
    POINT origin{0, 0}; // the child's client origin in the parent's client area
    // Going through screen coordinates measures where the client area really starts, so the
    // expected values below don't assume a border width.
    ClientToScreen(m_child, &origin);
    ScreenToClient(m_parent, &origin);
    ASSERT_GT(origin.x, 100) << "the border moves the client area in";

    struct Case {
        POINT point;
        int answer;
    };
    // The refused points lie one step past the right edge, the bottom edge and the top left
    // corner, so an inclusive comparison on the far edges would show up.
    const Case cases[] = {
        {{150, 90}, 1},
        {{100, 50}, 1},   // on the border: negative client coordinates
        {{199, 129}, 1},
        {{200, 90}, 0},
        {{150, 130}, 0},
        {{99, 49}, 0},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the size check counts only the message of this point.
        m_child.seen.clear();
        EXPECT_EQ(ZE_ForwardMouseToChild(m_parent, m_child, WM_LBUTTONDOWN, MK_LBUTTON, c.point), c.answer)
            << c.point.x << "," << c.point.y;
        if (!c.answer) {
            EXPECT_TRUE(m_child.seen.empty());
            continue;
        }
        ASSERT_EQ(m_child.seen.size(), 1u);
        EXPECT_EQ(m_child.seen[0].message, WM_LBUTTONDOWN);
        EXPECT_EQ(m_child.seen[0].wParam, MK_LBUTTON);
        // GET_X_LPARAM keeps the sign of the packed 16-bit value. With an origin of 101, for
        // example, the border point x = 100 must arrive as -1, not as 65535.
        EXPECT_EQ(GET_X_LPARAM(m_child.seen[0].lParam), c.point.x - origin.x);
        EXPECT_EQ(GET_Y_LPARAM(m_child.seen[0].lParam), c.point.y - origin.y);
    }
    EXPECT_EQ(ZE_ForwardMouseToChild(nullptr, m_child, WM_MOUSEMOVE, 0, POINT{150, 90}), 0);
    EXPECT_EQ(ZE_ForwardMouseToChild(m_parent, nullptr, WM_MOUSEMOVE, 0, POINT{150, 90}), 0);
    // The handle is copied before the window is destroyed, so the call below gets the old value
    // rather than whatever the object holds afterwards.
    const HWND stale = m_child.m_hWnd;
    m_child.DestroyWindow();
    EXPECT_EQ(ZE_ForwardMouseToChild(m_parent, stale, WM_MOUSEMOVE, 0, POINT{150, 90}), 0);
}

TEST_F(ChildInput, TheFrameComesToTheFrontActiveAndPainted)
{
    testkit::SpyParent over;
    // This window covers 100 to 199 both ways on the screen, wholly inside the parent's area. At
    // (120, 120) only the z-order decides which of the two is found.
    SetWindowPos(over, HWND_TOP, 100, 100, 100, 100, SWP_NOACTIVATE);
    ASSERT_EQ(WindowFromPoint(POINT{120, 120}), over.m_hWnd);

    // Invalidate comes first to leave an area waiting to be painted. The single WM_PAINT expected
    // below must then come out of the call itself, as no message loop runs in between.
    m_parent.Invalidate();
    m_parent.Clear();
    ZE_BringWindowToFront(m_parent);
    EXPECT_EQ(WindowFromPoint(POINT{60, 70}), m_parent.m_hWnd);
    EXPECT_EQ(WindowFromPoint(POINT{120, 120}), m_parent.m_hWnd) << "on top of the other window";
    EXPECT_EQ(GetActiveWindow(), m_parent.m_hWnd);
    ASSERT_FALSE(m_parent.Of(WM_ACTIVATE).empty());
    EXPECT_EQ(m_parent.Of(WM_ACTIVATE).back().wParam, WA_ACTIVE);
    EXPECT_EQ(m_parent.Of(WM_PAINT).size(), 1u) << "painted before returning";
    ZE_BringWindowToFront(nullptr);
    // The activation is given up before the windows of this test go away.
    SetActiveWindow(nullptr);
}

TEST_F(ChildInput, AltPressAndRawInputRequests)
{
    EXPECT_EQ(ZE_PressAltKey(), 2u) << "a press and a release";
    EXPECT_TRUE(ZE_RegisterRawInput(m_parent));
    EXPECT_TRUE(ZE_RegisterRawInput(nullptr)) << "removal";
    const HWND stale = m_hidden.m_hWnd;
    m_hidden.DestroyWindow();
    // A destroyed window's handle is refused, unlike null, which is accepted as a request for
    // removal.
    EXPECT_FALSE(ZE_RegisterRawInput(stale));
}

} // namespace
