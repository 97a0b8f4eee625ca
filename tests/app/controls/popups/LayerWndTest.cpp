// The layered window: its window kind, the surface that is kept at its size,
// the background fill and the push to the screen, the key hooks. The loading
// layer: frames and picture box per style, the work's single code 15, a
// second run refused, a stop that ends an endless work and frees its
// argument, a stop on a layer that never ran, and the animation reaching the
// screen. Runs at the process's scale.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <thread>

#include "ProcessScale.h"
#include "ZELayerWnd.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Drains posted messages until done() or a generous limit (which only a
// fault reaches).
bool WaitUntil(const std::function<bool()>& done)
{
    // The limit is a point on the monotonic clock, so a change of the system time can neither cut
    // the wait short nor stretch it. It is tested only after done() has answered false, so a
    // condition that already holds succeeds at once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        // The messages are delivered on the calling thread between two looks at done(), so a
        // condition that depends on a posted message can come true inside this loop.
        testkit::DrainPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more drain after done() holds: a notice posted just before the condition turned true is
    // delivered too, and callers may count notices straight away.
    testkit::DrainPosted();
    return true;
}

// The members are destroyed in reverse order, the host window before the resources. TearDown runs
// before either goes, so messages still queued are delivered while the host exists.
class LayerWndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void TearDown() override { testkit::DrainPosted(); }

    CZEUIResources m_resources;
    testkit::SpyParent m_host{{}, 600, 400};
};

TEST_F(LayerWndTest, ALayerIsAHiddenNoActivateToolPopupWithASurfaceOfItsSize)
{
    for (bool topmost : {false, true}) {
        CZELayerWnd layer;
        // Right and bottom are exclusive: 260 - 100 gives the width 160 and 150 - 80 the height 70
        // expected below.
        const RECT rect{100, 80, 260, 150};
        ASSERT_TRUE(layer.CreateLayer(&rect, &m_host, topmost));
        const auto ex = uint32_t(GetWindowLong(layer.GetSafeHwnd(), GWL_EXSTYLE));
        // Comparing the masked value with the whole mask demands all three bits; a plain non-zero
        // test would pass with just one of them.
        EXPECT_EQ(ex & (WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW),
                  WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW);
        EXPECT_EQ((ex & WS_EX_TOPMOST) != 0, topmost);
        EXPECT_TRUE(uint32_t(GetWindowLong(layer.GetSafeHwnd(), GWL_STYLE)) & WS_POPUP);
        EXPECT_FALSE(IsWindowVisible(layer.GetSafeHwnd()));
        EXPECT_EQ(layer.m_szSurface.cx, 160);
        EXPECT_EQ(layer.m_szSurface.cy, 70);
        EXPECT_NE(layer.m_pMemDC, nullptr);
    }
    // Without a rectangle no surface is made until one is asked for.
    CZELayerWnd bare;
    ASSERT_TRUE(bare.CreateLayer(nullptr, &m_host, false));
    EXPECT_EQ(bare.m_surface.bitmap, nullptr);
}

TEST_F(LayerWndTest, ResizeSurfaceKeepsThePresentSurfaceAndReleasesAllOnFailure)
{
    CZELayerWnd layer;
    ASSERT_TRUE(layer.CreateLayer(nullptr, &m_host, false));
    ASSERT_TRUE(layer.ResizeSurface(gdi::SIZE{40, 30}));
    const gdi::HBITMAP first = layer.m_surface.bitmap;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(layer.ResizeSurface(gdi::SIZE{40, 30}));
    EXPECT_EQ(layer.m_surface.bitmap, first); // the same surface, not a new one
    EXPECT_TRUE(layer.ResizeSurface(gdi::SIZE{50, 20}));
    EXPECT_EQ(layer.m_szSurface.cx, 50);
    EXPECT_EQ(layer.m_szSurface.cy, 20);
    // A surface that cannot be made leaves the layer without a context.
    EXPECT_FALSE(layer.ResizeSurface(gdi::SIZE{0, 0}));
    // A failed resize must not leave the old 50 x 20 surface behind, so both the context and the
    // bitmap have to be gone.
    EXPECT_EQ(layer.m_pMemDC, nullptr);
    EXPECT_EQ(layer.m_surface.bitmap, nullptr);
    // ... and it can be made again.
    EXPECT_TRUE(layer.ResizeSurface(gdi::SIZE{10, 10}));
}

