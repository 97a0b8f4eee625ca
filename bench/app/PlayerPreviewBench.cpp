// The player against the engine alone, in one run over one engine, on two
// timelines put on the video tracks of the real main frame through its clip
// manager:
// - two tracks: the 1080p25 two-track timeline of the engine's preview
//   benchmark (its ffmpeg-made testsrc2 and smptehdbars media,
//   EngineBenchMedia.h) on video tracks 0 and 1;
// - the real timeline: the export benchmark's 10 s of 1080p25 on four
//   tracks (EngineBenchMedia.h's media: a 4K clip scaled down with the
//   saturation at 150 and the blur, a cross-fade into a 720p clip with the
//   circle vignette, a wipe into a photo; a PNG logo with alpha over the
//   whole; a GIF from 6 s to 8 s; a title of the program's own over the
//   first 3 s), each effect and transition filter the program's wrapper as
//   its pages add them.
// Each plays 250 frames at 1.0x twice:
// - headless: the engine presents into a target that drops each picture
//   (at the preview window's pixel size), the UI thread idle;
// - the window: the frame's player plays from its play button; each picture
//   goes through the preview window's present slot and is painted on the UI
//   thread while the panel and the timeline dock follow every shown frame.
// Counters: pictures the engine presented (both runs), pictures painted in
// the window, dropped (250 less those), painted / due (the 250 frames of the
// 10 s), process CPU per presented or painted picture, the UI thread's busy
// time per shown frame (99th percentile and mean: the messages, paints and
// Qt events it handled between one shown-frame event and the next),
// painted / headless presented and the longest wait for the next frame in
// each run (a stall against steady drops) with the position it waited after.
// A paint or present count takes a picture shown twice (the start's frame 0
// shown at rest and again as the play starts) twice and counts those after
// the last due frame: the shown counters count the distinct positions of
// the 250 frames due that were presented (headless) or painted (the window),
// each picture's position being the one the play target held as it was
// presented. The frame sits on a 1920 x 1080
// screen in its default layout. One case per process, alone
// (--benchmark_filter=PlayerPreviewTwoTracks1080p, ...RealTimeline: the
// program holds one clip plant, and the clip plant benchmark keeps its own):
// offscreen, and under Xvfb with QT_QPA_PLATFORM=xcb (xvfb-run -s "-screen 0
// 1920x1080x24"), at two cores under taskset -c 0,1 with LP_NUM_THREADS=2
// and at all. SDL's dummy audio; Mesa's default software renderer; private
// folders.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSize>

#include "BenchPlant.h"
#include "../engine/EngineBenchMedia.h"
#include "IVXHostTarget.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXTextFunc.h"
#include "ZEAppEnv.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFGPUnit.h"
#include "ZEEIFWrappers.h"
#include "ZEMediaData.h"
#include "ZEEngineEvents.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackWnd.h"
#include "ZEVisualManager.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

