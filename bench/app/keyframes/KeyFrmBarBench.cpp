// The key-frame bar's drag step on a real engine filter (the transform effect
// on a clip of ffmpeg-made media): a key among N keys (every second frame)
// dragged one frame on and back, each step through the mouse message (the
// ruler, the bar's points, the engine's MoveKeyFrame and the seek record)
// and the bar's repaint. Arguments 10 and 1000 keys; the counter ms_per_step
// is one step.
#include "BenchFolder.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "VXIFFilter.h"
#include "VXInterface.h"
#include "VXMIDefs.h"
#include "ZEClipPlant.h"
#include "ZEEIFWrappers.h"
#include "ZEKeyFrmBar.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Builds one engine track holding one clip with one filter, then puts a bar in a plain panel over
// that filter and drives it with synthetic mouse messages. Engine and media come first, since
// either failing skips the run. The bar reads the filter through a wrapper, so it is loaded only
// after the keys are in place, and the press must be accepted before the timed moves start.
// Teardown goes from the bar outward to the track.
constexpr int kClipFrames = 2100;
// Given both to CreateFilter and to the wrapper around its result, so the two agree on the kind.
constexpr int kTransformKind = 3;
// Even, so each batch of moves ends where it began and the next batch starts with a real change.
constexpr int kSteps = 100;

// Makes the clip on first use and reuses the file afterwards; an empty string means ffmpeg failed.
std::string LongClip()
{
    const std::filesystem::path folder = vxbench::Folder("keyframes");
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "testsrc2_2100.mp4").string();
    if (!std::filesystem::exists(file)) {
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=s=64x36:r=25 -frames:v 2100 "
                                    "-c:v libx264 -preset ultrafast -pix_fmt yuv420p '" +
                                    file + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    return file;
}

CVXInterface* Engine()
{
    // The final 0 keeps a value already in the environment. These are set before the application
    // and the engine start, so that both see them.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
    setenv("GALLIUM_DRIVER", "softpipe", 0);
    ui::testkit::EnsureApp();
    CZEClipPlant* plant = ZE_GetClipPlant();
    if (!plant)
        plant = CZEClipPlant::Create(nullptr); // kept for the program, as the other engine benchmarks do
    return plant ? plant->GetEngine() : nullptr;
}

// A panel that frees the bar's seek records.
class Panel : public CZEWnd {
protected:
    // The panel owns the record passed in lParam: it deletes it and returns 1 without calling the
    // base. Other messages, and a null lParam, go to the base.
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ZE_CTRL_NOTIFY2 && wParam == 1 && lParam) {
            delete reinterpret_cast<CZECNotifyData*>(lParam);
            return 1;
        }
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
};

void BM_KeyFrameBarDragStep(benchmark::State& state)
{
    const int keys = int(state.range(0));
    CVXInterface* engine = Engine();
    const std::string media = LongClip();
    if (!engine || media.empty()) {
        state.SkipWithError("no engine or no media");
        return;
    }
    static CZEUIResources resources;
    CVXIFObject* track = engine->AddTrack(1);
    CVXIFObject* clip = engine->CreateClip(media.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0);
    CVXIFFilter* filter = engine->CreateFilter(1, kTransformKind);
    // The two calls report success differently: InsertClip with 0, AttachFilterAt with 1. The
    // clip's last frame is inclusive, 2099 for 2100 frames.
    if (!track || !clip || !filter || engine->InsertClip(track, clip, 0, kClipFrames - 1, -1) != 0 ||
        engine->AttachFilterAt(track, 0, filter) != 1) {
        state.SkipWithError("the clip with its effect did not build");
        return;
    }
    {
        auto source = std::make_unique<CZEEIFFilter>(filter, 1, kTransformKind, nullptr);
        // Keys fall on frames 2, 4 up to 2 * keys, at most 2000, inside the clip. The odd frames
        // stay free, so the dragged key never lands on a neighbour.
        for (int k = 1; k <= keys; ++k)
            filter->AddKeyFrame(2 * k);
        const int keysBefore = filter->GetKeyFrameCount();
        Panel panel;
        ZE_CreateZEWndEx(&panel, 0, nullptr);
        panel.MoveWindow(0, 0, 800, 200, FALSE);
        auto bar = std::make_unique<CZEKeyFrmBar>();
        if (!bar->Create(&panel)) {
            state.SkipWithError("the bar's template is missing");
            return;
        }
        bar->MoveWindow(0, 0, 800, 130, TRUE);
        bar->m_pSource = source.get();
        bar->LoadSection();
        // With 10 keys this is point 5, at frame 10.
        const int middle = keys / 2; // point index of the key at frame 2 * middle
        bar->LoadKeyFrames(2 * middle);
        const int y = bar->m_rcStrip.top + 5;
        const POINT start{bar->PointClientX(middle), y};
        bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(start.x, start.y));
        bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
        // Without a drag in progress the moves below would time mere hovering.
        if (!bar->m_pDrag) {
            state.SkipWithError("the key did not take the press");
            return;
        }
        const int step = bar->m_ruler.ValueToPixel(2 * middle + 1) - bar->m_ruler.ValueToPixel(2 * middle);
        int moved = 0;
        double seconds = 0;
        for (auto _ : state) {
            const auto begin = std::chrono::steady_clock::now();
            for (int i = 0; i < kSteps; ++i) {
                // Even i goes one frame on, odd i comes back to the start.
                const int x = start.x + ((i & 1) ? 0 : step);
                bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
                // Painting at once keeps each repaint inside the timed span.
                bar->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                ++moved;
            }
            // Work the moves posted is timed too, spread over the batch's steps.
            ui::testkit::DrainPosted();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
        bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(start.x, y));
        ui::testkit::DrainPosted();
        state.counters["keys"] = keys;
        state.counters["keys_before"] = keysBefore;
        state.counters["engine_keys"] = filter->GetKeyFrameCount();
        // For example, 0.25 s over 100 moves gives 2.5 ms.
        state.counters["ms_per_step"] = moved ? 1000.0 * seconds / moved : 0.0;
        state.counters["steps"] = moved;
        // The bar holds a raw pointer to source, so it goes first.
        bar.reset();
        panel.DestroyWindow();
        source.reset(); // no engine: the filter is given back below
    }
    engine->DetachFilterAt(track, 0, filter);
    engine->ReleaseFilter(&filter);
    engine->ReleaseObject(&clip);
    engine->RemoveTrack(0);
    engine->ReleaseObject(&track);
}

BENCHMARK(BM_KeyFrameBarDragStep)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
