// The main frame over the real engine for the pane benchmarks: the frame of
// the program on a 1920 x 1080 screen (its scale from VX_WND_TEST_DPI, 96
// for 1.0 without it), a private home, two small clips with sound on video
// track 1 and the cursor between them, made once per process (the engine
// loads once) and closed before the program's environment; helpers for the
// times, the player's paints and unit clips edited as the timeline opens
// them.
#pragma once

#include "BenchFolder.h"
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

#include "BenchPlant.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEEngineEvents.h"
#include "ZEMainContentsWnd.h"
#include "ZEObjEditModeData.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

namespace framepanerig {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// The UI thread's processor time so far, in ms: steadier than wall time on a
// shared machine.
inline double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(double(values.size()) * p))];
}

// A 2.4 s 160 x 90 clip with a tone (small pictures: the software
// rasteriser is slow).
inline std::string Clip()
{
    const std::filesystem::path folder = vxbench::Folder("objectpanes");
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "testsrc2-tone.mp4").string();
    if (!std::filesystem::exists(file)) {
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=s=160x90:r=25 -f lavfi -i "
                                    "sine=frequency=440:sample_rate=48000 -t 2.4 -c:v libx264 -preset ultrafast "
                                    "-pix_fmt yuv420p -c:a aac '" + file + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    return file;
}

// The main frame with the two clips, made once per process; the frame goes
// before the program's environment.
class Rig {
public:
    static Rig* Get()
    {
        static const bool opened = [] {
            auto r = std::make_unique<Rig>();
            if (r->Open())
                Held() = std::move(r);
            return true;
        }();
        (void)opened;
        return Held().get();
    }
    // Closes the rig as the program exits, ahead of what the cases made of
    // Qt since it opened (a static goes in the reverse order of its making:
    // the rig's own would go after Qt's thread storage, which its frame's
    // windows still use). Each case calls it as it ends (CaseEnd).
    static void CloseAtExit()
    {
        std::atexit([] { Held().reset(); });
    }
    ~Rig()
    {
        if (m_plant && m_plant->GetPlayState() == ZE_PLAY_PLAYING)
            m_plant->Pause();
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
    }
    CMainFrame* Frame() const { return m_frame.get(); }
    CZEClipMgr* Manager() const { return m_manager; }
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETrackListCtrl* Row() const { return m_frame->TimelineWindow()->GetTrackRow(0, 1); }
    CZEClipTrack* Track() const { return m_manager->GetClipTrack(0, 1); }
    CZEPreviewWnd* Preview() const { return m_frame->m_pPreview->GetPreviewWnd(); }
    template <class Pane>
    Pane* PaneOf(int which) const
    {
        return static_cast<Pane*>(Contents()->GetPane(which));
    }
    bool Shown(int which) const { return Contents()->GetShownPane() == Contents()->GetPane(which); }

private:
    static std::unique_ptr<Rig>& Held()
    {
        static std::unique_ptr<Rig> rig;
        return rig;
    }
    bool Open()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        const std::string clip = Clip();
        ui::testkit::EnsureApp();
        ui::ScreenOverride screen;
        const char* dpi = std::getenv("VX_WND_TEST_DPI");
        screen.dpi = dpi ? std::atoi(dpi) : 96;
        screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
        ui::Screen::SetOverride(screen);
        CZEScaleInfo().Init();
        ZE_InstallVisualManager();
        if (clip.empty() || ZEBench_EngineTaken())
            return false;
        m_frame = std::make_unique<CMainFrame>(0);
        if (!m_frame->InitFrame())
            return false;
        ui::testkit::DrainPosted();
        m_manager = m_frame->ClipManager();
        m_plant = ZE_GetClipPlant();
        if (!m_manager || !m_plant || !m_frame->m_pPreview)
            return false;
        const int size[2] = {160, 90};
        m_manager->ChangeProfile(size, 25, false);
        CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(clip.c_str()).GetString(), -1, -1);
        if (!media)
            return false;
        m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
        if (!m_frame->AddMediaToTimeline({media}, 0) || !m_frame->AddMediaToTimeline({media}, 0))
            return false;
        m_frame->m_pDock->SetPlayCursorPos(40, true);
        ui::testkit::DrainPosted();
        // The dock's thumbnails and audio levels of the new media are made
        // meanwhile, on the two cores the cases have: no case should pay
        // for them.
        const Clock::time_point settled = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < settled)
            if (ui::testkit::DrainPosted() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return Row()->GetItemCount() >= 2;
    }

    PrivateHome m_home;
    std::unique_ptr<CMainFrame> m_frame;
    CZEClipMgr* m_manager = nullptr;
    CZEClipPlant* m_plant = nullptr;
};

// Held through a case: as the case ends, however it ends, the rig is set to
// close at exit ahead of what the case made.
struct CaseEnd {
    CaseEnd() = default;
    CaseEnd(const CaseEnd&) = delete;
    CaseEnd& operator=(const CaseEnd&) = delete;
    ~CaseEnd() { Rig::CloseAtExit(); }
};

inline void Click(ui::Wnd* pane, ui::UINT id)
{
    pane->SendMessage(ui::WM_COMMAND, ui::WPARAM(id), 0);
    ui::testkit::DrainPosted();
}

