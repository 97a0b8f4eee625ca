// Export of a 10 s 1080p25 H.264 + AAC clip on the timeline through the export
// controller with the encoder properties of the settings (libx264, constant
// quality 23, GOP 25, 2 B-frames, main profile, AAC 128 kbit/s; the engine
// adds "preset" fast, "vpre" medium, no 8x8 transform, bilinear rescale),
// without effects and with three GL effects on the clip, a colour, a blur and
// a vignette ("VXGLVF.Saturation" at 150, "VXGLVF.Blur" at its default 50, a
// deviation of 7.5 pixels, "VXGLVF.Vignette.Circle", through CVXMIFilter as
// the engine attaches filters), against ffmpeg transcoding the same clip
// (with the effects: its "eq", "gblur" and "vignette") and melt rendering it
// through MLT's avformat consumer, without and with MLT's "brightness", all
// given the engine's x264 options. Wall time per export, and the CPU
// seconds of it ("cpu_s": the process's for ours, the program's for the
// peers); the preview controller runs without a window, with the
// effects manager filter as the engine sets it ("VXGLVF_INIT" fires when the
// export starts). The framework core starts as the engine starts it: on the
// program's module folder, whose "VXCORE.loader" gives every clip the loader
// tables' normalising filters ("VXGLVF.Resample", "VXGLVF.Resize"), as in the
// program. The raster module serves "VXDRENDER.Mem" (MLT's "color" producer
// stands in without it). Run with
// --benchmark_enable_random_interleaving=true so that ours and the peers
// alternate within one run. The scaled pair exports a 720p testsrc2 clip
// scaled into the 1080p output, then a 1 s cross-fade into a 1080p
// smptehdbars clip, 10 s in all: ours puts the two 5 s cuts on one track and
// the timeline's "Fade" transition filter (kind 1, "VXGLVF.Fade") across the
// cut, 25 frames centred on it as the timeline places one dropped on a cut
// (the outgoing clip's last frame held past the cut, the incoming one's
// first before it; the sound cuts over); ffmpeg scales and joins the clips
// with "xfade" (fade, 1 s) and their sound with "acrossfade", the clips
// trimmed so that its fade covers the same 25 frames of the 250. The
// journey case is the user journey's export: a 720p clip with a blur in the
// 1080p25 project, exported at 1280x720 and 30 fps, 2 s of it (no peer:
// timed before and after a change). The 4K pair scales a 2160p clip into
// the 1080p output. The timeline pair is a person's kind of
// project (four tracks, a 4K clip, effects, a fade and a wipe, pictures, a
// GIF, a title) against one ffmpeg -filter_complex command (see below).
// VX_BENCH_RENDER_AHEAD=0 makes the engine's encoder wait for every
// picture, =1 renders ahead of it (by default the engine renders ahead on
// more than two cores); an export that fails (a failed record) is a failed
// case.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EngineBenchCore.h"
#include "EngineBenchEffects.h"
#include "EngineBenchMedia.h"
#include "VXExportController.h"
#include "VXExportStore.h"
#include "VXHostFacts.h"
#include "VXGLController.h"
#include "VXMIFilter.h"
#include "VXMITransFilter.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXPreviewEngine.h"
#include "VXRProducer.h"
#include "VXRTRTorProcucer.h"
#include "VXResDataLoader.h"
#include "VXString.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"
#include "vxmlcore.h"