TEST_F(LayerWndTest, TheBackgroundTakesTheLayerColourWithItsAlphaAndShowPushesIt)
{
    CZELayerWnd layer;
    const RECT rect{10, 10, 110, 60};
    ASSERT_TRUE(layer.CreateLayer(&rect, &m_host, false));
    // Colours are written as 0xAARRGGBB, alpha in the top byte.
    layer.m_nLayerColor = 0xFF0000FFu; // opaque blue
    layer.FillBackground(nullptr);
    layer.m_nLayerColor = 0x80FF0000u; // half red
    // The part is in the layer's own coordinates and covers x 20 to 39 and y 10 to 29. The probe
    // at (25, 15) lies inside it, the one at (25, 35) below it in the first fill.
    const RECT part{20, 10, 40, 30};
    layer.FillBackground(&part);
    layer.Show(true);
    EXPECT_TRUE(IsWindowVisible(layer.GetSafeHwnd()));
    const QImage shot = testkit::Render(layer.GetSafeHwnd());
    ASSERT_EQ(shot.size(), QSize(100, 50));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0, 255));
    const QColor half = shot.pixelColor(25, 15);
    // The small tolerances leave room for rounding in the half-transparent colour.
    EXPECT_NEAR(half.alpha(), 0x80, 1);
    EXPECT_NEAR(half.red(), 255, 2);
    EXPECT_EQ(half.blue(), 0); // replaced, not blended over the blue
    EXPECT_EQ(shot.pixelColor(25, 35), QColor(0, 0, 255)); // below the part
    layer.Show(false);
    EXPECT_FALSE(IsWindowVisible(layer.GetSafeHwnd()));
}

// Records each hook call, 1 for down and 2 for up, and answers with the eat flag, so a test can
// see both which hook was reached and whether its answer comes back from PreTranslateMessage.
class KeyLayer : public CZELayerWnd {
public:
    bool OnKeyDown(MSG* msg, bool system) override
    {
        seen.push_back({1, msg->wParam, system});
        return eat;
    }
    bool OnKeyUp(MSG* msg, bool system) override
    {
        seen.push_back({2, msg->wParam, system});
        return eat;
    }
    struct Seen {
        int hook;
        WPARAM key;
        bool system;
    };
    std::vector<Seen> seen;
    bool eat = false;
};

TEST_F(LayerWndTest, KeyMessagesGoToTheKeyHooksWhichDecideWhetherTheyAreEaten)
{
    KeyLayer layer;
    ASSERT_TRUE(layer.CreateLayer(nullptr, &m_host, false));
    // The system flag is expected only for WM_SYSKEYUP; WM_SYSKEYDOWN reaches the down hook with
    // false, just like a plain key. A change to the dispatch has to keep this asymmetry or change
    // the table.
    const struct {
        UINT message;
        int hook; // 0: not a key message
        bool system;
    } cases[] = {
        {WM_KEYDOWN, 1, false}, {WM_SYSKEYDOWN, 1, false}, {WM_KEYUP, 2, false},
        {WM_SYSKEYUP, 2, true}, {WM_CHAR, 0, false},
    };
    for (bool eat : {false, true}) {
        layer.eat = eat;
        for (const auto& c : cases) {
            layer.seen.clear();
            MSG msg{};
            msg.hwnd = layer.GetSafeHwnd();
            msg.message = c.message;
            msg.wParam = 'A';
            const BOOL eaten = layer.PreTranslateMessage(&msg);
            // With eat set to true this still expects false: a message that reaches no hook is
            // passed on whatever the hooks would answer.
            if (!c.hook) {
                EXPECT_TRUE(layer.seen.empty()) << c.message;
                EXPECT_FALSE(eaten) << c.message;
                continue;
            }
            ASSERT_EQ(layer.seen.size(), 1u) << c.message;
            EXPECT_EQ(layer.seen[0].hook, c.hook) << c.message;
            EXPECT_EQ(layer.seen[0].system, c.system) << c.message;
            EXPECT_EQ(layer.seen[0].key, WPARAM('A'));
            EXPECT_EQ(bool(eaten), eat) << c.message;
        }
    }
}

// ---- the loading layer ----

// A work argument that counts its calls, answers 1 a number of times and then
// 0, and tells when it is deleted.
struct CountingArg : CZELoadingWorkArg {
    // Writes through the pointer, so deleted must be set before the argument is freed, and the
    // bool it points to must still exist then.
    ~CountingArg() override { *deleted = true; }
    // Atomic because the test reads the count while the work may still be running.
    std::atomic<int> calls{0};
    int busyCalls = 0;
    bool* deleted = nullptr;
};