// Runs the UI thread's queue until the player painted more than painted
// (with before, a picture other than before: a frame made before the step
// shows the old one), or the limit; false at the limit.
inline bool PumpUntilPainted(Rig* rig, int painted, std::chrono::milliseconds limit, const QImage* before = nullptr)
{
    const Clock::time_point end = Clock::now() + limit;
    int compared = painted;
    for (;;) {
        const int now = rig->Preview()->GetPaintedCount();
        if (now > compared) {
            if (!before || rig->Preview()->GetLastPicture() != *before)
                return true;
            compared = now;
        }
        if (Clock::now() > end)
            return false;
        // Blocked as the program's loop blocks: a poll would take the
        // processor the frame is drawn with.
        if (ui::testkit::DrainPosted() == 0)
            ui::testkit::WaitForEvents(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()) +
                                       std::chrono::milliseconds(1));
    }
}

// The times of 60 steps the player follows: each step's UI time, and for
// the steps after which the player painted within a second, the time until
// it did and the frames it painted; missed counts the others.
struct SPlayerSteps {
    std::vector<double> ui, player, frames;
    int missed = 0;

    // Another run's steps after these.
    void Append(const SPlayerSteps& more)
    {
        ui.insert(ui.end(), more.ui.begin(), more.ui.end());
        player.insert(player.end(), more.player.begin(), more.player.end());
        frames.insert(frames.end(), more.frames.begin(), more.frames.end());
        missed += more.missed;
    }

    // As the counters p50_ms, p99_ms, player_p50_ms, player_p99_ms,
    // player_max_ms, player_frames_max and player_missed.
    void Report(benchmark::State& state) const
    {
        state.counters["p50_ms"] = Percentile(ui, 0.5);
        state.counters["p99_ms"] = Percentile(ui, 0.99);
        state.counters["player_p50_ms"] = Percentile(player, 0.5);
        state.counters["player_p99_ms"] = Percentile(player, 0.99);
        state.counters["player_max_ms"] = Percentile(player, 1.0);
        state.counters["player_frames_max"] = Percentile(frames, 1.0);
        state.counters["player_missed"] = missed;
    }
};

// Step i of 60 taken by step(i), then the posted work run and what changed
// in drawn painted and put on the screen as the event loop does between
// frames (the UI time), then the queue run until the player painted (with
// changes, until it painted a picture other than the one before the step:
// each step changes it). prepare(i), when given, runs untimed before step i,
// with what it posts and paints. The player's picture of the opening and
// drawn's first picture (the test kit's, with its pages put in) come before
// the first step, so no step pays for them.
template <class Step>
SPlayerSteps StepsPlayerFollows(Rig* rig, ui::HWND drawn, Step step, bool changes = false,
                                const std::function<void(int)>& prepare = {})
{
    PumpUntilPainted(rig, rig->Preview()->GetPaintedCount(), std::chrono::milliseconds(500));
    benchmark::DoNotOptimize(ui::testkit::Render(drawn));
    ui::testkit::Present(drawn);
    SPlayerSteps steps;
    for (int i = 0; i < 60; ++i) {
        if (prepare) {
            prepare(i);
            ui::testkit::DrainPosted();
            ui::testkit::Present(drawn);
        }
        const int painted = rig->Preview()->GetPaintedCount();
        const QImage before = rig->Preview()->GetLastPicture();
        const Clock::time_point start = Clock::now();
        step(i);
        ui::testkit::DrainPosted();
        ui::testkit::Present(drawn);
        steps.ui.push_back(Ms(start));
        if (!PumpUntilPainted(rig, painted, std::chrono::seconds(1), changes ? &before : nullptr)) {
            ++steps.missed;
            continue;
        }
        steps.player.push_back(Ms(start));
        steps.frames.push_back(rig->Preview()->GetPaintedCount() - painted);
    }
    return steps;
}

// A unit of (kind, sub) put on the track after the clips, the cursor on it,
// and the clip edit the timeline opens on it begun; its item, or null.
inline CZETrackItem* EditUnitClip(Rig* rig, int kind, int sub)
{
    CZEClipMgr* manager = rig->Manager();
    CZEMediaData* media = manager->CreateNormalUnitData(kind, sub, nullptr, 1, u"Unit", 0, 50, -1);
    CZETrackListCtrl* row = rig->Row();
    const int before = row->GetItemCount();
    rig->Frame()->TimelineWindow()->SetActiveTrackAt(0, 1);
    const CZETrackItem* last = row->GetTrackItem(before - 1);
    rig->Frame()->m_pDock->SetPlayCursorPos(last->m_nStart + last->GetLength(), true);
    ui::testkit::DrainPosted();
    if (!media || !rig->Frame()->AddMediaToTimeline({media}, 0))
        return nullptr;
    ui::testkit::DrainPosted();
    int clip = 0;
    for (int i = 0; i < row->GetItemCount(); ++i) {
        CZETrackItem* item = row->GetTrackItem(i);
        if (item->IsBlank())
            continue;
        if (item->GetUnit()->m_pMedia == media) {
            rig->Frame()->PostMessage(ui::ZE_ENGINE_EVENT, ZE_ENGINE_EVT_SEEK, item->m_nStart + 10);
            CVXIFObject* trackClip = manager->Engine()->GetTrackClip(rig->Track()->m_pTrack, clip);
            manager->BeginClipEdit(nullptr, new CZETClipEditModeData(manager->Engine(), 0, item->GetUnit(), trackClip,
                                                                     0, 0, 1, 2));
            ui::testkit::DrainPosted();
            return item;
        }
        ++clip;
    }
    return nullptr;
}

} // namespace framepanerig
