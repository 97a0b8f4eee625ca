// What the timeline benchmarks share: the real engine (loaded once), an
// ffmpeg-made clip and a timeline dock of 1920 x 400 holding 500 clips of it
// on 8 tracks (5 video, 3 audio), with the application state and the UI
// resources it draws with. One UI scale per process: VX_WND_TEST_DPI (144
// for 1.5) sets it before the first window.
#pragma once

#include "BenchFolder.h"
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMediaData.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace timelinebench {

constexpr int kWidth = 1920, kHeight = 400;
constexpr int kVideoTracks = 5, kAudioTracks = 3, kClips = 500;

inline std::string Clip()
{
    const std::filesystem::path folder = vxbench::Folder("timeline");
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "testsrc2.mp4").string();
    if (!std::filesystem::exists(file)) {
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=s=160x90:r=25:d=4 -f lavfi -i "
                                    "sine=frequency=440:duration=4 -c:v libx264 -preset ultrafast -pix_fmt yuv420p "
                                    "-c:a aac -shortest '" +
                                    file + "'";
        if (std::system(command.c_str()) != 0)
            return {};
    }
    return file;
}

inline void EnsureScale()
{
    ui::testkit::EnsureApp();
    if (const char* dpi = std::getenv("VX_WND_TEST_DPI")) {
        ui::ScreenOverride screen;
        screen.dpi = std::atoi(dpi);
        screen.monitors.push_back({ui::RECT{0, 0, 2560, 1440}, ui::RECT{0, 0, 2560, 1400}});
        ui::Screen::SetOverride(screen);
        CZEScaleInfo info;
        info.Init();
    }
}

// The engine, the state, the resources and the full dock, made once and
// taken down at exit, the dock before the engine under it: left standing,
// its windows and the engine's threads outlived the libraries they use.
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
        // Taken down at exit, after this thread's text layouts (thread
        // storage ends before static storage): a paint now would draw with
        // freed layouts, so the windows are hidden before the queue runs.
        if (m_parent)
            m_parent->ShowWindow(ui::SW_HIDE);
        if (m_plant)
            m_plant->ShowProducer(nullptr);
        ui::testkit::DrainPosted();
        if (m_dock)
            m_dock->DestroyWindow();
        m_dock.reset();
        ui::testkit::DrainPosted();
    }
    CZETrackDockWnd* Dock() const { return m_dock.get(); }
    CZETrackWnd* Rows() const { return m_dock->GetTrackWnd(); }
    ui::Wnd* Parent() const { return m_parent.get(); }
    CZEClipMgr* Manager() const { return m_manager.get(); }
    // The clip the tracks are made of.
    CZEMediaData* Media() const { return m_media; }

private:
    bool Build()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        setenv("GALLIUM_DRIVER", "softpipe", 0);
        EnsureScale();
        m_plant.reset(CZEClipPlant::Create(nullptr));
        const std::string clip = Clip();
        if (!m_plant || clip.empty())
            return false;
        m_manager = std::make_unique<CZEClipMgr>(m_plant.get());
        m_state = std::make_unique<CZEAppState>();
        m_resources = std::make_unique<CZEUIResources>();
        m_parent = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, kWidth, kHeight);
        m_dock = std::make_unique<CZETrackDockWnd>();
        if (!m_dock->CreateDock(m_parent.get(), 1))
            return false;
        m_dock->MoveWindow(0, 0, kWidth, kHeight, ui::TRUE);
        m_plant->SetFlags(ZE_PLANT_SEEK_LOCK);
        for (int i = 2; i < kVideoTracks; ++i)
            m_dock->AddTrack(0, false, true);
        for (int i = 1; i < kAudioTracks; ++i)
            m_dock->AddTrack(1, false, true);
        CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(clip.c_str()).GetString(), -1, -1);
        if (!media)
            return false;
        m_media = media;
        const int tracks = kVideoTracks + kAudioTracks;
        for (int c = 0; c < kClips; ++c) {
            const int t = c % tracks;
            const int kind = t < kVideoTracks ? 0 : 1;
            const int track = kind == 0 ? t : t - kVideoTracks;
            int index = -1;
            CZETrackData* unit =
                m_manager->InsertTrackMedia(m_manager->TracksOfKind(kind), track, media, kind, index, 0, 49);
            if (!unit || m_dock->GetTrackWnd()->GetTrackRow(kind, track)->InsertClipItem(unit, index, false, false) < 0)
                return false;
        }
        m_dock->UpdateTimelineLength();
        m_dock->GetTrackWnd()->RecalcAllRows();
        ui::testkit::DrainPosted();
        return true;
    }

    std::unique_ptr<CZEClipPlant> m_plant;
    std::unique_ptr<CZEClipMgr> m_manager;
    std::unique_ptr<CZEAppState> m_state;
    std::unique_ptr<CZEUIResources> m_resources;
    std::unique_ptr<ui::testkit::SpyParent> m_parent;
    std::unique_ptr<CZETrackDockWnd> m_dock;
    CZEMediaData* m_media = nullptr;
};

} // namespace timelinebench
