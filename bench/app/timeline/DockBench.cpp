// The dock at work on the benchmarks' timeline with 200 bookmarks: a shown
// frame's dock work (the cursor, the selection it refreshes and, every 40
// frames, a page scroll, painted as the screen shows it) against a bare
// cursor move on the ruler; a marker drag step that snaps to every row
// (painted) against a linear scan of the same targets and the bookmarks; a
// dock resize composed as the screen shows it. The shown frame and the
// resize run twice: /0 composes the dock's whole picture from its windows
// (the tests' picture), /1 lets Qt's backing store take what changed, as
// the program's screen does (its paints counted in qt_paints). Each reports its 99th
// percentile, wall and processor time (p99_ms, p99_cpu_ms): within 2 ms for
// the shown frame, one 60 Hz frame (16.7 ms) for the others. The shown frame
// also reports the frames without a page scroll apart (1 in 40 scrolls, so
// the scrolls make its p99). Run once per UI scale (VX_WND_TEST_DPI=144 for
// 1.5). The bookmarks are gone again after each benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "TimelineBenchFixture.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZETrackItem.h"
#include "ZETrackRulerWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

using timelinebench::Fixture;
using Clock = std::chrono::steady_clock;

constexpr int kBookmarks = 200, kBookmarkStep = 15;

// 200 bookmarks (every 15 frames from frame 7, off the clips' edges) for
// the life of one benchmark, and the history their adds go to.
class Bookmarks {
public:
    explicit Bookmarks(Fixture* f) : m_dock(f->Dock())
    {
        ZE_SetUndoHistory(&m_history);
        m_dock->SetHScrollPos(0, true);
        for (int i = 0; i < kBookmarks; ++i) {
            m_dock->SetPlayCursorPos(7 + i * kBookmarkStep, true);
            m_dock->AddBookmarkAtCursor();
        }
        m_dock->GetBookmarkList()->SetSelection(CQFItemSelect(), 0, false);
        m_dock->SetPlayCursorPos(0, true);
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
    }
    ~Bookmarks()
    {
        m_history.Clear();
        ZE_SetUndoHistory(nullptr);
        m_dock->ClearBookmarks();
        m_dock->SetPlayCursorPos(0, true);
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
    }
    int Count() const { return m_dock->GetBookmarkList()->GetCount(); }

private:
    CZETrackDockWnd* m_dock;
    CZEUndoMgr m_history;
};

// This thread's processor time in milliseconds: on a loaded machine the
// wall time also counts the waits for a core.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Per-iteration wall and processor times and their 99th percentiles in
// milliseconds (p99_ms, p99_cpu_ms).
class Samples {
public:
    void Begin()
    {
        m_start = Clock::now();
        m_cpuStart = ThreadMs();
    }
    void End()
    {
        m_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - m_start).count());
        m_cpuMs.push_back(ThreadMs() - m_cpuStart);
    }
    void Report(benchmark::State& state, const std::string& prefix = "p99")
    {
        if (m_ms.empty())
            return;
        state.counters[prefix + "_ms"] = P99(m_ms);
        state.counters[prefix + "_cpu_ms"] = P99(m_cpuMs);
    }

private:
    static double P99(std::vector<double>& values)
    {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, size_t(double(values.size()) * 0.99))];
    }

    Clock::time_point m_start;
    double m_cpuStart = 0;
    std::vector<double> m_ms, m_cpuMs;
};

// Puts what the dock's windows drew on the screen the benchmark's argument
// names (see the top); answers Qt's window paints for the screen.
int Show(benchmark::State& state, ui::HWND hwnd)
{
    if (state.range(0) == 0) {
        benchmark::DoNotOptimize(ui::testkit::Render(hwnd));
        return 0;
    }
    return ui::testkit::Present(hwnd);
}

#define VX_NEED_FIXTURE(f)                                                                                             \
    Fixture* f = Fixture::Get();                                                                                       \
    if (!f) {                                                                                                          \
        state.SkipWithError("no engine or no media");                                                                  \
        return;                                                                                                        \
    }