// The count is raised before the comparison: with busyCalls 25, calls 1 to 25 answer 1 and call 26
// answers 0, which makes busyCalls + 1 calls in all. With INT_MAX the comparison holds for every
// int, so the work does not end by itself.
int CountingWork(CZELoadingWorkArg* arg)
{
    auto* counting = static_cast<CountingArg*>(arg);
    return ++counting->calls <= counting->busyCalls ? 1 : 0;
}

class LoadingLayerTest : public LayerWndTest {
protected:
    // The raw pointer is handed over to the layer by Run, which frees it; the tests do not delete
    // it. The notify handle is the host's window, so the notice ends up where DoneNotices looks.
    CountingArg* NewArg(int busyCalls, bool* deleted)
    {
        auto* arg = new CountingArg;
        arg->busyCalls = busyCalls;
        arg->deleted = deleted;
        arg->m_hNotify = m_host.GetSafeHwnd();
        return arg;
    }
    static SZE_LOADING_WORK Work(CZELoadingWorkArg* arg) { return SZE_LOADING_WORK{nullptr, nullptr, &CountingWork, arg}; }
    std::vector<testkit::SpyMessage> DoneNotices() const
    {
        std::vector<testkit::SpyMessage> done;
        for (const auto& m : m_host.Of(ZE_CTRL_NOTIFY))
            if (m.wParam == ZE_NOTIFY_WORK_DONE)
                done.push_back(m);
        return done;
    }
    // 400 wide and 300 high; the centring sums and the probe at (200, 150) rest on these numbers.
    const RECT m_rect{50, 50, 450, 350};
};

TEST_F(LoadingLayerTest, TheStyleChoosesTheFramesAndThePictureBoxCentredInTheLayer)
{
    const struct {
        int style, frames, width, height;
    } styles[] = {{0, 12, 66, 66}, {1, 24, 120, 50}};
    for (const auto& s : styles) {
        CZELoadingLayerWnd layer(s.style);
        ASSERT_TRUE(layer.Create(m_rect, &m_host));
        EXPECT_EQ(layer.FrameCount(), s.frames) << s.style;
        // The box is scaled first and centred afterwards, in whole pixels. At scale 1 style 0
        // gives left (400 - 66) / 2 = 167 and top (300 - 66) / 2 = 117; style 1 gives 140 and 125.
        const int w = ZE_ScaleInt(s.width), h = ZE_ScaleInt(s.height);
        EXPECT_EQ(layer.m_rcImage.left, (400 - w) / 2) << s.style;
        EXPECT_EQ(layer.m_rcImage.top, (300 - h) / 2) << s.style;
        EXPECT_EQ(layer.m_rcImage.Width(), w) << s.style;
        EXPECT_EQ(layer.m_rcImage.Height(), h) << s.style;
        EXPECT_EQ(layer.m_nLayerColor, 0x00FFFFFFu);
        EXPECT_FALSE(IsWindowVisible(layer.GetSafeHwnd()));
    }
}

TEST_F(LoadingLayerTest, AWorkThatIsDonePostsCodeFifteenOnceWithItsArgument)
{
    // 0 is a work that is finished at its first call, 25 one that has to be called again and
    // again.
    for (int busyCalls : {0, 25}) {
        m_host.Clear();
        bool deleted = false;
        CZELoadingLayerWnd layer;
        ASSERT_TRUE(layer.Create(m_rect, &m_host));
        CountingArg* arg = NewArg(busyCalls, &deleted);
        SZE_LOADING_WORK work = Work(arg);
        layer.Run(&work);
        EXPECT_TRUE(IsWindowVisible(layer.GetSafeHwnd()));
        EXPECT_EQ(layer.m_nStateFlags, CZELoadingLayerWnd::STATE_SHOWN | CZELoadingLayerWnd::STATE_CAPTURE);
        EXPECT_EQ(GetCapture(), layer.GetSafeHwnd());
        ASSERT_TRUE(WaitUntil([&] { return !layer.IsWorking(); }));
        // Reading the argument here is valid only because the layer still holds it after the work
        // has ended.
        EXPECT_EQ(arg->calls.load(), busyCalls + 1);
        const auto done = DoneNotices();
        ASSERT_EQ(done.size(), 1u) << busyCalls;
        EXPECT_TRUE(done[0].posted);
        EXPECT_EQ(done[0].lParam, LPARAM(arg));
        EXPECT_FALSE(deleted); // the layer keeps it until it is stopped
        // The receiver's answer: stop, which frees the argument.
        layer.Run(nullptr);
        EXPECT_TRUE(deleted);
        EXPECT_EQ(layer.m_nStateFlags, 0u);
        EXPECT_FALSE(IsWindowVisible(layer.GetSafeHwnd()));
        EXPECT_NE(GetCapture(), layer.GetSafeHwnd());
        EXPECT_FALSE(layer.IsAnimating());
    }
}

