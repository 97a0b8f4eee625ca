// The pointer on the benchmarks' timeline (500 clips on 8 tracks of the real
// engine): one pointer step, from the move message to the composed dock, of
// a clip moved along its row, of an end trimmed, of a clip carried between
// two rows, of a group drag of all 500 units and of a rubber band over them.
// Each reports its 99th percentile, wall and processor time (p99_ms,
// p99_cpu_ms), to be within one 60 Hz frame (16.7 ms). Run once per UI
// scale (VX_WND_TEST_DPI=144 for 1.5). Each drag is released where it was
// pressed and whatever it recorded is taken back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "TimelineBenchFixture.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackItem.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"

namespace {

using timelinebench::Fixture;
using Clock = std::chrono::steady_clock;

double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double P99(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(double(values.size()) * 0.99))];
}

// A history for the drags' edits, emptied with the selection afterwards.
class Session {
public:
    explicit Session(Fixture* f) : m_rows(f->Rows())
    {
        ZE_SetUndoHistory(&m_history);
        f->Dock()->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
    }
    ~Session()
    {
        while (m_history.GetDoneCount() > 0)
            ZE_Undo();
        m_history.Clear();
        ZE_SetUndoHistory(nullptr);
        if (CZEMultiSelTrackUnit* group = m_rows->GetMultiSel())
            group->Clear();
        for (int kind : {0, 1})
            for (CZETrackListCtrl* row : m_rows->GetRows(kind)) {
                const CZEItemSelect none;
                row->SetSelection(&none, 0, false);
            }
        ui::testkit::DrainPosted();
    }

private:
    CZETrackWnd* m_rows;
    CZEUndoMgr m_history{0};
};

// Mid-height client point of a row at frame, in the client coordinates of
// from.
ui::POINT At(CZETrackListCtrl* row, int frame, CZETrackListCtrl* from)
{
    ui::RECT client;
    row->GetClientRect(&client);
    ui::POINT point{row->FrameToPixel(frame, 1), client.Height() / 2};
    row->ClientToScreen(&point);
    from->ScreenToClient(&point);
    return point;
}

void Send(CZETrackListCtrl* row, ui::UINT message, ui::WPARAM flags, ui::POINT p)
{
    row->SendMessage(message, flags, ui::MAKELPARAM(p.x, p.y));
}

// Presses row at press, then times 200 steps to the points of steps in
// turn, each with the dock composed; releases at press.
void RunDrag(benchmark::State& state, CZETrackListCtrl* row, ui::POINT press, const std::vector<ui::POINT>& steps)
{
    Fixture* f = Fixture::Get();
    ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
    Send(row, ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, press);
    // Past the 1 px threshold before the timed steps.
    Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::POINT{press.x + 6, press.y});
    std::vector<double> ms, cpu;
    size_t i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = ThreadMs();
        Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, steps[i++ % steps.size()]);
        benchmark::DoNotOptimize(ui::testkit::Render(f->Dock()->GetSafeHwnd()));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpu.push_back(ThreadMs() - cpuStart);
    }
    Send(row, ui::WM_MOUSEMOVE, ui::MK_LBUTTON, press);
    ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
    Send(row, ui::WM_LBUTTONUP, 0, press);
    ui::testkit::DrainPosted();
    state.counters["p99_ms"] = P99(ms);
    state.counters["p99_cpu_ms"] = P99(cpu);
}

// Pointer x offsets of the steps: out and back, 12 frames each way.
std::vector<ui::POINT> Sweep(CZETrackListCtrl* row, int frame, CZETrackListCtrl* from)
{
    std::vector<ui::POINT> steps;
    for (int d = 0; d <= 12; ++d)
        steps.push_back(At(row, frame + d, from));
    for (int d = 11; d > 0; --d)
        steps.push_back(At(row, frame + d, from));
    return steps;
}

// The fourth clip of video track 1 (frames 150 to 199).
constexpr int kPressed = 175;

void BM_ClipMoveStep(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    Session session(f);
    CZETrackListCtrl* row = f->Rows()->GetTrackRow(0, 1);
    RunDrag(state, row, At(row, kPressed, row), Sweep(row, kPressed, row));
}

void BM_TrimStep(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    Session session(f);
    CZETrackListCtrl* row = f->Rows()->GetTrackRow(0, 1);
    // Inside the end handle, drawn in towards the clip's middle and back.
    ui::POINT press = At(row, 200, row);
    press.x -= 1;
    std::vector<ui::POINT> steps;
    for (int d = 0; d <= 20; ++d)
        steps.push_back(At(row, 199 - d, row));
    RunDrag(state, row, press, steps);
}

void BM_CrossTrackStep(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    Session session(f);
    CZETrackListCtrl* row = f->Rows()->GetTrackRow(0, 1);
    CZETrackListCtrl* other = f->Rows()->GetTrackRow(0, 2);
    // Alternately over the next row and back over its own.
    std::vector<ui::POINT> steps;
    for (int d = 0; d < 12; ++d) {
        steps.push_back(At(other, kPressed + d, row));
        steps.push_back(At(row, kPressed + d, row));
    }
    RunDrag(state, row, At(row, kPressed, row), steps);
}

void BM_GroupDragStep(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    Session session(f);
    CZETrackWnd* rows = f->Rows();
    CZEMultiSelTrackUnit* group = rows->GetMultiSel();
    group->Clear();
    int units = 0;
    for (int kind : {0, 1})
        for (CZETrackListCtrl* row : rows->GetRows(kind)) {
            for (int i = 0; i < row->GetItemCount(); ++i, ++units)
                row->SelectItem(i, 0x44, false);
            group->AddTrackRow(row);
        }
    state.counters["units"] = double(units);
    CZETrackListCtrl* row = rows->GetTrackRow(0, 1);
    RunDrag(state, row, At(row, kPressed, row), Sweep(row, kPressed, row));
}

void BM_RubberBandStep(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    Session session(f);
    CZETrackWnd* rows = f->Rows();
    CZEMultiSelTrackUnit* group = rows->GetMultiSel();
    // From the top-left of the first video row to the last audio row's
    // bottom, its right edge swept over the whole visible timeline.
    CZETrackListCtrl* top = rows->GetTrackRow(0, timelinebench::kVideoTracks - 1);
    CZETrackListCtrl* bottom = rows->GetTrackRow(1, timelinebench::kAudioTracks - 1);
    ui::RECT first, last;
    top->GetWindowRect(&first);
    bottom->GetWindowRect(&last);
    const ui::POINT press{first.left + 2, first.top + 2};
    group->OpenSelectLayer(press);
    std::vector<double> ms, cpu;
    int i = 0;
    for (auto _ : state) {
        const int right = last.left + (last.right - last.left) * (20 + (i++ % 20) * 4) / 100;
        const auto start = Clock::now();
        const double cpuStart = ThreadMs();
        group->ShowLayerOnMove(ui::POINT{right, last.bottom - 2});
        benchmark::DoNotOptimize(ui::testkit::Render(f->Dock()->GetSafeHwnd()));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpu.push_back(ThreadMs() - cpuStart);
    }
    group->ReleaseLayer(press);
    group->CloseSelectLayer();
    ui::testkit::DrainPosted();
    state.counters["p99_ms"] = P99(ms);
    state.counters["p99_cpu_ms"] = P99(cpu);
}

BENCHMARK(BM_ClipMoveStep)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_TrimStep)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_CrossTrackStep)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_GroupDragStep)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_RubberBandStep)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