namespace {

constexpr int kFrames = 250;
using Clock = std::chrono::steady_clock;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The frames due that were shown, by position. Marked on any thread.
class ShownPositions {
public:
    void Mark(int position)
    {
        if (position >= 0 && position < kFrames)
            m_shown[size_t(position)].store(true, std::memory_order_relaxed);
    }
    void Clear()
    {
        for (std::atomic<bool>& shown : m_shown)
            shown.store(false, std::memory_order_relaxed);
    }
    int Count() const
    {
        return int(std::count_if(m_shown.begin(), m_shown.end(), [](const std::atomic<bool>& shown) {
            return shown.load(std::memory_order_relaxed);
        }));
    }

private:
    std::array<std::atomic<bool>, kFrames> m_shown{};
};

// Between the engine and a run's target: each picture's position is the play
// target's as the picture is presented (the engine stores a frame's position
// on its consumer thread just before it presents the frame's picture).
// Without a window the picture is dropped.
class RecordingTarget : public IVXHostTarget {
public:
    RecordingTarget(QSize size, const CZEPlayTarget* play, IVXHostTarget* window = nullptr)
        : m_size(size), m_play(play), m_window(window)
    {
    }
    QSize GetPixelSize() const override { return m_size; }
    void Present(QImage image) override
    {
        const int position = m_play->GetPosition();
        lastPresented.store(position);
        if (m_window) {
            m_window->Present(std::move(image));
        } else {
            benchmark::DoNotOptimize(image.constBits());
            shown.Mark(position);
        }
        ++presented;
    }
    std::atomic<int> presented{0};
    std::atomic<int> lastPresented{-1};
    ShownPositions shown; // without a window

private:
    QSize m_size;
    const CZEPlayTarget* m_play;
    IVXHostTarget* m_window;
};

// Polls (without touching the UI thread's queue) until done or the limit.
template <typename Done>
bool WaitWithoutUi(Done done, std::chrono::seconds limit)
{
    const Clock::time_point end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The UI thread's loop while the window plays: every queued message, paint,
// timer and Qt event handled, timed; the busy time between shown-frame events
// is one sample per shown frame.
class TimedPump {
public:
    // With a recorder, each picture the window paints marks its position.
    explicit TimedPump(const RecordingTarget* recorder = nullptr, const CZEPlayTarget* play = nullptr)
    {
        ui::SetPreTranslateHook([this, recorder, play](ui::MSG* msg) {
            if (msg->message == ui::ZE_ENGINE_EVENT && msg->wParam == ZE_ENGINE_EVT_FRAME_SHOWN) {
                ++m_shownNow;
                const Clock::time_point now = Clock::now();
                if (m_lastShown != Clock::time_point{}) {
                    const double gap = std::chrono::duration<double, std::milli>(now - m_lastShown).count();
                    if (gap > longestGapMs) {
                        longestGapMs = gap;
                        longestGapAfter = m_lastPosition;
                    }
                }
                m_lastShown = now;
                m_lastPosition = play ? play->GetPosition() : -1;
            }
            // The window paints the picture presented last.
            if (recorder && msg->message == ZE_PREVIEW_PRESENTED)
                painted.Mark(recorder->lastPresented.load());
            return ui::WalkPreTranslateTree(msg);
        });
    }
    ~TimedPump() { ui::SetPreTranslateHook(nullptr); }

    template <typename Done>
    bool Until(Done done, std::chrono::seconds limit)
    {
        const Clock::time_point end = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > end)
                return false;
            if (!Once())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // One round of the loop; false when there was nothing to do.
    bool Once()
    {
        m_shownNow = 0;
        const Clock::time_point start = Clock::now();
        const int ran = ui::testkit::DrainPosted();
        m_busy += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (int i = 0; i < m_shownNow; ++i)
            samples.push_back(m_busy / m_shownNow);
        if (m_shownNow)
            m_busy = 0;
        return ran > 0;
    }

    std::vector<double> samples; // ms of UI work per shown frame
    // The longest time between two shown-frame events: a stall shows as
    // one long gap, frames dropped all along as many short ones; and the
    // position shown before it.
    double longestGapMs = 0;
    int longestGapAfter = -1;
    ShownPositions painted;

private:
    Clock::time_point m_lastShown;
    int m_lastPosition = -1;
    int m_shownNow = 0;
    double m_busy = 0;
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

class PlayerRig;
// What a case puts on the video tracks through the clip manager; false (and
// why) when something was refused.
using PlaceTimeline = std::function<bool(PlayerRig&, std::string& why)>;

// The frame over the real engine with a case's timeline shown in timeline mode.
class PlayerRig {
public:
    bool Open(std::string& why, const PlaceTimeline& place)
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        ui::testkit::EnsureApp();
        if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            ui::ScreenOverride screen;
            screen.dpi = 96;
            screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
            ui::Screen::SetOverride(screen);
        }
        CZEScaleInfo().Init();
        ZE_InstallVisualManager();
        if (const char* taken = ZEBench_EngineTaken()) {
            why = taken;
            return false;
        }
        frame = std::make_unique<CMainFrame>(0);
        if (!frame->InitFrame()) {
            why = "the engine or the window did not start";
            return false;
        }
        ui::testkit::DrainPosted();
        manager = frame->ClipManager();
        plant = ZE_GetClipPlant();
        if (!manager || !plant || !frame->m_pPreview) {
            why = "no clip manager, plant or player";
            return false;
        }
        const int size[2] = {1920, 1080};
        manager->ChangeProfile(size, 25, false);
        if (!place(*this, why))
            return false;
        const int start = 0;
        manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
        if (!Pump([&] { return Window()->GetPaintedCount() > 0; })) {
            why = "the timeline's first frame was not painted";
            return false;
        }
        // The dock's thumbnails and audio levels of the new media are made
        // meanwhile: neither run should pay for them.
        const Clock::time_point settled = Clock::now() + std::chrono::seconds(5);
        return Pump([&] { return Clock::now() > settled; });
    }
    void Close()
    {
        if (frame && manager && plant) {
            if (plant->GetPlayState() == ZE_PLAY_PLAYING)
                plant->Pause();
            // The last placed first: the clips before each keep their index.
            for (auto clip = placed.rbegin(); clip != placed.rend(); ++clip)
                manager->RemoveTrackClip(clip->track, clip->index, clip->record);
        }
        frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
    }
    // Video tracks 0 to count - 1, appended where missing.
    bool EnsureTracks(int count)
    {
        while (manager->GetVideoTracks().GetCount() < count)
            if (!manager->AppendTrack(0))
                return false;
        return true;
    }
    // media's frames [0, frames) at the end of video track; a blank of gap
    // frames first. The clip's record, or null.
    CZETrackData* Append(int track, CZEMediaData* media, int frames, int gap = 0)
    {
        if (!media || track < 0 || track >= int(std::size(clipsOn)))
            return nullptr;
        const auto insert = [&](CZEMediaData* what, int length) {
            int index = clipsOn[track];
            CZETrackData* record =
                manager->InsertTrackMedia(manager->GetVideoTracks(), track, what, 0, index, 0, length - 1);
            if (record) {
                placed.push_back({track, index, record});
                ++clipsOn[track];
            }
            return record;
        };
        if (gap > 0 && !insert(manager->GetNormalPool()->GetBlank(), gap))
            return nullptr;
        return insert(media, frames);
    }
    CZEMediaData* Load(const std::string& file, int length = -1)
    {
        return manager->LoadMediaFile(ZE_FromUtf8(file.c_str()).GetString(), length, -1);
    }
    CZEPreviewWnd* Window() const { return frame->m_pPreview->GetPreviewWnd(); }
    template <typename Done>
    bool Pump(Done done)
    {
        TimedPump pump;
        return pump.Until(done, std::chrono::seconds(60));
    }
    // Shows frame 0 and waits until it is painted; the UI is quiet after.
    bool Rewind()
    {
        const int painted = Window()->GetPaintedCount();
        manager->SeekTo(0, 2, false);
        return Pump([&] { return Window()->GetPaintedCount() > painted; });
    }

    struct Placed {
        int track, index;
        CZETrackData* record;
    };
    PrivateHome home;
    std::unique_ptr<CMainFrame> frame;
    CZEClipMgr* manager = nullptr;
    CZEClipPlant* plant = nullptr;
    std::vector<Placed> placed;
    int clipsOn[4] = {}; // the clips placed on each video track
};

bool PlaceTwoTracks(PlayerRig& rig, std::string& why)
{
    const std::string files[2] = {vxbench::Media("testsrc2"), vxbench::Media("smptehdbars")};
    if (!rig.EnsureTracks(2)) {
        why = "no tracks";
        return false;
    }
    for (int t = 0; t < 2; ++t)
        if (!rig.Append(t, rig.Load(files[t]), kFrames)) {
            why = "the media did not go on the tracks";
            return false;
        }
    return true;
}

// The export benchmark's real timeline (EngineBenchMedia.h), as a person
// makes it: the media loaded as the bin imports them, the clips on the
// tracks, the effects, the transition filters over the cuts and a title.
bool PlaceRealTimeline(PlayerRig& rig, std::string& why)
{
    const vxbench::TimelineMedia& media = vxbench::RealTimelineMedia();
    if (!vxbench::Complete(media)) {
        why = "ffmpeg did not make the timeline's media";
        return false;
    }
    CZEClipMgr* manager = rig.manager;
    if (!rig.EnsureTracks(4)) {
        why = "no tracks";
        return false;
    }
    CZETrackData* uhd = rig.Append(0, rig.Load(media.uhd), vxbench::kCutFade);
    CZETrackData* hd = rig.Append(0, rig.Load(media.hd), vxbench::kCutWipe - vxbench::kCutFade);
    const bool placed = uhd && hd && rig.Append(0, rig.Load(media.photo, kFrames), kFrames - vxbench::kCutWipe) &&
                        rig.Append(1, rig.Load(media.logo, kFrames), kFrames) &&
                        rig.Append(2, rig.Load(media.gif), vxbench::kGifFrames, vxbench::kGifFrom);
    if (!placed) {
        why = "the media did not go on the tracks";
        return false;
    }
    // The colour filter saturation (id 3) at 150, the blur (video effect
    // 19) at its default, on the 4K clip; the circle vignette (99) on the 720p.
    CZEClipTrack* v1 = manager->GetClipTrack(0, 0);
    CZEEIFFilter* saturation = manager->AddClipFilter(v1->m_pTrack, 0, uhd, 0, 3);
    if (!saturation || !saturation->SetLevel(150) || !manager->AddClipFilter(v1->m_pTrack, 0, uhd, 1, 19) ||
        !manager->AddClipFilter(v1->m_pTrack, 1, hd, 1, 99)) {
        why = "an effect was refused";
        return false;
    }
    // The fade (trans-filter 0) and the wipe (15) over the cuts.
    int index = -1;
    if (!v1->AddTransFilter(vxbench::FadeIn(vxbench::kCutFade), vxbench::FadeOut(vxbench::kCutFade) + 1, false, 0,
                            index) ||
        !v1->AddTransFilter(vxbench::FadeIn(vxbench::kCutWipe), vxbench::FadeOut(vxbench::kCutWipe) + 1, false, 15,
                            index)) {
        why = "a transition filter was refused";
        return false;
    }
    // The title: the text unit with its words, added at the cursor on V4 as
    // the text page adds it.
    CZEMediaData* title = manager->CreateOwnedUnitData(12, 0, -1, u"Title", vxbench::kTitleFrames, index);
    std::unique_ptr<CZEEIFClipUnit> unit(title ? ZE_NewClipUnitOf(manager->Engine(), title->GetProducer(nullptr))
                                               : nullptr);
    auto* text = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetFeature()) : nullptr;
    if (!text) {
        why = "no title";
        return false;
    }
    text->InputString(u"Summer trip", -1);
    unit.reset();
    rig.frame->TimelineWindow()->SetActiveTrackAt(0, 3);
    rig.frame->m_pDock->SetPlayCursorPos(0, true);
    ui::testkit::DrainPosted();
    if (!rig.frame->AddMediaToTimeline({title}, 0)) {
        why = "the title did not go on the track";
        return false;
    }
    ui::testkit::DrainPosted();
    return true;
}

