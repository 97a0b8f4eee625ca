// The busy window: its spinner drawn by the worker thread and pushed to the
// window by the UI thread, Start/Stop, the companion panel and the snapshot.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "PngFixture.h"
#include "UiWindowSupport.h"
#include "ZEWaitWnd.h"

namespace {

// All three channels are equal, so the value reads the same in COLORREF and in RGB order.
constexpr gdi::COLORREF kBackground = 0x222222;

// Spinner frame id as an opaque colour (0xRRGGBB), distinct per frame.
QRgb FrameColor(int id) { return qRgb(0x40 + (id - CZEWaitWnd::kFirstFrameId) * 16, 0x80, 0x10); }

class WaitWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Red grows by 16 per id, from 0x40 for 3607 to 0xF0 for 3618, so every picture has its
        // own colour and the channel does not overflow.
        for (int id = CZEWaitWnd::kFirstFrameId; id <= CZEWaitWnd::kLastFrameId; ++id)
            m_png.Add(id, PngResources::Solid(10, 10, FrameColor(id) | 0xFF000000u));
        m_host = ui::CreateWindowEx(0, ZE_WaitWndClassName(), u"host", ui::WS_POPUP | ui::WS_VISIBLE, 0, 0, 120, 90,
                                    nullptr, 0, nullptr);
        ASSERT_NE(m_host, nullptr);
        // The child covers 100 by 80 of the host's 120 by 90, which the sample points below rely
        // on.
        ASSERT_TRUE(m_wait.CreateChild(m_host, {0, 0, 100, 80}));
        m_wait.Show(true);
    }
    void TearDown() override
    {
        // One test destroys the host itself and the child goes with it, so the child may have no
        // window left here.
        if (m_wait.GetSafeHwnd())
            m_wait.DestroyWindow();
        ui::DestroyWindow(m_host);
        // Runs what is still queued, so that posted frames do not leak into the next test.
        ui::testkit::DrainPosted();
    }

    // (50, 40) is the middle of the 100 by 80 client area, where the 10 by 10 spinner picture
    // lands. Corner samples a point the picture cannot cover.
    uint32_t Centre() const { return uitest::ClientPixel(m_wait, 50, 40); }
    uint32_t Corner() const { return uitest::ClientPixel(m_wait, 2, 2); }
    // Drops the alpha byte, since qRgb sets it to 0xFF and the sampled pixels are compared without
    // it.
    static uint32_t Rgb(QRgb c) { return c & 0xFFFFFF; }
    // Swaps red and blue, as a COLORREF keeps red in the low byte: 0x0000FF becomes 0xFF0000.
    static uint32_t FromColorRef(gdi::COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

    // Declared before m_wait and therefore destroyed after it.
    PngResources m_png;
    ui::HWND m_host = nullptr;
    CZEWaitWnd m_wait;
};

TEST(WaitWndFrames, NextPictureWrapsAfter3618)
{
    // -1 is the idle id and leads to the first picture. Inside the range the id goes up by one,
    // and 3618 goes back to 3607.
    const struct { int id, next; } cases[] = {{-1, 3607}, {3607, 3608}, {3612, 3613}, {3617, 3618}, {3618, 3607}};
    for (const auto& c : cases)
        EXPECT_EQ(CZEWaitWnd::NextFrameId(c.id), c.next) << c.id;
}

TEST(WaitWndOwner, TheObjectItWorksForIsTheSubWindowsOwner)
{
    int owner = 0;
    // No window is created; the constructor argument alone must set the owner.
    CZEWaitWnd wait(&owner);
    const CZESubWnd& sub = wait;
    EXPECT_EQ(sub.m_pOwner, &owner);
    EXPECT_EQ(wait.GetOwnerData(), &owner);
}

TEST_F(WaitWndTest, IdleShowsTheBackgroundOnly)
{
    EXPECT_EQ(m_wait.GetFrameId(), -1);
    m_wait.RedrawWindow();
    EXPECT_EQ(Centre(), FromColorRef(kBackground));
}

TEST_F(WaitWndTest, StartShowsTheFirstPictureAtOnceThenWorkerFramesReachTheWindow)
{
    m_wait.Start();
    // No messages are drained before these checks, so the first picture cannot depend on a posted
    // frame.
    EXPECT_EQ(m_wait.GetFrameId(), 3607);
    EXPECT_EQ(Centre(), Rgb(FrameColor(3607))) << "drawn before Start returns";
    EXPECT_EQ(Corner(), FromColorRef(kBackground));

    // Later pictures are drawn by the worker and pushed by the UI thread.
    EXPECT_TRUE(uitest::DrainUntil([&] {
        // Neither the first picture nor the background is accepted, so only a frame drawn after
        // Start can end the wait.
        const uint32_t c = Centre();
        return c != Rgb(FrameColor(3607)) && c != FromColorRef(kBackground);
    }));
    EXPECT_EQ(Corner(), FromColorRef(kBackground));

    m_wait.Stop();
    // The id is reset at once, while the pixels are checked only after the queue has been drained,
    // since a frame may still be waiting there.
    EXPECT_EQ(m_wait.GetFrameId(), -1);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Centre(), FromColorRef(kBackground)) << "a stopped spinner leaves the background";
    EXPECT_TRUE(m_wait.GetWorker()->IsRunning()) << "the thread stays parked for the next Start";
}

TEST_F(WaitWndTest, StartingTwiceRestartsFromTheFirstPicture)
{
    m_wait.Start();
    // Waits until at least two pictures have followed the first, so the id of 3607 below can come
    // only from a restart.
    ASSERT_TRUE(uitest::DrainUntil([&] { return m_wait.GetFrameId() > 3608; }));
    m_wait.Start();
    EXPECT_EQ(m_wait.GetFrameId(), 3607);
    m_wait.Stop();
}

