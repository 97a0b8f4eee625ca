// The clip edits on the 500-clip, 8-track timeline: insert, overwrite,
// split, move, trim and delete, each through the timeline window with its
// undo step recorded (timed: the edit; counters: its undo and its redo in
// ms), next to the same clip manager calls made directly on a track of the
// same engine that no row shows (the engine floor of the edit). The window's
// edit is to stay within twice the direct calls. The rounds run back to
// back: taking away a clip made a moment before (the undo of an insert, a
// delete after the undo of one) waits for the rows' thumbnail worker to give
// up that clip's picture, as the program does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "TimelineBenchFixture.h"
#include "VXGeometry.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZETrackItem.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

using timelinebench::Fixture;
using Clock = std::chrono::steady_clock;

// The clip every edit works on: the 31st of video track 0, whose clips are
// 50 frames each from frame 0 on.
constexpr int kItem = 30, kLength = 50, kAt = kItem * kLength;

double Seconds(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The window's edits: the undo history of the program's limit, the active
// row video track 0.
class WindowEdits {
public:
    explicit WindowEdits(Fixture* f) : m_f(f)
    {
        ZE_SetUndoHistory(&m_history);
        m_f->Manager()->SetWindows(m_f->Dock(), nullptr, nullptr);
        m_f->Rows()->SetActiveTrackAt(0, 0);
    }
    ~WindowEdits()
    {
        m_history.Clear();
        m_f->Manager()->SetWindows(nullptr, nullptr, nullptr);
        ZE_SetUndoHistory(nullptr);
    }
    CZEUndoMgr m_history{100};
    Fixture* m_f;
};

// One edit of the window, timed; its undo and redo timed into the counters,
// then undone again untimed so that every round starts alike.
void RunWindowEdit(benchmark::State& state, const std::function<int(CZETrackWnd*)>& edit)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    WindowEdits edits(f);
    CZETrackWnd* window = f->Rows();
    double undo = 0, redo = 0;
    for (auto _ : state) {
        window->GetTrackRow(0, 0)->SelectItem(kItem, 0x22, false);
        int done = 0;
        state.SetIterationTime(Seconds([&] { done = edit(window); }));
        if (done != 1 || edits.m_history.GetDoneCount() != 1) {
            state.SkipWithError("the edit was refused or not one undo step");
            break;
        }
        undo += Seconds([] { ZE_Undo(); });
        redo += Seconds([] { ZE_Redo(); });
        ZE_Undo();
        edits.m_history.Clear();
    }
    const double rounds = std::max<double>(1, double(state.iterations()));
    state.counters["undo_ms"] = 1000 * undo / rounds;
    state.counters["redo_ms"] = 1000 * redo / rounds;
}

// A video track of the engine that no row shows, with the clips of video
// track 0, for the direct calls.
class DirectTrack {
public:
    explicit DirectTrack(Fixture* f) : m_mgr(f->Manager())
    {
        // After the rows' video tracks: their indices stay.
        m_track = m_mgr->GetVideoTracks().GetCount();
        m_mgr->AddTrack(0, m_track);
        m_media = f->Media();
        for (int i = 0; i < 63; ++i)
            m_records.push_back(Insert(i, m_media, 0, kLength - 1));
    }
    ~DirectTrack()
    {
        for (int i = int(m_records.size()) - 1; i >= 0; --i)
            Remove(i);
        m_mgr->RemoveTrack(m_mgr->GetVideoTracks(), m_track, 0);
    }
    CZEClipTrackArray& Tracks() { return m_mgr->GetVideoTracks(); }
    CZETrackData* Insert(int index, CZEMediaData* media, int in, int out)
    {
        return m_mgr->InsertTrackMedia(Tracks(), m_track, media, 0, index, in, out);
    }
    void Remove(int index)
    {
        m_mgr->RemoveTrackClipAt(Tracks(), m_track, index, m_records[size_t(index)]);
        m_records.erase(m_records.begin() + index);
    }
    void Put(int index, CZETrackData* record) { m_records.insert(m_records.begin() + index, record); }
    CZETrackData* Blank(int index, int length) { return Insert(index, m_mgr->GetNormalPool()->GetBlank(), 0, length - 1); }
    CZEClipIndex Describe(int index)
    {
        CZEClipIndex clip;
        m_mgr->DescribeTrackClip(Tracks(), m_track, index, m_records[size_t(index)], clip);
        return clip;
    }
    CZETrackData* Reinsert(int index, const CZEClipIndex& clip)
    {
        return m_mgr->ReinsertTrackClip(Tracks(), m_track, index, clip, nullptr);
    }

    CZEClipMgr* m_mgr;
    int m_track = -1;
    CZEMediaData* m_media = nullptr;
    std::vector<CZETrackData*> m_records;
};

