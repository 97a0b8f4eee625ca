// The effect panel benchmarks' fixture over the real engine: the engine, the
// program's state and resources, a timeline dock with one selected testsrc2
// clip and a shown host the panels and panes are children of, made once per
// process (the dock down before the engine); the UI scale from
// VX_WND_TEST_DPI (144 for 1.5). Helpers for the times and the effects the
// clip carries.
#pragma once

#include "BenchFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFWrapperFactory.h"
#include "ZEMediaData.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace panelbench {

using Clock = std::chrono::steady_clock;

inline constexpr int kPaneWidth = 440, kPaneHeight = 640;
// Effects with panels of value rows, the first five for the pane's opening.
inline constexpr int kEffects[] = {19, 20, 31, 123, 124, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34};

inline double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

inline double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(double(values.size()) * p))];
}

inline std::string Clip()
{
    const std::filesystem::path folder = vxbench::Folder("panels");
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "testsrc2.mp4").string();
    if (!std::filesystem::exists(file)) {
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=s=320x180:r=25:d=4 -c:v libx264 "
                                    "-preset ultrafast -pix_fmt yuv420p '" + file + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    return file;
}

// The engine, the state, the resources, a dock with one selected clip and a
// host the panes are children of; made once, the dock down before the engine.
class Fixture {
public:
    static Fixture* Get()
    {
        static std::unique_ptr<Fixture> fixture = [] {
            auto f = std::make_unique<Fixture>();
            return f->Build() ? std::move(f) : nullptr;
        }();
        return fixture.get();
    }
    ~Fixture()
    {
        ZE_SetUndoHistory(nullptr);
        if (m_parent)
            m_parent->ShowWindow(ui::SW_HIDE);
        ui::testkit::DrainPosted();
        if (m_manager)
            m_manager->SetWindows(nullptr, nullptr, nullptr);
        if (m_dock)
            m_dock->DestroyWindow();
        m_dock.reset();
        ui::testkit::DrainPosted();
    }
    CZETrackDockWnd* Dock() const { return m_dock.get(); }
    CZEClipMgr* Manager() const { return m_manager.get(); }
    CZEClipPlant* Plant() const { return m_plant.get(); }
    ui::Wnd* Host() const { return m_parent.get(); }
    CZEUndoMgr& History() { return m_history; }
    CZETrackData* Clip() const { return m_dock->GetTrackWnd()->GetTrackRow(0, 0)->GetTrackItem(0)->GetUnit(); }

    // The clip carries exactly the first count of the effects that add.
    bool SetEffects(int count)
    {
        while (Clip()->m_pFilters && Clip()->m_pFilters->GetCount() > 0)
            m_dock->RemoveClipFilterAt(Clip()->m_pFilters->GetCount() - 1);
        int added = 0;
        for (int id : kEffects)
            if (added < count && m_dock->AddEffectToSelectedClip(1, id))
                ++added;
        ui::testkit::DrainPosted();
        return added == count;
    }

private:
    bool Build()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        setenv("GALLIUM_DRIVER", "softpipe", 0);
        ui::testkit::EnsureApp();
        if (const char* dpi = std::getenv("VX_WND_TEST_DPI")) {
            ui::ScreenOverride screen;
            screen.dpi = std::atoi(dpi);
            screen.monitors.push_back({ui::RECT{0, 0, 2560, 1440}, ui::RECT{0, 0, 2560, 1400}});
            ui::Screen::SetOverride(screen);
            CZEScaleInfo().Init();
        }
        m_plant.reset(CZEClipPlant::Create(nullptr));
        const std::string clip = panelbench::Clip();
        if (!m_plant || clip.empty())
            return false;
        ZE_RegisterEIFWrappers();
        m_manager = std::make_unique<CZEClipMgr>(m_plant.get());
        m_state = std::make_unique<CZEAppState>();
        m_resources = std::make_unique<CZEUIResources>();
        ZE_SetUndoHistory(&m_history);
        m_parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 1920, 1080);
        m_dock = std::make_unique<CZETrackDockWnd>();
        if (!m_dock->CreateDock(m_parent.get(), 1))
            return false;
        m_dock->MoveWindow(0, ZE_ScaleInt(kPaneHeight), 1920, 300, ui::TRUE);
        m_manager->SetWindows(m_dock.get(), nullptr, nullptr);
        CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(clip.c_str()).GetString(), -1, -1);
        CZETrackListCtrl* row = m_dock->GetTrackWnd()->GetTrackRow(0, 0);
        if (!media || !row)
            return false;
        int index = -1;
        CZETrackData* unit = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, media, 0, index, 0, 99);
        if (!unit || row->InsertClipItem(unit, index, true, true) < 0)
            return false;
        m_dock->GetTrackWnd()->SetActiveTrackAt(0, 0);
        row->SelectItem(index, 0x22, false);
        ui::testkit::DrainPosted();
        return true;
    }

    std::unique_ptr<CZEClipPlant> m_plant;
    std::unique_ptr<CZEClipMgr> m_manager;
    std::unique_ptr<CZEAppState> m_state;
    std::unique_ptr<CZEUIResources> m_resources;
    CZEUndoMgr m_history;
    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    std::unique_ptr<CZETrackDockWnd> m_dock;
};

} // namespace panelbench
