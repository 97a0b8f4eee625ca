// The media bin and the timeline's thumbnail maker over the real engine,
// each against the engine work it is made of:
// - 100 ffmpeg-made clips imported through the bin (open, tile, thumbnail,
//   one undo step) against the same opens and thumbnails in a loop, with
//   the longest time the UI thread handled no message during the import
//   (a thread posts a heartbeat every millisecond);
// - a 1,000-item bin reopened from its saved section against its
//   LoadMediaFile calls alone (its pictures follow while the UI is idle);
// - 500 timeline thumbnails through the maker's worker against
//   RenderFrameImage in a loop.
// Counters: ours and the engine's milliseconds an iteration and their
// ratio. The 1,000-tile list's repaint and scroll step at 1.5 is ListBench's
// BM_ObjListWheelStep.
#include "BenchFolder.h"
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <tinyxml2.h>

#include "BenchPlant.h"
#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMediaPools.h"
#include "ZEMediaThumb.h"
#include "ZEMediaWnd.h"
#include "ZEProjElement.h"
#include "ZEQtText.h"
#include "ZEThumbMaker.h"
#include "ZETrackData.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/MessageLoop.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kImported = 100, kReopened = 1000, kThumbs = 500;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// count names of one ffmpeg-made clip with tone (hard links: each a file of
// its own to the bin).
std::vector<CVXWString> Clips(int count)
{
    const fs::path folder = vxbench::Folder("library");
    fs::create_directories(folder);
    const fs::path source = folder / "source.mp4";
    if (!fs::exists(source)) {
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=s=640x360:r=25:d=2 -f lavfi -i "
                                    "sine=frequency=440:duration=2 -c:v libx264 -preset ultrafast -pix_fmt yuv420p "
                                    "-c:a aac -shortest '" +
                                    source.string() + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    std::vector<CVXWString> paths;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "clip-%04d.mp4", i);
        const fs::path path = folder / name;
        std::error_code error;
        if (!fs::exists(path))
            fs::create_hard_link(source, path, error);
        if (error)
            fs::copy_file(source, path, error);
        if (error)
            return {};
        paths.push_back(ZE_FromUtf8(path.string().c_str()));
    }
    return paths;
}

// What the program gives the bin: texts and templates, the thumbnail seam,
// an undo history; once.
CZEUndoMgr& History()
{
    static CZEUndoMgr history;
    static const bool ready = [] {
        ZEBench_Plant();
        static CZEUIResources resources;
        ZE_InstallMediaThumbMaker();
        ZE_SetUndoHistory(&history);
        return true;
    }();
    (void)ready;
    return history;
}

// The bin in its pane over a clip manager of its own.
struct Bin {
    Bin() : manager(ZEBench_Plant())
    {
        History();
        pane.CreatePane(&parent);
        pane.MoveWindow(0, 0, 800, 500, ui::TRUE);
        pane.GetBin()->SetClipMgr(&manager);
        manager.SetWindows(nullptr, &pane, nullptr);
    }
    ~Bin()
    {
        History().Clear();
        manager.SetWindows(nullptr, nullptr, nullptr);
    }
    CZEMediaDlg* Dlg() { return pane.GetBin(); }

    ui::testkit::SpyParent parent{{26}, 1000, 600};
    CZEClipMgr manager;
    CZEMediaWnd pane;
};