namespace {

constexpr int kFrames = 250;

std::string Target(const char* name) { return (vxbench::BenchFolder("vxbench-export") / name).string(); }

class BenchHost : public CVXPreviewEngine {
public:
    IVXHostTarget* GetPreviewTarget() override { return nullptr; }
    VXHostCallback GetHostCallback() override { return nullptr; }
    ST_SIZE GetPreviewLimit() override { return {1920, 1080}; }
    CVXMIFilter* GetBGFilter() override { return nullptr; }
};

// The host facts the engine registers when it loads, as the program answers
// them during an export: the export running (mode 1), output at the
// export's size. Without them the plug-ins take the preview's path (the
// clip's resize pass stays in the chain).
class BenchFacts : public CVXHostFacts {
public:
    BenchFacts(const CVXExportController& exporter, int width, int height)
        : m_exporter(exporter), m_width(width), m_height(height)
    {
        VXHost_SetFacts(this);
    }
    ~BenchFacts() override { VXHost_SetFacts(nullptr); }
    int GetExportState(int* grab) override { return m_exporter.GetExportState(1, grab); }
    void GetPreviewSize(int* size, int* isExport) override { Output(size, isExport); }
    void GetOutputSize(int* size, int* isExport) override { Output(size, isExport); }
    void FitSize(ST_SIZE* in, ST_SIZE* out) override
    {
        if (in && out)
            *out = *in;
    }
    int GetExportValue(int, int, void*) override { return 0; }

private:
    void Output(int* size, int* isExport)
    {
        if (size)
            size[0] = m_width, size[1] = m_height;
        if (isExport)
            *isExport = m_exporter.GetExportState(1, nullptr) != 0;
    }
    const CVXExportController& m_exporter;
    int m_width, m_height;
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// CPU time of every thread of the process (the engine's export runs in it),
// or of its children waited for (the peers' programs).
double CpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Exports per case: 3, or VX_BENCH_REPEATS (1 to 9) when a loaded machine
// leaves time for fewer; the exports of ours and the peers' then alternate
// by hand.
int Repeats()
{
    const char* text = std::getenv("VX_BENCH_REPEATS");
    const int n = text ? std::atoi(text) : 0;
    return n >= 1 && n <= 9 ? n : 3;
}

// ffmpeg's comparable filters: the same saturation, a Gaussian of the blur's
// deviation (15 pixels at 1080 lines times intensity 50 %), its vignette.
constexpr const char* kFfmpegEffects = "eq=saturation=1.5,gblur=sigma=7.5,vignette";

// The engine's x264 and encoder options (VXExport_SetVideoProperties for the
// settings below) for melt's avformat consumer.
const std::vector<std::string> kMeltOptions = {
    "vcodec=libx264", "preset=fast", "vpre=medium", "crf=23", "g=25", "bf=2", "vprofile=main", "8x8dct=0",
    "threads=0", "real_time=0", "progressive=1", "rescale=bilinear", "deinterlace_method=yadif",
    "acodec=aac", "ab=128000", "movflags=+faststart"};

// One engine case: the clip's size, the effects on it, the output's size
// and rate (0 keeps the project's); with a second clip (a 1080p lavfi
// source), each takes half the frames with a cross-fade across the cut.
struct EngineCase {
    const char* clipSize;
    std::vector<const char*> effects = {};
    int width = 1920, height = 1080;
    double rate = 0;
    const char* target = nullptr;
    int frames = kFrames;
    const char* second = nullptr;
};

using vxbench::FadeIn;
using vxbench::FadeOut;
using vxbench::kFadeFrames;

// The clip of file on the profile as the engine opens one of its type (1:
// a picture), or null.
CVXRProducer* OpenClip(CVXMIProfile* profile, const std::string& file, int type = EVX_OBJ_VIDEO)
{
    auto* producer = new CVXRProducer();
    CVXString resource;
    CVXRProducer::MakeProducerResource(resource, file.c_str(), EVX_OBJ_TYPE(type), 0.0f, nullptr);
    if (producer->Open(profile, resource.GetBuffer(), EVX_OBJ_TYPE(type)))
        return producer;
    producer->Release();
    return nullptr;
}

// The settings of every engine case: the output's size and rate (0 keeps
// the project's), the engine's x264 options and AAC at 128 kbit/s.
void SetExportSettings(CVXExportStore& store, int width, int height, double rate)
{
    SVX_EXPORT_VIDEO video;
    video.encoder = 1;
    video.rateControl = 2;
    video.quality = 23;
    video.gop = 25;
    video.bFrames = 2;
    video.profile = 1;
    video.width = width;
    video.height = height;
    video.frameRate = rate;
    store.SetSettings(EVX_EXPORT_VIDEO, &video);
    SVX_EXPORT_AUDIO audio;
    audio.bitRate = 128;
    store.SetSettings(EVX_EXPORT_AUDIO, &audio);
}

// Exports tractor, shown by controller, into target and times it (wall
// time, the process's CPU seconds); the records are read as the program
// reads them, and a failed one (a frame whose effects could not be drawn, a
// write refused) fails the case. False when the export failed.
bool TimeExport(benchmark::State& state, CVXGLController& controller, CVXTractor* tractor, CVXExportStore& store,
                const char* target, int width, int height)
{
    CVXExportController exporter;
    // VX_BENCH_RENDER_AHEAD=0 or 1: the encoder waits for every picture, or
    // a frame is rendered ahead of it (to weigh the read-ahead's time and
    // memory); unset, the engine's choice by the cores.
    if (const char* ahead = std::getenv("VX_BENCH_RENDER_AHEAD"); ahead && *ahead)
        exporter.SetRenderAhead(std::strcmp(ahead, "0") != 0);
    BenchFacts facts(exporter, width, height);
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (!exporter.StartExport(&controller, tractor, store, Target(target).c_str(), 0)) {
        state.SkipWithError("the export did not start (the engine's error above says why)");
        return false;
    }
    bool failed = false;
    // When each fifty frames were done: where a timeline's time goes.
    std::vector<double> reached;
    const auto readRecords = [&] {
        SVX_EXPORT_FRAME_INFO info;
        while (exporter.TakeFrameInfo(&info)) {
            std::free(info.image.pixels);
            failed = failed || info.failed != 0;
            while (!info.failed && int(reached.size()) * 50 <= info.position)
                reached.push_back(Seconds(start));
        }
    };
    // The limit only catches a hung export: on a loaded machine the effects
    // case ran past five minutes and was cut off unmeasured.
    while (!exporter.IsEncodeStopped() && Seconds(start) < 1800) {
        readRecords();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    readRecords();
    state.SetIterationTime(Seconds(start));
    state.counters["cpu_s"] = CpuSeconds() - cpu;
    // The process's peak resident memory so far (run one export case alone
    // to read it as that export's; the media makers are programs of their own).
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kib = 0;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
                state.counters["peak_mb"] = double(kib) / 1024.0;
        std::fclose(status);
    }
    for (size_t i = 1; i < reached.size(); ++i)
        state.counters["s_to_" + std::to_string(i * 50)] = reached[i] - reached[i - 1];
    exporter.StopEncoding();
    exporter.ReleaseExport(1);
    if (failed)
        state.SkipWithError("the export failed (the engine's error above says why)");
    return !failed;
}

void ExportEngine(benchmark::State& state, const EngineCase& c)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string clip = vxbench::Media("testsrc2", c.clipSize);
    const std::string secondClip = c.second ? vxbench::Media(c.second) : std::string();
    if (const char* why = vxbench::StartCore(); why || !VXI_CreateResLoader()) {
        state.SkipWithError(why ? why : "the resource loader did not start");
        return;
    }
    vxbench::RegisterProducerStandIn();
    CVXExportStore store;
    SetExportSettings(store, c.width, c.height, c.rate);

