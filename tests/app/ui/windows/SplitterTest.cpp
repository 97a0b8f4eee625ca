// The panes' splitter: the drag protocol (22, then 26 with kind 15 at every
// size step, 23 on an accepted end; nothing after a cancel), the clamp to
// the panes' minimum sizes, the hit codes and the bar drawing.
#include <gtest/gtest.h>

#include <cstring>

#include "ui/Input.h"
#include "ui/kit/KitColors.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"
#include "WindowTestApp.h"
#include "ZESplitterWnd.h"
#include "ZEWnd.h"

namespace {

using namespace ui;

// Border 2, bars 7 wide: in a 400 × 300 splitter of 1 × 2 panes with the
// left column at 150 (minimum 50) the bar spans x 152..158 and the right
// column (minimum 60) is 400 - 2 - 159 = 239 wide. Rows likewise.
class Splitter : public vxtest::WindowTest {
protected:
    // Builds the splitter with real panes and known sizes, which all the coordinates in the tests
    // rely on.
    void Make(int rows, int columns)
    {
        ASSERT_TRUE(m_splitter.CreateStatic(&m_frame, rows, columns));
        m_splitter.SetNotifyTarget(&m_frame);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // The index always uses two columns per row, so a 2 × 1 splitter fills slots 0 and
                // 2 and a 2 × 2 one fills all four.
                ASSERT_TRUE(ZE_CreateZEWnd(&m_panes[r * 2 + c], WS_CHILD | WS_VISIBLE, nullptr, &m_splitter, 1));
                m_splitter.SetPane(r, c, m_panes[r * 2 + c]);
            }
        m_splitter.SetColumnInfo(0, 150, 50);
        // The last column gets size 0 but a real minimum: it takes whatever width is left, and
        // only the minimum matters to the clamp.
        m_splitter.SetColumnInfo(1, 0, 60);
        m_splitter.SetRowInfo(0, 100, 40);
        m_splitter.SetRowInfo(1, 0, 30);
        m_splitter.MoveWindow(0, 0, 400, 300);
        // Drops what the setup itself sent, so that the recorded codes begin with the drag.
        m_frame.Clear();
    }
    void Mouse(UINT message, int x, int y, WPARAM keys = 0)
    {
        m_splitter.SendMessage(message, keys, MAKELPARAM(x, y));
    }
    int Column(int column)
    {
        int current, minimum;
        m_splitter.GetColumnInfo(column, current, minimum);
        return current;
    }
    int Row(int row)
    {
        int current, minimum;
        m_splitter.GetRowInfo(row, current, minimum);
        return current;
    }
    std::vector<WPARAM> Codes() const
    {
        std::vector<WPARAM> codes;
        for (const auto& m : m_frame.Of(ZE_CTRL_NOTIFY))
            codes.push_back(m.wParam);
        return codes;
    }
    // Gives the two numbers carried by the drag step at this index. A missing step or one with too
    // little data gives {0, 0}, which no test expects, so it shows up as a mismatch.
    std::pair<int32_t, int32_t> Step(size_t index) const
    {
        std::vector<testkit::SpyMessage> steps;
        for (const auto& m : m_frame.Of(ZE_CTRL_NOTIFY))
            if (m.wParam == 26)
                steps.push_back(m);
        int32_t value[2] = {0, 0};
        if (index < steps.size() && steps[index].value.size() >= sizeof value) {
            EXPECT_EQ(steps[index].kind, 15);
            EXPECT_EQ(steps[index].sender, static_cast<void*>(const_cast<CZESplitterWnd*>(&m_splitter)));
            // The recorded value is a plain run of bytes, so it is copied into properly typed
            // integers instead of being read through a cast.
            std::memcpy(value, steps[index].value.data(), sizeof value);
        }
        return {value[0], value[1]};
    }

    testkit::SpyParent m_frame{std::set<WPARAM>{26}, 400, 300};
    CZESplitterWnd m_splitter;
    CZEWnd m_panes[4];
};

TEST_F(Splitter, BarsHitTestAsRowAndColumnCodes)
{
    Make(2, 2);
    // The codes are 201 for the column bar and 101 for the row bar. The row bar begins at 2 + 100
    // = 102 and is 7 high, so y 105 is its middle.
    EXPECT_EQ(m_splitter.HitTest(POINT{155, 50}), 201);
    EXPECT_EQ(m_splitter.HitTest(POINT{50, 105}), 101);
    EXPECT_EQ(m_splitter.HitTest(POINT{50, 50}), 0);
    RECT pane;
    GetWindowRect(m_panes[3], &pane);
    POINT origin{0, 0};
    ClientToScreen(m_splitter, &origin);
    // Pane 3 is the lower right one: its left is 2 + 150 + 7 = 159, its top 2 + 100 + 7 = 109, and
    // its right edge stops at the border, 400 - 2 = 398.
    EXPECT_EQ(pane.left - origin.x, 159);
    EXPECT_EQ(pane.top - origin.y, 109);
    EXPECT_EQ(pane.right - origin.x, 398);
}