void PlayTimeline(benchmark::State& state, const PlaceTimeline& place)
{
    PlayerRig rig;
    std::string why;
    if (!rig.Open(why, place)) {
        state.SkipWithError(why.c_str());
        rig.Close();
        return;
    }
    CVXInterface* engine = rig.plant->GetEngine();
    CZEPreviewWnd* window = rig.Window();
    CZEPlayTarget* target = rig.plant->GetPlayTarget();
    for (auto _ : state) {
        // Headless: the engine's own target swapped for one that drops.
        RecordingTarget discard(window->GetPixelSize(), target);
        if (!rig.Rewind()) {
            state.SkipWithError("frame 0 was not shown");
            break;
        }
        // Cleared first: the engine makes its drawing graphics again only for
        // a window that follows a cleared one.
        engine->SetPreviewWindow(nullptr, 0, 0);
        engine->SetPreviewWindow(static_cast<IVXHostTarget*>(&discard), 0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        discard.presented = 0;
        discard.shown.Clear();
        discard.shown.Mark(0); // the rest's picture, on screen as the play starts
        double cpu = CpuSeconds();
        Clock::time_point start = Clock::now();
        rig.plant->PlayFrom(-1); // from frame 0, where it stands (a start would wait for the UI)
        // The end: the last frame shown, or (the engine dropping the last ones)
        // no new frame for a second.
        int seen = target->GetPosition();
        Clock::time_point moved = start;
        double headlessGapMs = 0; // the longest time the position stood still
        int headlessGapAfter = -1; // the position it stood at
        const bool headlessEnded = WaitWithoutUi([&] {
            const int now = target->GetPosition();
            if (now != seen) {
                const Clock::time_point at = Clock::now();
                const double gap = std::chrono::duration<double, std::milli>(at - moved).count();
                if (gap > headlessGapMs) {
                    headlessGapMs = gap;
                    headlessGapAfter = moved > start ? seen : -1;
                }
                seen = now;
                moved = at;
            }
            return now >= kFrames - 1 || (moved > start && Clock::now() - moved > std::chrono::seconds(1));
        }, std::chrono::seconds(60));
        // A run ended by a second without a new frame stood still that long at its end.
        if (seen < kFrames - 1) {
            const double gap = std::chrono::duration<double, std::milli>(Clock::now() - moved).count();
            if (gap > headlessGapMs) {
                headlessGapMs = gap;
                headlessGapAfter = seen;
            }
        }
        const double headlessWall = std::chrono::duration<double>(moved - start).count();
        // The engine reports a frame before it draws it: the last picture lands after.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int headless = discard.presented.load();
        const int headlessShown = discard.shown.Count();
        const int headlessLast = target->GetPosition();
        const double headlessCpu = CpuSeconds() - cpu;
        rig.plant->Pause();
        // The window's pictures pass a recorder of their positions.
        RecordingTarget recorder(window->GetPixelSize(), target, window);
        engine->SetPreviewWindow(nullptr, 0, 0);
        engine->SetPreviewWindow(static_cast<IVXHostTarget*>(&recorder), 0, 0);
        ui::testkit::DrainPosted();

        // The window: the play button, the UI thread pumping.
        if (!rig.Rewind()) {
            state.SkipWithError("frame 0 was not shown again");
            engine->SetPreviewWindow(nullptr, 0, 0);
            engine->SetPreviewWindow(static_cast<IVXHostTarget*>(window), 0, 0);
            break;
        }
        const int painted0 = window->GetPaintedCount(), presented0 = window->GetPresentedCount();
        TimedPump pump(&recorder, target);
        pump.painted.Mark(0);
        cpu = CpuSeconds();
        start = Clock::now();
        rig.frame->m_pPreview->GetCtrlPanel()->OnCommand(ZE_PLAYER_ID_PLAY);
        bool played = false;
        const bool windowEnded = pump.Until([&] {
            played = played || rig.plant->GetPlayState() == ZE_PLAY_PLAYING;
            return target->GetPosition() >= kFrames - 1 || (played && rig.plant->GetPlayState() != ZE_PLAY_PLAYING);
        }, std::chrono::seconds(60));
        const double windowWall = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pump.Once(); // the last picture's paint
        const int painted = window->GetPaintedCount() - painted0;
        const int presented = window->GetPresentedCount() - presented0;
        const double windowCpu = CpuSeconds() - cpu;
        const int windowLast = target->GetPosition();
        if (rig.plant->GetPlayState() == ZE_PLAY_PLAYING)
            rig.plant->Pause();
        engine->SetPreviewWindow(nullptr, 0, 0);
        engine->SetPreviewWindow(static_cast<IVXHostTarget*>(window), 0, 0);
        ui::testkit::DrainPosted();

        // A run that did not reach the last frame within its limit shows as 0.
        state.counters["headless_ended"] = headlessEnded;
        state.counters["window_ended"] = windowEnded;
        state.SetIterationTime(windowWall);
        state.counters["headless_presented"] = headless;
        state.counters["headless_s"] = headlessWall;
        state.counters["headless_last_position"] = headlessLast;
        state.counters["window_last_position"] = windowLast;
        state.counters["headless_cpu_ms_per_presented"] = headless ? headlessCpu * 1000.0 / headless : 0.0;
        state.counters["window_presented"] = presented;
        state.counters["window_painted"] = painted;
        state.counters["window_dropped"] = kFrames - painted;
        state.counters["window_painted_to_due"] = double(painted) / kFrames;
        state.counters["window_cpu_ms_per_painted"] = painted ? windowCpu * 1000.0 / painted : 0.0;
        state.counters["ui_p99_ms_per_shown"] = Percentile(pump.samples, 0.99);
        double sum = 0;
        for (double s : pump.samples)
            sum += s;
        state.counters["ui_mean_ms_per_shown"] = pump.samples.empty() ? 0.0 : sum / double(pump.samples.size());
        state.counters["ui_shown_events"] = double(pump.samples.size());
        state.counters["headless_longest_gap_ms"] = headlessGapMs;
        state.counters["window_longest_gap_ms"] = pump.longestGapMs;
        state.counters["headless_longest_gap_after"] = headlessGapAfter;
        state.counters["window_longest_gap_after"] = pump.longestGapAfter;
        state.counters["headless_shown"] = headlessShown;
        state.counters["headless_shown_to_due"] = double(headlessShown) / kFrames;
        state.counters["window_shown"] = pump.painted.Count();
        state.counters["window_shown_to_due"] = double(pump.painted.Count()) / kFrames;
        state.counters["painted_to_headless"] = headless ? double(painted) / headless : 0.0;
        state.counters["preview_width"] = window->GetPixelSize().width();
        state.counters["preview_height"] = window->GetPixelSize().height();
    }
    rig.Close();
}
void BM_PlayerPreviewTwoTracks1080p(benchmark::State& state) { PlayTimeline(state, PlaceTwoTracks); }
void BM_PlayerPreviewRealTimeline(benchmark::State& state) { PlayTimeline(state, PlaceRealTimeline); }

BENCHMARK(BM_PlayerPreviewTwoTracks1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PlayerPreviewRealTimeline)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
