// Transitions at work: 500 of them on one effect row of the benchmarks'
// timeline. A ripple delete of the first (every later one moves left) and
// its undo, each to be within one 60 Hz frame (16.7 ms). The row is emptied
// again afterwards so the other benchmarks paint what they always did.
#include <benchmark/benchmark.h>

#include "TimelineBenchFixture.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZETrackEffectListCtrl.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

using timelinebench::Fixture;

constexpr int kTransitions = 500, kTrack = 1;

// The row with its transitions for the life of one benchmark, and the
// history the edits go to.
class Transitions {
public:
    explicit Transitions(Fixture* f) : m_rows(f->Rows())
    {
        ZE_SetUndoHistory(&m_history);
        // The history's commands reach the timeline through the manager.
        m_rows->GetManager()->SetWindows(f->Dock(), nullptr, nullptr);
        m_rows->SetActiveTrackAt(0, kTrack);
        CZEClipTrack* track = m_rows->GetManager()->GetClipTrack(0, kTrack);
        CZETrackEffectListCtrl* row = Row();
        for (int i = 0; i < kTransitions && track && row; ++i) {
            int index = i;
            if (CZEEIFTransition* unit = track->AddTransition(kTrack, false, 1, index, i * 20, i * 20 + 10))
                row->AddTransitionItem(unit, index, false, false);
        }
    }
    ~Transitions()
    {
        m_history.Clear();
        ZE_SetUndoHistory(nullptr);
        m_rows->GetManager()->SetWindows(nullptr, nullptr, nullptr);
        CZETrackEffectListCtrl* row = Row();
        row->SelectUnit(-1);
        while (row->GetList().GetCount()) {
            row->RemoveItem(0, false);
            m_rows->GetManager()->RemoveTrackTransition(false, kTrack, 0);
        }
    }
    CZETrackEffectListCtrl* Row() const { return m_rows->GetEffectRow(0, kTrack); }
    bool Ready() const { return Row() && Row()->GetList().GetCount() == kTransitions; }
    CZETrackWnd* Window() const { return m_rows; }

private:
    CZETrackWnd* m_rows;
    CZEUndoMgr m_history{0};
};

// A ripple delete of the first of the transitions and its undo, each
// round; only the delete (undo false) or only its undo is timed.
void TimeRippleDelete(benchmark::State& state, bool undo)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    Transitions transitions(f);
    if (!transitions.Ready()) {
        state.SkipWithError("the transitions could not be placed");
        return;
    }
    for (auto _ : state) {
        if (undo)
            state.PauseTiming();
        transitions.Row()->SelectUnit(0);
        benchmark::DoNotOptimize(transitions.Window()->RippleDeleteSelTEffect());
        // Only one of the two halves runs on the clock.
        if (undo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        ZE_Undo();
        if (!undo)
            state.ResumeTiming();
    }
    if (!transitions.Ready())
        state.SkipWithError("the undo did not give the transitions back");
}

void BM_TransitionRippleDelete(benchmark::State& state) { TimeRippleDelete(state, false); }
void BM_TransitionRippleDeleteUndo(benchmark::State& state) { TimeRippleDelete(state, true); }

} // namespace

BENCHMARK(BM_TransitionRippleDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransitionRippleDeleteUndo)->Unit(benchmark::kMillisecond);
