// File → Open of a project over the real engine and the main window: one
// 160 x 90 video in the media bin and 1,000 or 10,000 clips of it on the main
// video track, or 10 or 100 empty video tracks, each opened from a new, empty
// project (the open's whole call: the file's parse and checks, the bin, the
// track section and the rows; the thumbnails follow in the background and are
// not waited for; the usable times add the queued work the open left for
// the interface thread). Counters are medians in milliseconds and the ratios of the
// larger opens to the smaller (a linear open is near 10). One case: the
// engine loads once a process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <tinyxml2.h>

#include "../engine/EngineBenchMedia.h"
#include "BenchPlant.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEClipMgr.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The saved project (its bin holds the video) with clips clips of 20 frames
// on its first video track; false when the saved file does not read.
bool WriteClips(const std::string& saved, const std::string& path, int clips)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(saved.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return false;
    tinyxml2::XMLElement* tracks = document.RootElement()->FirstChildElement("CRTrackArr");
    tinyxml2::XMLElement* video = tracks ? tracks->FirstChildElement("CRVideoTrackArr") : nullptr;
    tinyxml2::XMLElement* row = video ? video->FirstChildElement("CRTrackList") : nullptr;
    if (!row)
        return false;
    row->DeleteChildren();
    row->SetAttribute("Count", clips);
    for (int i = 0; i < clips; ++i) {
        tinyxml2::XMLElement* clip = row->InsertNewChildElement("CRTrackClip");
        clip->SetAttribute("Type", 0);
        clip->SetAttribute("ClipIndex", 0);
        clip->SetAttribute("Pos", (i * 20) % 200);
        clip->SetAttribute("Length", 20);
        clip->SetAttribute("ClipLength", -1);
        clip->SetAttribute("Speed", -1);
        clip->SetAttribute("Level", 0);
        clip->SetAttribute("Mute", 0);
    }
    return document.SaveFile(path.c_str()) == tinyxml2::XML_SUCCESS;
}

// The saved project with tracks video tracks, the ones past its own copies
// of its last (empty) one with their effect rows; false when it does not read.
bool WriteTracks(const std::string& saved, const std::string& path, int tracks)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(saved.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return false;
    tinyxml2::XMLElement* section = document.RootElement()->FirstChildElement("CRTrackArr");
    for (const char* name : {"CRVideoTrackArr", "CRVideoEFTrackArr"}) {
        tinyxml2::XMLElement* array = section ? section->FirstChildElement(name) : nullptr;
        tinyxml2::XMLElement* last = array ? array->LastChildElement() : nullptr;
        if (!last)
            return false;
        int count = 0;
        for (const tinyxml2::XMLElement* child = array->FirstChildElement(); child; child = child->NextSiblingElement())
            ++count;
        for (; count < tracks; ++count)
            array->InsertEndChild(last->DeepClone(&document));
        array->SetAttribute("Count", tracks);
    }
    return document.SaveFile(path.c_str()) == tinyxml2::XML_SUCCESS;
}

void BM_ProjectOpenClips(benchmark::State& state)
{
    PrivateHome home;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
    const std::string video = vxbench::Media("testsrc2", "160x90");
    ui::testkit::EnsureApp();
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        ui::ScreenOverride screen;
        screen.dpi = 96;
        screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
        ui::Screen::SetOverride(screen);
    }
    CZEScaleInfo().Init();
    ZE_InstallVisualManager();
    if (const char* taken = ZEBench_EngineTaken())
        return state.SkipWithError(taken);
    auto frame = std::make_unique<CMainFrame>(0);
    const auto close = [&] {
        frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
    };
    if (!frame->InitFrame()) {
        close();
        return state.SkipWithError("the engine or the window did not start");
    }
    ui::testkit::DrainPosted();
    CZEClipMgr* manager = frame->ClipManager();
    const int size[2] = {160, 90};
    manager->ChangeProfile(size, 25, false);
    const std::string saved = home.File("one.qvxp");
    if (!manager->LoadMediaFile(ZE_FromUtf8(video.c_str()).GetString(), -1, -1) ||
        !frame->SaveProject(ZE_FromUtf8(saved.c_str()).GetString())) {
        close();
        return state.SkipWithError("the media or its project could not be saved");
    }
    // 1,000 and 10,000 clips on the first video track; 10 and 100 empty
    // video tracks.
    const int counts[4] = {1000, 10000, 10, 100};
    std::string files[4];
    for (int i = 0; i < 4; ++i) {
        files[i] = home.File((i < 2 ? "clips" : "tracks") + std::to_string(counts[i]) + ".qvxp");
        if (!(i < 2 ? WriteClips(saved, files[i], counts[i]) : WriteTracks(saved, files[i], counts[i]))) {
            close();
            return state.SkipWithError("the project could not be written");
        }
    }
    std::vector<double> ms[4];
    std::vector<double> usable[4];
    bool failed = false;
    for (auto _ : state) {
        for (int i = 0; i < 4 && !failed; ++i) {
            // Off the clock: the open project goes, so each open starts
            // from the same empty one.
            state.PauseTiming();
            frame->NewProject(0, nullptr);
            ui::testkit::DrainPosted();
            state.ResumeTiming();
            const Clock::time_point start = Clock::now();
            failed = !frame->LoadProject(ZE_FromUtf8(files[i].c_str()).GetString());
            ms[i].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            // What the open left queued for the interface thread (pictures
            // handed over, layouts): the editor answers keys once it ran.
            ui::testkit::DrainPosted();
            usable[i].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            state.PauseTiming();
            const CZETrackWnd* rows = frame->TimelineWindow();
            const CZETrackListCtrl* row = rows ? rows->GetTrackRow(0, 0) : nullptr;
            failed = failed || !row || (i < 2 ? row->GetItemCount() != counts[i] : rows->GetRows(0).size() != size_t(counts[i]));
            ui::testkit::DrainPosted();
            state.ResumeTiming();
        }
    }
    state.counters["open_1000_ms"] = Median(ms[0]);
    state.counters["open_10000_ms"] = Median(ms[1]);
    state.counters["usable_1000_ms"] = Median(usable[0]);
    state.counters["usable_10000_ms"] = Median(usable[1]);
    state.counters["ratio"] = Median(ms[1]) / std::max(Median(ms[0]), 1e-6);
    state.counters["open_10_tracks_ms"] = Median(ms[2]);
    state.counters["open_100_tracks_ms"] = Median(ms[3]);
    state.counters["tracks_ratio"] = Median(ms[3]) / std::max(Median(ms[2]), 1e-6);
    frame->NewProject(0, nullptr);
    close();
    if (failed)
        state.SkipWithError("a project did not open");
}
BENCHMARK(BM_ProjectOpenClips)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
