// The scroll state a window embeds: page and range from the client size,
// steps limited to content − page, ScrollTo one pixel further, a shrunk
// client keeping the position's proportion, and no range for small content.
#include <gtest/gtest.h>

#include <memory>

#include "ZEScrollImpl.h"
#include "ZEWnd.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Counts the paints a window is given.
class PaintCountWnd : public CZEWnd {
public:
    int paints = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        paints += message == WM_PAINT;
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
};

class ScrollImplTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 300);
        window = std::make_unique<PaintCountWnd>();
        const RECT rect{0, 0, 100, 100};
        ASSERT_TRUE(ZE_CreateZEWnd(window.get(), WS_CHILD | WS_VISIBLE, &rect, spy.get(), 1));
        state.m_pWnd = window.get();
        ZE_SetWheelScrollLinesForTest(3);
    }
    void TearDown() override
    {
        ZE_SetWheelScrollLinesForTest(0);
        window.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<PaintCountWnd> window;
    CZEScrollImpl state;
};

TEST_F(ScrollImplTest, StepsStopAtTheEndAndScrollToGoesOnePixelFurther)
{
    const RECT content{0, 0, 0, 400};
    state.SetScrollSizes(nullptr, &content, nullptr);
    EXPECT_EQ(state.m_sizePage.cy, 100);
    EXPECT_EQ(state.m_sizePage.cx, 0);
    int minimum = -1, maximum = -1;
    GetScrollRange(*window, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(maximum, 399);
    EXPECT_EQ(state.StepVert(int(SB_LINEDOWN)), -10);
    EXPECT_EQ(state.StepVert(int(SB_PAGEDOWN)), -100);
    EXPECT_EQ(state.StepVert(int(SB_PAGEDOWN)), -100);
    EXPECT_EQ(state.StepVert(int(SB_PAGEDOWN)), -90); // limited to content − page
    EXPECT_EQ(state.m_ptPos.y, 300);
    EXPECT_EQ(state.StepVert(int(SB_LINEDOWN)), 0);
    EXPECT_EQ(state.StepVert(9), 0); // no such code
    EXPECT_EQ(state.ScrollTo(true, 1000), -1);
    EXPECT_EQ(state.m_ptPos.y, 301);
    EXPECT_EQ(state.Wheel(SB_VERT, 120), 3 * 10);
    EXPECT_EQ(state.m_ptPos.y, 301 - 3 * 10);
}

TEST_F(ScrollImplTest, AShrunkClientKeepsThePositionsProportion)
{
    const RECT content{0, 0, 0, 400};
    state.SetScrollSizes(nullptr, &content, nullptr);
    state.ScrollTo(true, 200);
    window->MoveWindow(0, 0, 100, 50);
    state.UpdateScrollBars();
    EXPECT_EQ(state.m_sizePage.cy, 50);
    EXPECT_EQ(state.m_ptPos.y, 100);
    EXPECT_EQ(GetScrollPos(*window, SB_VERT), 100);

    const RECT small{0, 0, 0, 40}; // fits: no range
    state.SetScrollSizes(nullptr, &small, nullptr);
    EXPECT_EQ(state.m_sizePage.cy, 0);
    EXPECT_EQ(state.m_ptPos.y, 0);
    int minimum = -1, maximum = -1;
    GetScrollRange(*window, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(maximum, 0);
    EXPECT_EQ(state.Wheel(SB_VERT, -120), 0);
}

} // namespace

// Sizes set again to what the bars hold (a relayout per typed key) leave the
// window unpainted; a new range, a bar that hides or shows, repaints it.
TEST_F(ScrollImplTest, OnlyChangedBarsRepaintTheWindow)
{
    struct Step {
        int width, height; // the content
        bool painted;
    };
    const Step steps[] = {{0, 400, true},  {0, 400, false}, {0, 500, true}, {0, 500, false},
                          {300, 500, true}, {300, 500, false}, {0, 40, true},  {0, 40, false}};
    testkit::DrainPosted();
    for (const Step& step : steps) {
        const int before = window->paints;
        const RECT content{0, 0, step.width, step.height};
        state.SetScrollSizes(nullptr, &content, nullptr);
        testkit::DrainPosted();
        EXPECT_EQ(window->paints > before, step.painted) << step.width << "x" << step.height;
    }
    EXPECT_FALSE(window->GetStyle() & WS_VSCROLL);
}