// A shown frame: the dock follows the cursor (its selection refreshed),
// every 40th frame a page further, and the screen shows the result.
void BM_ShownFrame(benchmark::State& state)
{
    VX_NEED_FIXTURE(f)
    Bookmarks marks(f);
    CZETrackDockWnd* dock = f->Dock();
    CZETrackRulerWnd* ruler = dock->GetRuler();
    // The cursor runs over the first 2000 frames, where every row has units.
    const int length = std::clamp(ruler->GetLength(), 1, 2000);
    Samples samples, plain;
    int frame = 0;
    double paints = 0;
    ui::testkit::Present(dock->GetSafeHwnd());
    for (auto _ : state) {
        samples.Begin();
        plain.Begin();
        frame = (frame + 1) % length;
        dock->SetPlayCursorPos(frame, false);
        const bool scroll = frame % 40 == 0;
        // The view jumps on so that the cursor stands at its left edge, as
        // the dock's own scroll does once the cursor runs a page past it.
        if (scroll)
            dock->SetHScrollPos(ruler->GetCursorPixel(), false);
        paints += Show(state, dock->GetSafeHwnd());
        samples.End();
        if (!scroll)
            plain.End();
    }
    samples.Report(state);
    plain.Report(state, "p99_unscrolled");
    state.counters["qt_paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

// The floor: the ruler's cursor moved and the ruler painted, nothing else.
void BM_BareCursorMove(benchmark::State& state)
{
    VX_NEED_FIXTURE(f)
    Bookmarks marks(f);
    CZETrackRulerWnd* ruler = f->Dock()->GetRuler();
    const int length = std::max(1, ruler->GetLength());
    Samples samples;
    int frame = 0;
    for (auto _ : state) {
        samples.Begin();
        frame = (frame + 1) % length;
        ruler->SetCursorFrame(frame);
        ruler->Invalidate(ui::FALSE);
        benchmark::DoNotOptimize(ui::testkit::Render(ruler->GetSafeHwnd()));
        samples.End();
    }
    samples.Report(state);
}

// A marker pressed in the ruler's band and dragged back and forth by a few
// pixels: each step snaps over the cursor and every row's units, moves the
// guide and paints the ruler. Released where it was pressed.
void BM_MarkerDragStep(benchmark::State& state)
{
    VX_NEED_FIXTURE(f)
    Bookmarks marks(f);
    if (marks.Count() != kBookmarks) {
        state.SkipWithError("the bookmarks were not added");
        return;
    }
    CZETrackRulerWnd* ruler = f->Dock()->GetRuler();
    ui::RECT client;
    ruler->GetClientRect(&client);
    const int frame = 7 + 20 * kBookmarkStep;
    f->Dock()->SetHScrollPos(std::max(0, ruler->FrameToPixel(frame, 1) - 200), true);
    ui::testkit::DrainPosted();
    const int x = ruler->FrameToPixel(frame, 1) - ruler->GetScrollPos();
    const int y = client.bottom - 3;
    ruler->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(x, y));
    Samples samples;
    int step = 0;
    for (auto _ : state) {
        samples.Begin();
        const int dx = 3 + (step++ % 40); // never the press point: every step snaps anew
        ruler->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(x + (step % 2 ? dx : -dx), y));
        benchmark::DoNotOptimize(ui::testkit::Render(ruler->GetSafeHwnd()));
        samples.End();
    }
    ruler->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(x, y));
    ui::testkit::DrainPosted();
    samples.Report(state);
}

// The floor: the same targets (the cursor, both edges of every unit on every
// row, and the bookmarks) in one array, scanned linearly for the nearest
// within the catch width.
void BM_LinearSnapScan(benchmark::State& state)
{
    VX_NEED_FIXTURE(f)
    Bookmarks marks(f);
    CZETrackDockWnd* dock = f->Dock();
    CZETrackWnd* rows = dock->GetTrackWnd();
    std::vector<int> targets{dock->GetRuler()->GetCursorPixel()};
    for (const CZETrackRowArray* kind : {&rows->GetRows(0), &rows->GetRows(1)})
        for (CZETrackListCtrl* row : *kind)
            for (int i = 0; i < row->GetItemCount(); ++i) {
                const CZETrackItem* item = row->GetTrackItem(i);
                targets.push_back(row->FrameToContentPixel(item->m_nStart, 1, 0));
                targets.push_back(row->FrameToContentPixel(item->GetEnd(), 1, 0));
            }
    CZEBMarkList* list = dock->GetBookmarkList();
    for (int i = 0; i < list->GetCount(); ++i)
        targets.push_back(dock->GetRuler()->FrameToPixel(list->GetData(i)->m_nStart, 1));
    state.counters["targets"] = double(targets.size());
    Samples samples;
    int x = 0;
    for (auto _ : state) {
        samples.Begin();
        x = (x + 37) % 20000;
        int best = -1, distance = INT_MAX;
        for (int t : targets)
            if (const int d = std::abs(t - x); d < distance && d <= 10)
                best = t, distance = d;
        benchmark::DoNotOptimize(best);
        samples.End();
    }
    samples.Report(state);
}

// The dock resized between two sizes and composed as the screen shows it.
void BM_DockResize(benchmark::State& state)
{
    VX_NEED_FIXTURE(f)
    Bookmarks marks(f);
    CZETrackDockWnd* dock = f->Dock();
    Samples samples;
    double paints = 0;
    ui::testkit::Present(dock->GetSafeHwnd());
    // One untimed round trip first: the process's first paint at each size
    // makes its surfaces and glyph caches once, which alone set the p99.
    for (const bool size : {false, true}) {
        dock->MoveWindow(0, 0, size ? timelinebench::kWidth : 1600, size ? timelinebench::kHeight : 340, ui::TRUE);
        Show(state, dock->GetSafeHwnd());
    }
    bool wide = true; // left wide: the first timed step resizes
    for (auto _ : state) {
        samples.Begin();
        wide = !wide;
        dock->MoveWindow(0, 0, wide ? timelinebench::kWidth : 1600, wide ? timelinebench::kHeight : 340, ui::TRUE);
        paints += Show(state, dock->GetSafeHwnd());
        samples.End();
    }
    state.counters["qt_paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    dock->MoveWindow(0, 0, timelinebench::kWidth, timelinebench::kHeight, ui::TRUE);
    ui::testkit::DrainPosted();
    samples.Report(state);
}

BENCHMARK(BM_ShownFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_BareCursorMove)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_MarkerDragStep)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_LinearSnapScan)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_DockResize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