    for (auto _ : state) {
        BenchHost host;
        auto controller = std::make_unique<CVXGLController>(&host);
        CVXMIProfile* profile = controller->GetPreviewProfile();
        controller->SetManagerFilter(new CVXMIFilter(profile, "VXGLVFilter"));
        auto timeline = std::make_unique<CVXMultiTrack>(profile, &CVXVirtualTractor::Make);
        CVXRProducer* producer = OpenClip(profile, clip);
        if (!producer) {
            state.SkipWithError("the clip did not open");
            return;
        }
        std::vector<std::unique_ptr<CVXMIFilter>> filters;
        if (!vxbench::AttachEffects(profile, producer, c.effects, filters)) {
            producer->Release();
            state.SkipWithError("an effect service is missing");
            return;
        }
        std::unique_ptr<CVXTrack> track(timeline->AddTrack(1));
        const int cut = c.second ? c.frames / 2 : c.frames;
        track->AppendClip(producer, 0, cut - 1);
        producer->Release();
        // The second clip and the cross-fade as the engine's interface puts
        // a transition filter on a track (CVXIFHandler::InsertTransFilter):
        // the service of kind 1 with its section, inserted at its place.
        std::unique_ptr<CVXMITransFilter> fade;
        if (c.second) {
            CVXRProducer* next = OpenClip(profile, secondClip);
            if (!next) {
                state.SkipWithError("the second clip did not open");
                return;
            }
            track->AppendClip(next, 0, c.frames - cut - 1);
            next->Release();
            fade = std::make_unique<CVXMITransFilter>(profile, "VXGLVF.Fade", nullptr);
            if (!fade->GetTransFilterHandle()) {
                state.SkipWithError("the transition filter service is missing");
                return;
            }
            fade->SetSection(FadeIn(cut), FadeOut(cut));
            if (!track->InsertTransFilter(fade.get(), 0)) {
                state.SkipWithError("the transition filter was refused");
                return;
            }
        }
        CVXTractor* tractor = timeline->GetTractor();
        tractor->SetBaseLength(tractor->GetContentLength(0));
        controller->ShowProducer(CVXRTRTorProcucer::GetTractorProducer(tractor));

        const bool exported = TimeExport(state, *controller, tractor, store, c.target, c.width, c.height);
        controller.reset();
        track.reset();
        timeline.reset();
        fade.reset();
        filters.clear();
        if (!exported)
            return;
    }
}

void BM_ExportEngine(benchmark::State& state)
{
    ExportEngine(state, {.clipSize = "1920x1080", .target = "engine.mp4"});
}
void BM_ExportEngineThreeEffects(benchmark::State& state)
{
    ExportEngine(state, {.clipSize = "1920x1080",
                         .effects = {std::begin(vxbench::kEffects), std::end(vxbench::kEffects)},
                         .target = "engine-effects.mp4"});
}
// A 720p clip scaled into the 1080p output, cross-faded into a 1080p one.
void BM_ExportEngineScaled(benchmark::State& state)
{
    ExportEngine(state, {.clipSize = "1280x720", .target = "engine-scaled.mp4", .second = "smptehdbars"});
}
// A 4K clip scaled down into the 1080p output.
void BM_ExportEngineUhd(benchmark::State& state)
{
    ExportEngine(state, {.clipSize = "3840x2160", .target = "engine-uhd.mp4"});
}
void BM_ExportEngineJourney(benchmark::State& state)
{
    ExportEngine(state, {"1280x720", {"VXGLVF.Blur"}, 1280, 720, 30.0, "engine-journey.mp4", 50});
}

// --- The real timeline: a person's kind of project against one ffmpeg
// command composing the same picture ---
//
// 10 s of 1080p25 on four video tracks. V1: a 4K clip scaled down with the
// saturation and the blur (4 s), a cross-fade ("VXGLVF.Fade") into a 720p
// clip scaled up with the vignette (4 s), a wipe ("VXGLVF.TR.Wipe.To") into
// a 3000 x 2000 JPEG photo (2 s), each transition 25 frames centred on its
// cut; V2: a PNG logo with alpha over the whole; V3: an animated 10 fps GIF
// scaled to the frame from 6 s to 8 s; V4: a title, 0 to 3 s. The title is
// a pre-rendered full-frame PNG with alpha in both (our title renderer has a
// benchmark of its own). The peer decodes the same files, scales them,
// applies "eq", "gblur" and "vignette", joins V1 with "xfade" (fade, then
// wipeleft, each clip trimmed so that its 1 s covers the same 25 frames),
// overlays the logo, the GIF and the title, cross-fades the two clips'
// sound, and encodes with the same x264 and AAC settings.
using vxbench::kCutFade;
using vxbench::kCutWipe;
using vxbench::kGifFrom;
using vxbench::kGifFrames;
using vxbench::kTitleFrames;
using vxbench::RealTimelineMedia;
using vxbench::TimelineMedia;

void BM_ExportEngineTimeline(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const TimelineMedia& media = RealTimelineMedia();
    if (!vxbench::Complete(media)) {
        state.SkipWithError("ffmpeg did not make the timeline's media");
        return;
    }
    if (const char* why = vxbench::StartCore(); why || !VXI_CreateResLoader()) {
        state.SkipWithError(why ? why : "the resource loader did not start");
        return;
    }
    vxbench::RegisterProducerStandIn();
    CVXExportStore store;
    SetExportSettings(store, 1920, 1080, 0);
    constexpr const char* kFirstEffects[] = {"VXGLVF.Saturation", "VXGLVF.Blur"};
    constexpr const char* kSecondEffects[] = {"VXGLVF.Vignette.Circle"};
    constexpr int kPicture = 1, kMultiImage = EVX_OBJ_MULTI_IMAGE;

    for (auto _ : state) {
        BenchHost host;
        auto controller = std::make_unique<CVXGLController>(&host);
        CVXMIProfile* profile = controller->GetPreviewProfile();
        controller->SetManagerFilter(new CVXMIFilter(profile, "VXGLVFilter"));
        auto timeline = std::make_unique<CVXMultiTrack>(profile, &CVXVirtualTractor::Make);
        std::vector<std::unique_ptr<CVXMIFilter>> filters;
        std::vector<std::unique_ptr<CVXTrack>> tracks;
        std::vector<std::unique_ptr<CVXMITransFilter>> transitions;
        const char* why = nullptr;
        // Appends file's clip [0, frames) to track, after a blank of gap
        // frames, with the effects of ids on it.
        const auto place = [&](CVXTrack& track, const std::string& file, int type, int gap, int frames,
                               const std::vector<const char*>& ids) {
            CVXRProducer* producer = OpenClip(profile, file, type);
            if (!producer) {
                why = "a clip of the timeline did not open";
                return;
            }
            if (!vxbench::AttachEffects(profile, producer, ids, filters))
                why = "an effect service is missing";
            // A picture lasts as long as it is placed (the engine gives a
            // still the length its clip asks for).
            mlt_properties props = MLT_PRODUCER_PROPERTIES(producer->GetProducerHandle());
            if (mlt_properties_get_int(props, "length") < frames)
                mlt_properties_set_int(props, "length", frames);
            if (gap > 0)
                track.AddBlank(gap - 1);
            track.AppendClip(producer, 0, frames - 1);
            producer->Release();
        };
        const auto transition = [&](CVXTrack& track, const char* service, int cut, int index) {
            transitions.push_back(std::make_unique<CVXMITransFilter>(profile, service, nullptr));
            if (!transitions.back()->GetTransFilterHandle()) {
                why = "a transition filter service is missing";
                return;
            }
            transitions.back()->SetSection(FadeIn(cut), FadeOut(cut));
            if (!track.InsertTransFilter(transitions.back().get(), index))
                why = "a transition filter was refused";
        };
        for (int t = 0; t < 4; ++t)
            tracks.emplace_back(timeline->AddTrack(1));
        place(*tracks[0], media.uhd, EVX_OBJ_VIDEO, 0, kCutFade, {std::begin(kFirstEffects), std::end(kFirstEffects)});
        place(*tracks[0], media.hd, EVX_OBJ_VIDEO, 0, kCutWipe - kCutFade,
              {std::begin(kSecondEffects), std::end(kSecondEffects)});
        place(*tracks[0], media.photo, kPicture, 0, kFrames - kCutWipe, {});
        transition(*tracks[0], "VXGLVF.Fade", kCutFade, 0);
        transition(*tracks[0], "VXGLVF.TR.Wipe.To", kCutWipe, 1);
        place(*tracks[1], media.logo, kPicture, 0, kFrames, {});
        place(*tracks[2], media.gif, kMultiImage, kGifFrom, kGifFrames, {});
        place(*tracks[3], media.title, kPicture, 0, kTitleFrames, {});
        if (why) {
            state.SkipWithError(why);
            return;
        }
        CVXTractor* tractor = timeline->GetTractor();
        tractor->SetBaseLength(tractor->GetContentLength(0));
        controller->ShowProducer(CVXRTRTorProcucer::GetTractorProducer(tractor));
        const bool exported = TimeExport(state, *controller, tractor, store, "engine-timeline.mp4", 1920, 1080);
        controller.reset();
        tracks.clear();
        timeline.reset();
        transitions.clear();
        filters.clear();
        if (!exported)
            return;
    }
}

// Times a peer's program (ffmpeg, melt): its wall time, CPU seconds and
// peak memory. A child's peak as the system counts it includes this
// process's own at the spawn (the program starts from this process's
// memory), so after one of our exports it reads as ours: GNU time, small
// itself, reports the program's own where it is installed.
void TimeProgram(benchmark::State& state, const std::vector<std::string>& args)
{
    const std::string peakFile = Target("peer-peak.txt");
    const bool timed = ::access("/usr/bin/time", X_OK) == 0;
    std::vector<std::string> command = args;
    if (timed)
        command.insert(command.begin(), {"/usr/bin/time", "-f", "%M", "-o", peakFile});
    for (auto _ : state) {
        const double cpu = CpuSeconds(RUSAGE_CHILDREN);
        const auto start = std::chrono::steady_clock::now();
        long peak = 0;
        if (!vxbench::RunProgram(command, &peak))
            state.SkipWithError((args.front() + " failed").c_str());
        if (std::FILE* file = timed ? std::fopen(peakFile.c_str(), "r") : nullptr) {
            if (std::fscanf(file, "%ld", &peak) != 1)
                state.SkipWithError("GNU time gave no peak memory");
            std::fclose(file);
        }
        state.SetIterationTime(Seconds(start));
        state.counters["cpu_s"] = CpuSeconds(RUSAGE_CHILDREN) - cpu;
        state.counters["peak_mb"] = double(peak) / 1024.0;
    }
}

// The engine's x264 and AAC options, for ffmpeg.
const std::vector<std::string> kFfmpegOutput = {
    "-c:v", "libx264", "-preset", "fast", "-crf", "23", "-g", "25", "-bf", "2", "-profile:v", "main",
    "-8x8dct", "0", "-threads", "0", "-c:a", "aac", "-b:a", "128k", "-movflags", "+faststart"};

void ExportFfmpeg(benchmark::State& state, bool effects = false)
{
    std::vector<std::string> args = {"ffmpeg", "-v", "error", "-y", "-i", vxbench::Media("testsrc2")};
    if (effects)
        args.insert(args.end(), {"-vf", kFfmpegEffects});
    args.insert(args.end(), kFfmpegOutput.begin(), kFfmpegOutput.end());
    args.push_back(Target(effects ? "ffmpeg-effects.mp4" : "ffmpeg.mp4"));
    TimeProgram(state, args);
}

// The scaled case: each clip trimmed so that the 1 s fade starts on the
// engine's first faded frame and the two make its 250 frames.
void ExportFfmpegScaled(benchmark::State& state)
{
    constexpr int cut = kFrames / 2;
    const std::string first = std::to_string(double(FadeIn(cut) + kFadeFrames) / 25);
    const std::string second = std::to_string(double(kFrames - FadeIn(cut)) / 25);
    const std::string offset = std::to_string(double(FadeIn(cut)) / 25);
    std::vector<std::string> args = {"ffmpeg", "-v", "error", "-y", "-t", first, "-i",
                                     vxbench::Media("testsrc2", "1280x720"), "-t", second, "-i",
                                     vxbench::Media("smptehdbars"), "-filter_complex",
                                     "[0:v]scale=1920:1080[a];[a][1:v]xfade=transition=fade:duration=1:offset=" +
                                         offset + ",format=yuv420p[v];[0:a][1:a]acrossfade=d=1[s]",
                                     "-map", "[v]", "-map", "[s]"};
    args.insert(args.end(), kFfmpegOutput.begin(), kFfmpegOutput.end());
    args.push_back(Target("ffmpeg-scaled.mp4"));
    TimeProgram(state, args);
}

// The real timeline's peer: one ffmpeg command composing the same picture.
void ExportFfmpegTimeline(benchmark::State& state)
{
    const TimelineMedia& media = RealTimelineMedia();
    if (!vxbench::Complete(media)) {
        state.SkipWithError("ffmpeg did not make the timeline's media");
        return;
    }
    const auto at = [](int frames) { return std::to_string(double(frames) / 25); };
    // Each clip's length so that a 1 s xfade starting on the engine's first
    // transition frame ends on its last: the fade's clips overlap from
    // FadeIn(cut) for 25 frames.
    const int first = FadeIn(kCutFade) + kFadeFrames;
    const int second = FadeIn(kCutWipe) + kFadeFrames - FadeIn(kCutFade);
    const int third = kFrames - FadeIn(kCutWipe);
    const std::string graph =
        "[0:v]scale=1920:1080,eq=saturation=1.5,gblur=sigma=7.5,fps=25,settb=AVTB[a];"
        "[1:v]scale=1920:1080,vignette,fps=25,settb=AVTB[b];"
        "[2:v]scale=1920:1080,format=yuv420p,fps=25,settb=AVTB[c];"
        "[a][b]xfade=transition=fade:duration=1:offset=" + at(FadeIn(kCutFade)) + "[ab];"
        "[ab][c]xfade=transition=wipeleft:duration=1:offset=" + at(FadeIn(kCutWipe)) + "[v1];"
        "[v1][3:v]overlay=eof_action=pass[v2];"
        "[4:v]scale=1920:1080,setpts=PTS-STARTPTS+" + at(kGifFrom) + "/TB[g];"
        "[v2][g]overlay=eof_action=pass[v3];"
        "[v3][5:v]overlay=eof_action=pass,format=yuv420p[v];"
        "[0:a][1:a]acrossfade=d=1,apad=whole_dur=10[s]";
    std::vector<std::string> args = {"ffmpeg", "-v", "error", "-y",
                                     "-t", at(first), "-i", media.uhd,
                                     "-t", at(second), "-i", media.hd,
                                     "-loop", "1", "-framerate", "25", "-t", at(third), "-i", media.photo,
                                     "-loop", "1", "-framerate", "25", "-t", at(kFrames), "-i", media.logo,
                                     "-i", media.gif,
                                     "-loop", "1", "-framerate", "25", "-t", at(kTitleFrames), "-i", media.title,
                                     "-filter_complex", graph, "-map", "[v]", "-map", "[s]", "-t", at(kFrames)};
    args.insert(args.end(), kFfmpegOutput.begin(), kFfmpegOutput.end());
    args.push_back(Target("ffmpeg-timeline.mp4"));
    TimeProgram(state, args);
}

void BM_ExportFfmpeg(benchmark::State& state) { ExportFfmpeg(state); }
// The 4K clip scaled down (bilinear, as the engine's rescale option says).
void BM_ExportFfmpegUhd(benchmark::State& state)
{
    std::vector<std::string> args = {"ffmpeg", "-v", "error", "-y", "-i", vxbench::Media("testsrc2", "3840x2160"),
                                     "-vf", "scale=1920:1080"};
    args.insert(args.end(), kFfmpegOutput.begin(), kFfmpegOutput.end());
    args.push_back(Target("ffmpeg-uhd.mp4"));
    TimeProgram(state, args);
}
void BM_ExportFfmpegTimeline(benchmark::State& state) { ExportFfmpegTimeline(state); }
void BM_ExportFfmpegScaled(benchmark::State& state) { ExportFfmpegScaled(state); }
void BM_ExportFfmpegThreeEffects(benchmark::State& state) { ExportFfmpeg(state, true); }

void ExportMelt(benchmark::State& state, bool brightness)
{
    const std::string clip = vxbench::Media("testsrc2");
    std::vector<std::string> args = {"melt", "-quiet", "-profile", "atsc_1080p_25", clip};
    if (brightness)
        args.insert(args.end(), {"-attach", "brightness", "level=1.2"});
    args.insert(args.end(), {"-consumer", "avformat:" + Target(brightness ? "melt-brightness.mp4" : "melt.mp4")});
    args.insert(args.end(), kMeltOptions.begin(), kMeltOptions.end());
    TimeProgram(state, args);
}

void BM_ExportMelt(benchmark::State& state) { ExportMelt(state, false); }
void BM_ExportMeltBrightness(benchmark::State& state) { ExportMelt(state, true); }

BENCHMARK(BM_ExportEngine)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportFfmpeg)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportMelt)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportEngineScaled)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportFfmpegScaled)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportEngineThreeEffects)
    ->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportFfmpegThreeEffects)
    ->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportMeltBrightness)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportEngineJourney)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportEngineUhd)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportFfmpegUhd)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportEngineTimeline)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportFfmpegTimeline)->Iterations(1)->Repetitions(Repeats())->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