// One edit made by the direct calls, timed; its reversal and the edit again
// into the counters, then reversed untimed.
void RunDirectEdit(benchmark::State& state, const std::function<void(DirectTrack&)>& edit,
                   const std::function<void(DirectTrack&)>& reverse)
{
    Fixture* f = Fixture::Get();
    if (!f) {
        state.SkipWithError("no engine or no media");
        return;
    }
    DirectTrack track(f);
    double undo = 0, redo = 0;
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] { edit(track); }));
        undo += Seconds([&] { reverse(track); });
        redo += Seconds([&] { edit(track); });
        reverse(track);
    }
    const double rounds = std::max<double>(1, double(state.iterations()));
    state.counters["undo_ms"] = 1000 * undo / rounds;
    state.counters["redo_ms"] = 1000 * redo / rounds;
}

// Insert: 30 frames at the clip's start.
void BM_WindowInsert(benchmark::State& state)
{
    RunWindowEdit(state, [](CZETrackWnd* w) { return w->AddTClipByMode(1, Fixture::Get()->Media(), {0, 29}, kAt, 0); });
}
void BM_DirectInsert(benchmark::State& state)
{
    RunDirectEdit(
        state, [](DirectTrack& t) { t.Put(kItem, t.Insert(kItem, t.m_media, 0, 29)); },
        [](DirectTrack& t) { t.Remove(kItem); });
}

// Overwrite: 50 frames over the clip.
void BM_WindowOverwrite(benchmark::State& state)
{
    RunWindowEdit(state,
                  [](CZETrackWnd* w) { return w->AddTClipByMode(2, Fixture::Get()->Media(), {0, 49}, kAt, 0); });
}
void BM_DirectOverwrite(benchmark::State& state)
{
    static CZEClipIndex old;
    RunDirectEdit(
        state,
        [](DirectTrack& t) {
            old = t.Describe(kItem);
            t.Remove(kItem);
            t.Put(kItem, t.Insert(kItem, t.m_media, 0, kLength - 1));
        },
        [](DirectTrack& t) {
            t.Remove(kItem);
            t.Put(kItem, t.Reinsert(kItem, old));
        });
}

// Split in the clip's middle.
void BM_WindowSplit(benchmark::State& state)
{
    RunWindowEdit(state, [](CZETrackWnd* w) { return w->SplitTClipAtPos(kAt + kLength / 2); });
}
void BM_DirectSplit(benchmark::State& state)
{
    RunDirectEdit(
        state,
        [](DirectTrack& t) {
            t.Put(kItem + 1,
                  t.m_mgr->SplitTrackClip(t.Tracks(), t.m_track, kItem, kAt + kLength / 2, t.m_records[kItem]));
        },
        [](DirectTrack& t) {
            t.Remove(kItem + 1);
            t.m_mgr->SetTrackClipSection(0, t.m_track, kItem, 0, kLength - 1);
        });
}

// Move right by two clips, inserted: a blank stays in its place.
void BM_WindowMove(benchmark::State& state)
{
    RunWindowEdit(state, [](CZETrackWnd* w) { return w->MoveTClip(kItem, 2 * kLength, 1); });
}
void BM_DirectMove(benchmark::State& state)
{
    static CZEClipIndex moved;
    RunDirectEdit(
        state,
        [](DirectTrack& t) {
            moved = t.Describe(kItem);
            t.Remove(kItem);
            t.Put(kItem, t.Blank(kItem, kLength));
            t.Put(kItem + 2, t.Reinsert(kItem + 2, moved));
        },
        [](DirectTrack& t) {
            t.Remove(kItem + 2);
            t.Remove(kItem);
            t.Put(kItem, t.Reinsert(kItem, moved));
        });
}

// Trim of the clip's end by 10 frames: a blank of 10 after it.
void BM_WindowTrim(benchmark::State& state)
{
    RunWindowEdit(state, [](CZETrackWnd* w) { return w->TrimTClipEnd(kItem, 10); });
}
void BM_DirectTrim(benchmark::State& state)
{
    RunDirectEdit(
        state,
        [](DirectTrack& t) {
            t.Put(kItem + 1, t.Blank(kItem + 1, 10));
            t.m_mgr->SetTrackClipSection(0, t.m_track, kItem, 0, kLength - 11);
        },
        [](DirectTrack& t) {
            t.Remove(kItem + 1);
            t.m_mgr->SetTrackClipSection(0, t.m_track, kItem, 0, kLength - 1);
        });
}

// Delete of the selected clip, the gap closing.
void BM_WindowDelete(benchmark::State& state)
{
    RunWindowEdit(state, [](CZETrackWnd* w) { return w->DeleteSelTClip(); });
}
void BM_DirectDelete(benchmark::State& state)
{
    static CZEClipIndex removed;
    RunDirectEdit(
        state,
        [](DirectTrack& t) {
            removed = t.Describe(kItem);
            t.Remove(kItem);
        },
        [](DirectTrack& t) { t.Put(kItem, t.Reinsert(kItem, removed)); });
}

} // namespace

BENCHMARK(BM_WindowInsert)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectInsert)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOverwrite)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectOverwrite)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSplit)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectSplit)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowMove)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectMove)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowTrim)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectTrim)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowDelete)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectDelete)->UseManualTime()->Unit(benchmark::kMillisecond);