TEST_F(WaitWndTest, PanelSwitchedOnWithoutPanelDrawsTheOwnSpinner)
{
    m_wait.SetUsePanel(true);
    // The switch has no effect while there is no panel, so Start falls back to the spinner instead
    // of drawing nothing.
    EXPECT_FALSE(m_wait.GetUsePanel());
    m_wait.Start();
    EXPECT_EQ(Centre(), Rgb(FrameColor(3607)));
    m_wait.Stop();
}

TEST_F(WaitWndTest, AMissingPictureLeavesTheBackground)
{
    ZE_SetPngResourceSource(nullptr);
    m_wait.Start();
    // The animation still counts; only the drawing of the picture is left out.
    EXPECT_EQ(m_wait.GetFrameId(), 3607);
    EXPECT_EQ(Centre(), FromColorRef(kBackground));
    m_wait.Stop();
}

// A panel that paints its frame counter as a grey level and notes the
// threads its steps run on.
class CountingPanel : public CZEWaitPanel {
public:
    using CZEWaitPanel::CZEWaitPanel;
    void OnStep() override
    {
        ++m_frameCounter;
        // The step that Start makes on the calling thread is left out, so workerSteps proves that
        // the worker itself stepped the panel.
        if (std::this_thread::get_id() != m_uiThread)
            workerSteps.fetch_add(1);
    }
    void DrawFrame(gdi::Dc* dc) override
    {
        // Clamped so the level fits a byte: counter 0 gives 40, and 200 or more gives 240.
        const int level = std::min(m_frameCounter, 200) + 40;
        dc->FillSolidRect({0, 0, 100, 80}, gdi::COLORREF(level | (level << 8) | (level << 16)));
    }
    // Atomic because the worker adds to it while the test thread polls it.
    std::atomic<int> workerSteps {0};

private:
    // Taken at construction, so the panel must be created on the UI thread for the comparison in
    // OnStep to hold.
    std::thread::id m_uiThread = std::this_thread::get_id();
};

TEST_F(WaitWndTest, APanelInUseIsSteppedAndDrawnByTheWorker)
{
    auto owned = std::make_unique<CountingPanel>(&m_wait);
    // Kept because SetPanel takes over ownership, after which owned is empty.
    CountingPanel* panel = owned.get();
    ASSERT_TRUE(panel->CreateEx(0, ZE_WaitWndClassName(), u"", ui::WS_CHILD | ui::WS_VISIBLE, 0, 0, 100, 80, m_wait,
                                0));
    m_wait.SetPanel(std::move(owned));
    m_wait.SetUsePanel(true);
    ASSERT_TRUE(m_wait.GetUsePanel());

    m_wait.Start();
    {
        // The counter is a plain int that the worker also steps, so it is read under the busy
        // window's lock.
        std::lock_guard<std::recursive_mutex> lock(m_wait.GetLock());
        EXPECT_EQ(panel->m_frameCounter, 0) << "-1, then one step";
    }
    EXPECT_TRUE(uitest::DrainUntil([&] {
        // 0x2A is level 42, the grey of counter 2. A brighter pixel needs counter 3 or more, so
        // the first step, which gives 0x282828, cannot satisfy this.
        return panel->workerSteps.load() >= 2 && uitest::ClientPixel(*panel, 50, 40) > 0x2A2A2Au;
    }));
    m_wait.Stop();
    std::lock_guard<std::recursive_mutex> lock(m_wait.GetLock());
    EXPECT_EQ(panel->m_frameCounter, -1);
}

TEST_F(WaitWndTest, TheSnapshotOfAnotherWindowBecomesTheBackground)
{
    EXPECT_FALSE(m_wait.SnapshotWindow(nullptr));

    // Fills its client area with one colour that the busy window does not paint itself, so the
    // sampled corner can only come from the snapshot.
    class RedWnd : public ui::Wnd {
        ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
        {
            if (message != ui::WM_PAINT)
                return Wnd::WindowProc(message, wParam, lParam);
            ui::PAINTSTRUCT ps;
            if (gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps))
                dc->FillSolidRect({0, 0, 100, 80}, 0x0000FF);
            // Stands outside the if, so the paint is ended even when BeginPaint gave no device
            // context.
            ui::EndPaint(m_hWnd, &ps);
            return 0;
        }
    } red;
    ASSERT_TRUE(red.CreateEx(0, ZE_WaitWndClassName(), u"", ui::WS_POPUP | ui::WS_VISIBLE, 200, 0, 100, 80, nullptr, 0));
    // Paints now, so there is red content to copy when the snapshot is taken.
    red.UpdateWindow();
    EXPECT_TRUE(m_wait.SnapshotWindow(red));
    ui::testkit::DrainPosted();
    EXPECT_EQ(Corner(), 0xFF0000u);
    red.DestroyWindow();
}

TEST_F(WaitWndTest, DestroyingTheWindowWhileAnimatingStopsTheWorker)
{
    m_wait.Start();
    ASSERT_TRUE(uitest::DrainUntil([&] { return m_wait.GetFrameId() > 3608; }));
    ui::DestroyWindow(m_host); // the child goes with it; queued frames are dropped
    // Destruction drops the worker altogether, whereas Stop keeps its thread parked.
    EXPECT_EQ(m_wait.GetWorker(), nullptr);
    ui::testkit::DrainPosted();
    m_wait.Start(); // a destroyed busy window refuses quietly
}

} // namespace