TEST_F(LoadingLayerTest, ARunWhileShownStartsNothingAndAStopEndsAnEndlessWork)
{
    CZELoadingLayerWnd layer;
    ASSERT_TRUE(layer.Create(m_rect, &m_host));
    bool firstDeleted = false, secondDeleted = false;
    CountingArg* first = NewArg(INT_MAX, &firstDeleted);
    SZE_LOADING_WORK work = Work(first);
    layer.Run(&work);
    // Waits for the first call, so the second Run meets a work that is really under way.
    ASSERT_TRUE(WaitUntil([&] { return first->calls.load() > 0; }));
    // This work would finish at its first call and post a notice, so the empty list at the end
    // also shows that it was not started.
    CountingArg* second = NewArg(0, &secondDeleted);
    SZE_LOADING_WORK again = Work(second);
    layer.Run(&again);
    EXPECT_TRUE(secondDeleted); // refused, and the layer owned it
    EXPECT_FALSE(firstDeleted);
    EXPECT_TRUE(layer.IsWorking());
    // The stop ends the endless work cooperatively.
    layer.Run(nullptr);
    // Checked with no wait in between: the stop has to be complete when Run returns.
    EXPECT_FALSE(layer.IsWorking());
    EXPECT_FALSE(layer.IsAnimating());
    EXPECT_TRUE(firstDeleted);
    // Delivers whatever is still queued, so a notice posted during the stop would be caught by the
    // next check.
    testkit::DrainPosted();
    EXPECT_TRUE(DoneNotices().empty());
}

TEST_F(LoadingLayerTest, AStopOnALayerThatNeverRanOnlyHidesIt)
{
    CZELoadingLayerWnd layer;
    ASSERT_TRUE(layer.Create(m_rect, &m_host));
    layer.ShowWindow(SW_SHOWNOACTIVATE);
    // The shown state is set by hand, without Run, so the stop finds a visible layer with no work,
    // animation or capture behind it.
    layer.m_nStateFlags = CZELoadingLayerWnd::STATE_SHOWN;
    layer.Run(nullptr);
    EXPECT_FALSE(IsWindowVisible(layer.GetSafeHwnd()));
    EXPECT_EQ(layer.m_nStateFlags, 0u);
    EXPECT_FALSE(layer.IsAnimating());
}

TEST_F(LoadingLayerTest, TheAnimationDrawsTheFramesIntoTheLayerOnTheScreen)
{
    CZELoadingLayerWnd layer;
    ASSERT_TRUE(layer.Create(m_rect, &m_host));
    ASSERT_EQ(layer.FrameCount(), 12);
    // With no work function Run starts the animation alone, and there is no argument to free.
    SZE_LOADING_WORK animationOnly{nullptr, nullptr, nullptr, nullptr};
    layer.Run(&animationOnly);
    EXPECT_TRUE(layer.IsAnimating());
    EXPECT_FALSE(layer.IsWorking());
    // Both conditions are needed: the frame counter tells that drawing took place, the pixel in
    // the middle of the layer that it reached the window.
    ASSERT_TRUE(WaitUntil([&] {
        const QImage shot = testkit::Render(layer.GetSafeHwnd());
        return layer.FramesDrawn() >= 2 && qAlpha(shot.pixel(200, 150)) > 0; // the dark plate
    }));
    const QImage shot = testkit::Render(layer.GetSafeHwnd());
    EXPECT_EQ(qAlpha(shot.pixel(5, 5)), 0); // the layer colour: transparent
    // Two pixels left of the picture box, at half height: the frames must not spill out of their
    // box.
    EXPECT_EQ(qAlpha(shot.pixel(layer.m_rcImage.left - 2, 150)), 0);
    layer.Run(nullptr);
    EXPECT_FALSE(layer.IsAnimating());
}

} // namespace