// The longest gap between two handled heartbeats while it lives.
class StallWatch {
public:
    StallWatch()
    {
        m_window.onMessage = [this](const ui::testkit::SpyMessage& m) {
            if (m.message != kBeat)
                return;
            const Clock::time_point now = Clock::now();
            m_longest = std::max(m_longest, Ms(now - m_last));
            m_last = now;
        };
        m_last = Clock::now();
        m_poster = std::thread([this] {
            while (!m_stop) {
                ui::PostMessage(m_window.GetSafeHwnd(), kBeat, 0, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~StallWatch() { Stop(); }
    double Stop()
    {
        if (m_poster.joinable()) {
            m_stop = true;
            m_poster.join();
            m_longest = std::max(m_longest, Ms(Clock::now() - m_last));
            ui::testkit::DrainPosted();
        }
        return m_longest;
    }

private:
    static constexpr ui::UINT kBeat = ui::WM_USER + 77;
    ui::testkit::SpyParent m_window;
    std::atomic<bool> m_stop{false};
    std::thread m_poster;
    Clock::time_point m_last;
    double m_longest = 0;
};

void Report(benchmark::State& state, double ours, double engine)
{
    const auto n = double(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["engine_ms"] = engine / n;
    state.counters["ratio"] = engine > 0 ? ours / engine : 0;
}

void BM_ImportHundredClipsIntoTheBin(benchmark::State& state)
{
    const std::vector<CVXWString> clips = Clips(kImported);
    if (!ZEBench_Plant() || clips.empty()) {
        state.SkipWithError("no engine or no media");
        return;
    }
    // The thumbnail seam before the first loop: without it the engine's
    // loop of the first iteration makes no pictures.
    History();
    double ours = 0, engine = 0, stall = 0;
    for (auto _ : state) {
        {
            CZEClipMgr manager(ZEBench_Plant());
            const Clock::time_point start = Clock::now();
            for (const CVXWString& path : clips)
                if (CZEMediaData* media = manager.LoadMediaFile(path.GetString(), -1, -1))
                    media->MakeThumbImage();
            engine += Ms(Clock::now() - start);
        }
        Bin bin;
        std::vector<CVXWString> paths = clips, failed;
        StallWatch watch;
        const Clock::time_point start = Clock::now();
        const int added = bin.Dlg()->ImportFiles(paths, failed, false);
        ours += Ms(Clock::now() - start);
        stall = std::max(stall, watch.Stop());
        if (added != kImported) {
            state.SkipWithError("not every clip was imported");
            return;
        }
    }
    Report(state, ours, engine);
    state.counters["longest_stall_ms"] = stall;
}
BENCHMARK(BM_ImportHundredClipsIntoTheBin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReopenThousandItemBin(benchmark::State& state)
{
    const std::vector<CVXWString> clips = Clips(kReopened);
    if (!ZEBench_Plant() || clips.empty()) {
        state.SkipWithError("no engine or no media");
        return;
    }
    // The saved section of a bin of 1,000 files.
    std::string saved;
    {
        Bin bin;
        for (const CVXWString& path : clips)
            bin.manager.LoadMediaFile(path.GetString(), -1, -1);
        tinyxml2::XMLDocument document;
        document.InsertEndChild(document.NewElement("Root"));
        CZEProjElement root(document.RootElement());
        if (bin.Dlg()->SaveClipArr(root) != 1 || bin.manager.GetNormalPool()->GetCount() != kReopened) {
            state.SkipWithError("the bin was not saved");
            return;
        }
        tinyxml2::XMLPrinter printer;
        document.Print(&printer);
        saved = printer.CStr();
    }
    History();
    double ours = 0, engine = 0, pending = 0;
    for (auto _ : state) {
        {
            CZEClipMgr manager(ZEBench_Plant());
            const Clock::time_point start = Clock::now();
            for (const CVXWString& path : clips)
                manager.LoadMediaFile(path.GetString(), -1, -1);
            engine += Ms(Clock::now() - start);
        }
        Bin bin;
        tinyxml2::XMLDocument document;
        document.Parse(saved.c_str());
        CZEProjElement root(document.RootElement());
        std::unique_ptr<CZEProjElement> section = root.FirstChildElement();
        CZEMediaDlg::ClipIndexMap map;
        const Clock::time_point start = Clock::now();
        const int answer = bin.Dlg()->LoadClipArr(section.get(), map);
        ours += Ms(Clock::now() - start);
        if (answer != 0 || bin.manager.GetNormalPool()->GetCount() != kReopened) {
            state.SkipWithError("the bin did not reopen whole");
            return;
        }
        pending += double(bin.Dlg()->GetQueuedThumbCount());
    }
    Report(state, ours, engine);
    state.counters["pictures_left_for_idle_time"] = pending / double(state.iterations());
}
BENCHMARK(BM_ReopenThousandItemBin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TimelineThumbnailsThroughTheMaker(benchmark::State& state)
{
    const std::vector<CVXWString> clips = Clips(1);
    CZEClipPlant* plant = ZEBench_Plant();
    if (!plant || clips.empty()) {
        state.SkipWithError("no engine or no media");
        return;
    }
    History();
    CVXInterface* engineIF = plant->GetEngine();
    CZEClipMgr manager(plant);
    CZEMediaData* media = manager.LoadMediaFile(clips[0].GetString(), -1, -1);
    if (!media) {
        state.SkipWithError("no media");
        return;
    }
    // A clip per timeline row item, cut at a different place each.
    std::vector<CVXIFObject*> cuts;
    std::vector<std::unique_ptr<CZETrackData>> owners;
    for (int i = 0; i < kThumbs; ++i) {
        CVXIFObject* cut = engineIF->DuplicateObject(media->GetProducer(nullptr));
        engineIF->SetSection(cut, i % 40, i % 40 + 5);
        cuts.push_back(cut);
        owners.push_back(std::make_unique<CZETrackData>(media, 0));
    }
    ui::testkit::SpyParent spy;
    double ours = 0, engine = 0;
    for (auto _ : state) {
        {
            const Clock::time_point start = Clock::now();
            for (CVXIFObject* cut : cuts) {
                SVX_IMGDATA image;
                CVXIFObject* frame = engineIF->RenderFrameImage(cut, 0, 2, &image);
                if (frame)
                    engineIF->ReleaseObject(&frame);
            }
            engine += Ms(Clock::now() - start);
        }
        spy.Clear();
        CZEThumbMaker maker(spy.GetSafeHwnd());
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kThumbs; ++i)
            maker.AddJob(owners[size_t(i)].get(), cuts[size_t(i)]);
        const Clock::time_point limit = start + std::chrono::minutes(10);
        while (spy.Of(ui::ZE_CTRL_NOTIFY).size() < size_t(kThumbs) && Clock::now() < limit) {
            ui::testkit::DrainPosted();
            std::this_thread::yield();
        }
        ours += Ms(Clock::now() - start);
        if (spy.Of(ui::ZE_CTRL_NOTIFY).size() < size_t(kThumbs)) {
            state.SkipWithError("the maker did not finish");
            break;
        }
        for (const auto& owner : owners)
            delete maker.TakeResult(owner->m_nOwnerId);
    }
    for (CVXIFObject* cut : cuts)
        engineIF->ReleaseObject(&cut);
    Report(state, ours, engine);
}
BENCHMARK(BM_TimelineThumbnailsThroughTheMaker)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
