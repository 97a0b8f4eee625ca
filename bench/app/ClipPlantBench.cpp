// The clip manager's cost over the engine: three tracks of 100 clips of an
// ffmpeg-made media inserted, each split, a third re-timed and all removed,
// through CZEClipMgr and through the same CVXInterface calls made directly
// (the model's share is the difference); and a frame-shown callback turned
// into its posted message.
#include "BenchFolder.h"
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchPlant.h"
#include "VXInterface.h"
#include "VXShownRecord.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEWnd.h"
#include "ui/testkit/TestKit.h"

namespace {

// The figures of the edits depend on each other. A clip takes source frames 0 to 19, so it is 20
// frames long and clip c covers track frames 20c to 20c + 19. Splitting them all turns 100 clips
// into 200 pieces per track.
constexpr int kTracks = 3;
constexpr int kClips = 100;

// Returns the path of the media, made on the first call and reused from the folder afterwards, or
// an empty string when ffmpeg fails, on which the callers skip their benchmark.
std::string BenchClip()
{
    const std::filesystem::path folder = vxbench::Folder("clipplant");
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "testsrc2.mp4").string();
    if (!std::filesystem::exists(file)) {
        // Two seconds at 25 fps give 50 frames, enough for the 20 each clip uses.
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=s=160x90:r=25:d=2 -f lavfi -i "
                                    "sine=frequency=440:duration=2 -c:v libx264 -preset ultrafast -pix_fmt yuv420p "
                                    "-c:a aac -shortest '" +
                                    file + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    return file;
}

CZEClipPlant* Plant() { return ZEBench_Plant(); }

void BM_EditThroughTheClipManager(benchmark::State& state)
{
    CZEClipPlant* plant = Plant();
    const std::string clip = BenchClip();
    if (!plant || clip.empty()) {
        state.SkipWithError("no engine or no media");
        return;
    }
    for (auto _ : state) {
        // The manager is made and destroyed inside the loop, so its own setup, the media load and
        // its teardown are timed too.
        CZEClipMgr mgr(plant);
        CZEMediaData* media = mgr.LoadMediaFile(ZE_FromUtf8(clip.c_str()).GetString(), -1, -1);
        std::vector<std::vector<CZETrackData*>> rows(kTracks);
        for (int t = 0; t < kTracks; ++t) {
            mgr.AppendTrack(0);
            for (int c = 0; c < kClips; ++c) {
                // The call gets its own copy, so whatever it does with the index cannot disturb
                // the loop counter.
                int index = c;
                rows[size_t(t)].push_back(mgr.InsertTrackMedia(mgr.GetVideoTracks(), t, media, 0, index, 0, 19));
            }
            std::vector<CZETrackData*> split;
            for (int c = 0; c < kClips; ++c) {
                split.push_back(rows[size_t(t)][size_t(c)]);
                // The c clips before this one are already in two pieces, so it sits at index 2c,
                // and its middle is frame 20c + 10. For c = 3 that is index 6, cut at frame 70 of
                // 60 to 79. The whole clip was pushed just above, which makes it split[2c] here;
                // the new right half follows it, keeping split in track order.
                split.push_back(mgr.SplitTrackClip(mgr.GetVideoTracks(), t, 2 * c, 20 * c + 10, split[size_t(2 * c)]));
            }
            // Steps 0, 3 and so on to 198 re-time 67 of the 200 pieces.
            for (size_t c = 0; c < split.size(); c += 3)
                mgr.SetTrackClipSpeed(mgr.GetClipTrack(0, t)->m_pTrack, int(c), split[c], 2.0f, 0);
            // Going from the last piece down keeps the index of every remaining one valid.
            for (int c = int(split.size()) - 1; c >= 0; --c)
                mgr.RemoveTrackClipAt(mgr.GetVideoTracks(), t, c, split[size_t(c)]);
        }
        for (int t = kTracks - 1; t >= 0; --t)
            mgr.RemoveTrack(mgr.GetVideoTracks(), t, 0);
        mgr.DeleteRemovedTracks();
    }
}
BENCHMARK(BM_EditThroughTheClipManager)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same engine calls without the model: one producer per track, as the
// model opens them.
void BM_EditThroughTheEngineDirectly(benchmark::State& state)
{
    CZEClipPlant* plant = Plant();
    const std::string clip = BenchClip();
    if (!plant || clip.empty()) {
        state.SkipWithError("no engine or no media");
        return;
    }
    CVXInterface* engine = plant->GetEngine();
    for (auto _ : state) {
        std::vector<CVXIFObject*> tracks;
        std::vector<CVXIFObject*> producers;
        std::vector<CVXIFObject*> copies;
        for (int t = 0; t < kTracks; ++t) {
            tracks.push_back(engine->AddTrack(1));
            // Opened at 0.0f, unlike the 2.0f of the re-timed copies below.
            producers.push_back(engine->CreateClip(clip.c_str(), 2, 0, 0.0f, -1, 0, 1));
            for (int c = 0; c < kClips; ++c)
                engine->InsertClip(tracks.back(), producers.back(), 0, 19, c);
            for (int c = 0; c < kClips; ++c) {
                engine->SplitClip(tracks.back(), 2 * c, 20 * c + 10);
                // The result is dropped; the query counts only for its time.
                engine->GetClipStartPosition(tracks.back(), 2 * c);
            }
            for (int c = 0; c < 2 * kClips; c += 3) {
                // Each re-timed piece gets a producer of its own, 67 per track, kept until the
                // tracks are removed.
                copies.push_back(engine->CreateClip(clip.c_str(), 2, 0, 2.0f, -1, 0, 1));
                engine->ReplaceClipSource(tracks.back(), copies.back(), c, 0);
            }
            for (int c = 2 * kClips - 1; c >= 0; --c)
                engine->RemoveClip(tracks.back(), c);
        }
        for (int t = kTracks - 1; t >= 0; --t)
            engine->RemoveTrack(t);
        for (CVXIFObject* object : copies)
            engine->ReleaseObject(&object);
        for (CVXIFObject* object : producers)
            engine->ReleaseObject(&object);
        for (CVXIFObject* object : tracks)
            engine->ReleaseObject(&object);
    }
}
BENCHMARK(BM_EditThroughTheEngineDirectly)->Unit(benchmark::kMillisecond)->Iterations(3);

// A frame-shown callback to its posted message, drained in batches.
void BM_FrameShownToPostedMessage(benchmark::State& state)
{
    CZEClipPlant* plant = Plant();
    if (!plant) {
        state.SkipWithError("no engine");
        return;
    }
    CZEWnd frame;
    ZE_CreateZEWndEx(&frame, 0, nullptr);
    plant->SetFrame(&frame);
    plant->ClearFlags(0xFF);
    SVX_SHOWN_POSITION record {0, {}};
    int32_t playing = 1;
    int n = 0;
    for (auto _ : state) {
        record.position = n;
        plant->OnEngineEvent(EVX_HOST_FRAME_SHOWN, &record, &playing);
        // Draining every 1000 events keeps the queue bounded, and the paused clock leaves the
        // delivery out of the result.
        if (++n % 1000 == 0) {
            state.PauseTiming();
            ui::testkit::DrainPosted();
            state.ResumeTiming();
        }
    }
    // Up to 999 messages can be left from the last batch; they are delivered while the window
    // still exists.
    ui::testkit::DrainPosted();
    // The plant outlives this function, so it must let go of the local frame first.
    plant->SetFrame(nullptr);
    frame.DestroyWindow();
}
BENCHMARK(BM_FrameShownToPostedMessage)->Unit(benchmark::kNanosecond);

} // namespace
