// libFuzzer entry for the timeline's track section reader (see
// TrackSectionFuzz.h): one timeline dock, offscreen, over an engine that
// makes tracks and places blanks and clips but has no media, so every
// media clip the input names becomes a blank and every effect a refusal.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "TrackSectionFuzz.h"
#include "VXNullInterface.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

class TrackEngine final : public CVXNullInterface {
public:
    double GetFPS() override { return 25.0; }
    int GetMaxTimelineSeconds() override { return 3600; }
    CVXIFObject* AddTrack(int) override { return Handle(); }
    CVXIFObject* InsertTrack(int, int) override { return Handle(); }
    int InsertBlank(CVXIFObject*, int index, int length) override { return length > 0 ? index : -1; }

private:
    // Distinct handles the engine never reads through.
    CVXIFObject* Handle() { return reinterpret_cast<CVXIFObject*>(&m_handles[m_next++ % 64]); }
    char m_handles[64] = {};
    int m_next = 0;
};

struct Timeline {
    Timeline()
    {
        ui::testkit::EnsureApp();
        plant = CZEClipPlant::CreateWith(nullptr, &engine);
        state = std::make_unique<CZEAppState>();
        resources = std::make_unique<CZEUIResources>();
        manager = std::make_unique<CZEClipMgr>(plant);
        parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 1200, 520);
        dock = std::make_unique<CZETrackDockWnd>();
        // A dock that cannot be made (no data folder beside the program, say)
        // would leave every input untried: the target stops at once.
        if (!dock->CreateDock(parent.get(), 7)) {
            std::fprintf(stderr, "TrackSectionFuzz: the timeline dock could not be made\n");
            std::abort();
        }
        manager->SetWindows(dock.get(), nullptr, nullptr);
    }
    TrackEngine engine;
    CZEClipPlant* plant = nullptr;
    std::unique_ptr<CZEAppState> state;
    std::unique_ptr<CZEUIResources> resources;
    std::unique_ptr<CZEClipMgr> manager;
    std::unique_ptr<ui::testkit::SpyParent> parent;
    std::unique_ptr<CZETrackDockWnd> dock;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Timeline* timeline = new Timeline; // lives for the process
    vx::fuzz::RunTrackSection(data, size, timeline->dock.get());
    ui::testkit::DrainPosted();
    return 0;
}