TEST_F(Splitter, AColumnDragSendsStartStepsAndEnd)
{
    Make(1, 2);
    Mouse(WM_LBUTTONDOWN, 155, 50, MK_LBUTTON);
    EXPECT_TRUE(m_splitter.IsTracking());
    ASSERT_EQ(Codes(), std::vector<WPARAM>{22});
    EXPECT_EQ(m_frame.Of(ZE_CTRL_NOTIFY)[0].lParam, reinterpret_cast<LPARAM>(&m_splitter));
    // The start notice is sent, so the target has handled it before the first move is tracked.
    EXPECT_FALSE(m_frame.Of(ZE_CTRL_NOTIFY)[0].posted);

    Mouse(WM_MOUSEMOVE, 203, 50, MK_LBUTTON);
    EXPECT_EQ(Column(0), 198) << "the bar is centred on the pointer: 203 - 3 - 2";
    EXPECT_EQ(Step(0), (std::pair<int32_t, int32_t>{200 - 2, 0})) << "{x - border, 0}";
    Mouse(WM_LBUTTONUP, 203, 50);
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{22, 26, 23}));
    EXPECT_FALSE(m_splitter.IsTracking());
    EXPECT_EQ(Column(0), 198);
    // The drag took the mouse capture, and an accepted end has to give it back.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Splitter, MovesAreClampedToThePanesMinimumSizes)
{
    Make(1, 2);
    struct Case {
        int x;
        int left;
    };
    // edge 2, half 3: the pointer stays within 2 + 3 + 50 and
    // 2 + 3 + 150 + 239 - 60.
    for (const Case c : {Case{10, 50}, Case{54, 50}, Case{100, 95}, Case{390, 329}}) {
        Mouse(WM_LBUTTONDOWN, 155, 50, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, c.x, 50, MK_LBUTTON);
        EXPECT_EQ(Column(0), c.left) << c.x;
        EXPECT_GE(Column(1), 60);
        Mouse(WM_LBUTTONUP, c.x, 50);
        // The next case presses at x 155 again, which is on the bar only if the left column is
        // back at 150.
        m_splitter.SetColumnInfo(0, 150, 50);
        m_splitter.RecalcLayout();
    }
}

TEST_F(Splitter, ARowDragReportsTheRowValue)
{
    Make(2, 1);
    Mouse(WM_LBUTTONDOWN, 50, 105, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 50, 153, MK_LBUTTON);
    // The bar's top is 150; the row tracking gets 150 - 2 and the record
    // {0, 150 - 2 - 2}.
    EXPECT_EQ(Step(0), (std::pair<int32_t, int32_t>{0, 146}));
    // The row ends up with the same 146 that was reported, so the target and the pane agree.
    EXPECT_EQ(Row(0), 146);
    Mouse(WM_LBUTTONUP, 50, 153);
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{22, 26, 23}));
}

TEST_F(Splitter, ACancelledDragSendsNoEndAndRestoresThePanes)
{
    Make(1, 2);
    // The three ways to lose a drag are a key, a cancel message and a change of capture; each must
    // leave the same state behind.
    for (UINT cancel : {UINT(WM_KEYDOWN), UINT(WM_CANCELMODE), UINT(WM_CAPTURECHANGED)}) {
        SCOPED_TRACE(cancel);
        // The frame records across the whole loop, so it is emptied to count the codes of this
        // drag alone.
        m_frame.Clear();
        Mouse(WM_LBUTTONDOWN, 155, 50, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, 250, 50, MK_LBUTTON);
        // Guards the check below: the panes must really have moved, or finding 150 again would
        // prove nothing.
        EXPECT_NE(Column(0), 150);
        if (cancel == WM_CAPTURECHANGED)
            SetCapture(m_frame); // another window takes capture
        else
            m_splitter.SendMessage(cancel, VK_ESCAPE, 0);
        EXPECT_FALSE(m_splitter.IsTracking());
        EXPECT_EQ(Codes(), (std::vector<WPARAM>{22, 26}));
        // The start sizes return at once, which also puts the bar back under x 155 for the next
        // round.
        EXPECT_EQ(Column(0), 150);
        Mouse(WM_LBUTTONUP, 250, 50);
        EXPECT_EQ(Codes(), (std::vector<WPARAM>{22, 26})) << "a later release ends nothing";
        // In the last case the frame still holds the capture that it took, and it must not keep it
        // after the test.
        ReleaseCapture();
    }
}

TEST_F(Splitter, BarsAndBordersAreDrawnInTheKitColours)
{
    Make(1, 2);
    // The kit colours are shared, so this changes them for all drawing until they are reset.
    kit::GetKitColors().line = 0x0000FF; // red, so that the bar shows
    const QImage picture = testkit::Render(m_splitter);
    // Reset before the assertion below, which leaves the test on failure and would otherwise keep
    // the red line colour for later tests.
    kit::ResetKitColors();
    ASSERT_FALSE(picture.isNull());
    // The mask removes the alpha byte. The line colour was set with red in the lowest byte, and
    // the picture holds red in the highest of the three, hence 0xFF0000.
    EXPECT_EQ(picture.pixel(155, 150) & 0xFFFFFFu, 0xFF0000u) << "the bar in the line colour";
    EXPECT_EQ(picture.pixel(0, 150) & 0xFFFFFFu, 0x444444u) << "the border's outer left edge";
    EXPECT_EQ(picture.pixel(1, 150) & 0xFFFFFFu, 0x111111u) << "one pixel inside";
}

} // namespace
